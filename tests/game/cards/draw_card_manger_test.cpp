#include "game/cards/draw_card_manger.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "game/cards/card_catalogue.h"
#include "game/persistence/value_text.h"
#include "tests/game/cards/end_scene.h"

namespace ladderfall {
namespace {

using end_test::EndScene;
using enum Card_Ctrl;

int linesWith(const EndScene& s, const std::string& text) {
    int n = 0;
    for (const auto& line : s.h.log())
        if (line.find(text) != std::string::npos) ++n;
    return n;
}

std::string pictureShown(const EndScene& s) { return s.run->ZZcard->sprite ? s.run->ZZcard->sprite->name : ""; }

TEST(Draw_card_Manger, TheFirstRunAlwaysBringsTheSmallPotionHomeAndNoGold) {
    EndScene s(0);    // no run has scored yet
    s.tally(400, 0);  // a progress that would win anything
    s.die(300);
    EXPECT_TRUE(s.h.logged("取到的随机数是-440"));
    EXPECT_FLOAT_EQ(Draw_card_Manger::Pro_num, -440);
    EXPECT_TRUE(s.owns(Add_Heath_Card));
    EXPECT_EQ(pictureShown(s), Card_Catalogue::pictureName(Add_Heath_Card));
    EXPECT_EQ(s.run->Get_Gold_Num(), 0);
    s.reveal();
    EXPECT_EQ(s.draw->gold_text->text, "+0");  // no gold: the line still shows its number
    EXPECT_EQ(s.draw->Ck_Add_Gold->text, "");
    EXPECT_TRUE(s.draw->Qua_image->object().activeSelf());
    EXPECT_EQ(s.draw->Card_quality->text, "普通");
    // The run's score is the first best, so the next run draws for real.
    EXPECT_EQ(s.save->load_Data_Max(), "1200");
}

TEST(Draw_card_Manger, AFirstRunPotionAlreadyOwnedIsNotEnteredTwice) {
    EndScene s(0);
    s.own(Add_Heath_Card);
    s.tally(1, 0);
    s.die(0);
    EXPECT_EQ(s.entries(Add_Heath_Card), 1);
    EXPECT_EQ(s.run->Get_Gold_Num(), 0);
}

TEST(Draw_card_Manger, TheCardIsWonWhenTheDrawFallsInsideTheProgress) {
    struct Case {
        int floor, kills;
        float r;
        bool won;
    };
    const Case cases[] = {
        {1, 0, -450, true},  // progress 0 still wins at the bar's very start
        {1, 0, -449.5f, false},
        {150, 5, -66, true},  // progress 50: r + 450 = 384 is half the bar
        {150, 5, -65.5f, false},
    };
    for (const Case& c : cases) {
        EndScene s;
        s.tally(c.floor, c.kills);
        const int gold = Total::goldOf(Total::scoreOf(c.floor, c.kills, 0), false);
        s.die(c.r, {1, 0, 0});  // floor 1: kind 2; floor 150: the first rare
        s.reveal();
        SCOPED_TRACE(testing::Message() << "floor " << c.floor << " r " << c.r);
        EXPECT_EQ(s.h.logged("抽到卡牌了"), c.won);
        if (c.won) {
            EXPECT_TRUE(s.owns(Att_Super));
            EXPECT_EQ(s.run->Get_Gold_Num(), gold / 2);
            EXPECT_EQ(s.draw->Ck_Add_Gold->text, "金币+" + integerText(gold / 2));
            EXPECT_EQ(s.draw->gold_text->text, "");  // the won-card line stands in its place
        } else {
            EXPECT_FALSE(s.owns(Att_Super));
            EXPECT_EQ(s.run->Get_Gold_Num(), gold);
            EXPECT_EQ(s.draw->gold_text->text, "+" + integerText(gold));
            EXPECT_EQ(s.draw->Ck_Add_Gold->text, "");
            EXPECT_EQ(pictureShown(s), "card/back");
        }
    }
}

TEST(Draw_card_Manger, TheFloorDecidesWhatCanBeWon) {
    struct Case {
        int floor;
        std::vector<int> draws;
        Card_Ctrl won;
        std::vector<Card_Ctrl> epicList;  // the run's own epic list; empty: the catalogue's
        const char* label;                // the badge of a new card; luck and devil cards have none
    };
    const Case cases[] = {
        {20, {1}, Att_Super, {}, "稀有"},         // up to floor 20 any kind 2-26 ...
        {20, {19}, Luck_sanye, {}, ""},           // ... the clover ...
        {20, {20}, devil, {}, ""},                // ... and the devil's cards included
        {20, {26, 25}, BuWen_Shiji, {}, "稀有"},  // the empty kind draws again among the real ones
        {21, {7, 0}, Att_Super, {}, "稀有"},      // from 21: rare, or epic 2 times in 10
        {21, {8, 0}, Iron_Axe, {}, "史诗"},
        {30, {8, 0}, FaZhang, {FaZhang}, "史诗"},
        {50, {8, 0}, Iron_Axe, {}, "史诗"},
        {51, {4, 0}, Iron_Axe, {}, "史诗"},  // past 50 epic 6 times in 10
        {51, {3, 0}, Att_Super, {}, "稀有"},
    };
    for (const Case& c : cases) {
        EndScene s;
        s.tally(c.floor, 500);  // progress past 100: the card is always won
        s.run->Epic_list = c.epicList;
        for (int d : c.draws) s.e.random().queueInt(d);
        s.die(-100);
        s.reveal();
        SCOPED_TRACE(testing::Message() << "floor " << c.floor << " draw " << c.draws[0]);
        EXPECT_TRUE(s.owns(c.won));
        EXPECT_FALSE(s.owns(Noon));
        EXPECT_EQ(pictureShown(s), Card_Catalogue::pictureName(c.won));
        EXPECT_EQ(s.draw->Card_quality->text, c.label);
    }
}

TEST(Draw_card_Manger, ADuplicatePaysGoldByItsQuality) {
    struct Case {
        Card_Ctrl kind;
        int n;
        int paid;
    };
    const Case cases[] = {
        {Add_Heath_Card, 2, 50}, {Att_Super, 1, 100}, {Iron_Axe, 5, 400}, {Luck_sanye, 19, 0}, {devil, 20, 0},
    };
    for (const Case& c : cases) {
        EndScene s;
        s.own(c.kind);
        s.tally(10, 500);
        const int half = Total::goldOf(Total::scoreOf(10, 500, 0), false) / 2;
        s.die(-100, {c.n});
        s.reveal();
        SCOPED_TRACE(Card_Catalogue::memberName(c.kind));
        EXPECT_EQ(s.entries(c.kind), 1);
        EXPECT_EQ(s.run->Get_Gold_Num(), c.paid + half);
        EXPECT_EQ(s.draw->isRe, c.paid > 0);
        EXPECT_EQ(s.draw->Repeat_Panel->activeSelf(), c.paid > 0);
        if (c.paid > 0) {
            EXPECT_EQ(s.draw->Repeat_text->text, "+" + integerText(c.paid));
        }
        EXPECT_FALSE(s.draw->Qua_image->object().activeSelf());
        EXPECT_EQ(s.draw->Ck_Add_Gold->text, "金币+" + integerText(half));
    }
}

TEST(Draw_card_Manger, RecordsAreWrittenOnlyWhenBeaten) {
    {
        // Equal to every record: nothing is written.
        EndScene s(40);
        s.save->save_MaxCeng(12);
        const int floorWrites = linesWith(s, "出巡书据");
        s.tally(12, 0, 4);  // score 36 + 4 = 40
        s.die(318);
        EXPECT_FALSE(std::filesystem::exists(s.h.dataDirectory() / "SaveData_S.dat"));
        EXPECT_EQ(linesWith(s, "出巡书据"), floorWrites);
        EXPECT_FALSE(s.h.logged("执行最高分了"));
        EXPECT_FALSE(s.run->NewMax->activeSelf());
        EXPECT_EQ(s.mess->MaxScore, 40);
        EXPECT_EQ(s.save->load_Data_Max(), "40");
    }
    {
        EndScene s(40);
        s.save->save_JsEmenyCount(3);
        s.save->save_MaxCeng(11);
        s.tally(12, 4);  // score 36 + 8 = 44
        s.die(318);
        EXPECT_EQ(s.save->load_jsEenyCount(), "4");
        EXPECT_EQ(s.save->load_MaxCeng(), "12");
        EXPECT_TRUE(s.h.logged("执行最高分了"));
        EXPECT_TRUE(s.run->NewMax->activeSelf());
        EXPECT_EQ(s.mess->MaxScore, 44);
        EXPECT_EQ(s.save->load_Data_Max(), "44");
    }
}

}  // namespace
}  // namespace ladderfall
