// Floor 30 as a player meets it: the title card, the Fallen Knight's fight, his shadow
// charge and its riders, and what his death leaves behind.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "../set_floor_scene.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "game/bosses/fall_move_goone.h"
#include "game/bosses/fallknight.h"
#include "game/run/total.h"

namespace ladderfall {
namespace {

using set_floor_test::SetFloorScene;

struct KnightFloor : SetFloorScene {
    KnightFloor() : SetFloorScene(30) {
        toughHero();
        parkHero();
    }
    Fallknight* knight() { return floors().DuoluoBenshen ? floors().DuoluoBenshen->get<Fallknight>() : nullptr; }
    /// Past the title card: 1 s in, 4 s out.
    void waitForKnight() { seconds(5.1); }
    std::size_t riders() const { return Fall_manger::Instance->yueying_game.size(); }
    /// The next frame is a charge decision; `draw` is its roll of [0, 10).
    void chargeDecision(int draw) {
        floors().time = Fall_manger::kChargeEvery - 0.001f;
        queue({draw});
        frames(1);
    }
};

TEST(FallenKnight, TheTitleCardPlaysThenTheKnightComesAndTheBarOpens) {
    KnightFloor s;
    EXPECT_TRUE(s.run().Is_boos_Do);
    EXPECT_TRUE(s.floors().Now_fall);
    ASSERT_NE(s.knight(), nullptr);
    s.seconds(0.5);
    EXPECT_TRUE(s.floors().BoosMubu->activeSelf());
    EXPECT_FALSE(s.knight()->object().activeSelf());
    s.seconds(4.4);  // 4.9 s: the card is still fading out
    EXPECT_TRUE(s.floors().BoosMubu->activeSelf());
    s.seconds(0.2);
    EXPECT_FALSE(s.floors().BoosMubu->activeSelf());
    EXPECT_TRUE(s.knight()->object().activeSelf());
    EXPECT_FALSE(s.knight()->Atting);
    s.seconds(0.85);
    EXPECT_FLOAT_EQ(s.floors().Yueying_Boold->transform().localScale().x, 0.36f);
    EXPECT_FLOAT_EQ(s.knight()->XueTiao->transform().localScale().x, 3.3f);  // 12 health × 0.275
    EXPECT_FALSE(s.ladderRaised());
}

TEST(FallenKnight, HeWalksAtTheHeroAndHisSwingCostsTwo) {
    KnightFloor s;
    s.waitForKnight();
    Fallknight& knight = *s.knight();
    const engine::Vec3 start = knight.transform().position();
    s.seconds(0.5);
    // 3 units a second of his clock, straight at the hero in the corner.
    const float walked = engine::distance(start, knight.transform().position());
    EXPECT_NEAR(walked, 1.5f, 0.1f);
    EXPECT_FLOAT_EQ(knight.transform().localScale().x, -1);  // the hero is on his left

    s.toughHero(10);
    s.heroObject().transform().setPosition(knight.transform().position() + engine::Vec3{-0.5f, 0, 0});
    s.seconds(1);
    EXPECT_EQ(s.hero().Heath, 8);
}

TEST(FallenKnight, AChargeEveryTwentySecondsSixTimesInTenWithRidersOnTheirTimes) {
    KnightFloor s;
    s.waitForKnight();
    // A roll of 6 or more loses: the clock starts over and the knight stays.
    s.chargeDecision(6);
    EXPECT_LT(s.floors().time, 0.1f);
    s.seconds(1.2);
    EXPECT_TRUE(s.knight()->object().activeSelf());
    EXPECT_EQ(s.riders(), 0u);
    s.seconds(10);
    EXPECT_NEAR(s.floors().time, 11.2f, 0.05f);

    s.chargeDecision(5);
    EXPECT_TRUE(s.knight()->Atting);
    // Each rider draws its way and its start point; queued for the five.
    s.queue({0, 0, 1, 1, 0, 2, 1, 3, 0, 1});
    // The knight fades for 1 s; riders then come at 0, 1.7, 3.2, 4.7 and 6.2 s.
    const double arrivals[] = {1.0, 2.7, 4.2, 5.7, 7.2};
    double now = 1.0 / 60;
    for (std::size_t k = 0; k < 5; ++k) {
        s.seconds(arrivals[k] - 0.05 - now);
        EXPECT_EQ(s.riders(), k) << "before rider " << k;
        s.seconds(0.1);
        now = arrivals[k] + 0.05;
        EXPECT_EQ(s.riders(), k + 1) << "after rider " << k;
        EXPECT_FALSE(s.knight()->object().activeSelf());  // away and untouchable
    }
    // 3 s after the last rider the knight shows again and fades in over 1 s.
    s.seconds(10.15 - now);
    EXPECT_FALSE(s.knight()->object().activeSelf());
    s.seconds(0.1);
    EXPECT_TRUE(s.knight()->object().activeSelf());
    EXPECT_TRUE(s.knight()->Atting);
    EXPECT_EQ(s.riders(), 5u);
    s.seconds(1.1);
    EXPECT_FLOAT_EQ(s.knight()->object().get<engine::SpriteRenderer>()->color.a, 1);
    EXPECT_EQ(s.riders(), 0u);
    s.frames(1);
    EXPECT_TRUE(s.e().findObjectsOfType<Fall_Move_Goone>(true).empty());
}

TEST(FallenKnight, RidersCrossTheRoomInTheirLanesAndHurtEvenWhenFaded) {
    KnightFloor s;
    s.waitForKnight();
    const engine::SceneObject* forward = s.e().find(Fall_Move_Goone::kForwardGroup);
    const engine::SceneObject* backward = s.e().find(Fall_Move_Goone::kBackwardGroup);
    ASSERT_TRUE(forward && backward);
    struct Case {
        int way;   // 0 forward, 1 back
        int lane;  // the start point drawn
    };
    s.chargeDecision(0);
    s.queue({0, 2, 1, 0});
    s.seconds(1.05);  // the first rider has just set off
    for (const Case c : {Case{0, 2}, Case{1, 0}}) {
        SCOPED_TRACE(c.way);
        if (c.way == 1) s.seconds(0.7);  // the second sets off 1.7 s after the first
        const auto& rider = s.floors().yueying_game.back();
        ASSERT_TRUE(rider);
        const engine::SceneObject* group = c.way == 0 ? forward : backward;
        const engine::Vec3 from = group->child(static_cast<std::size_t>(c.lane))->transform().position();
        const engine::Vec3 at = rider->transform().position();
        EXPECT_NEAR(at.x, from.x, 0.3f);
        EXPECT_NEAR(at.y, from.y, 1e-4f);
        s.seconds(1);
        // 5 units a second across the room, the lane kept.
        EXPECT_NEAR(rider->transform().position().x - at.x, c.way == 0 ? 5.0f : -5.0f, 0.05f);
        EXPECT_NEAR(rider->transform().position().y, from.y, 1e-4f);
    }

    // The second rider, riding back, is faded out by the time it reaches the hero: still 1.
    auto& second = s.floors().yueying_game.back();
    auto* picture = second->getInChildren<engine::SpriteRenderer>();
    s.toughHero(10);
    s.heroObject().transform().setPosition(second->transform().position() + engine::Vec3{-6.5f, 0, 0});
    s.seconds(1.0);
    EXPECT_FLOAT_EQ(picture->color.a, 0);
    EXPECT_EQ(s.hero().Heath, 10);
    s.seconds(0.3);
    EXPECT_EQ(s.hero().Heath, 9);
}

TEST(FallenKnight, HisDeathIsRecordedOnceUnlocksTheCellarAndRaisesTheLadder) {
    struct Case {
        const char* label;
        bool beatenBefore;
    };
    for (const Case c : {Case{"first win", false}, Case{"beaten in an earlier run", true}}) {
        SCOPED_TRACE(c.label);
        KnightFloor s;
        s.waitForKnight();
        const auto file = s.h().dataDirectory() / "SaveData_BeatBoss.dat";
        const auto longAgo = std::filesystem::file_time_type(std::chrono::hours(24 * 365 * 30));
        if (c.beatenBefore) {
            s.save().Save_BeatBoos({true, false});
            std::filesystem::last_write_time(file, longAgo);
        }
        const int kills = Total::total->Emeny_num;
        Fallknight& knight = *s.knight();
        knight.Injurd(3, false);
        s.seconds(0.6);
        EXPECT_FLOAT_EQ(knight.XueTiao->transform().localScale().x, 2.475f);  // 9 × 0.275
        EXPECT_FLOAT_EQ(knight.Huanchong->transform().localScale().x, 2.475f);
        EXPECT_FALSE(s.ladderRaised());

        knight.Injurd(9, true);  // lethal: he dies in this very frame, before any flash
        EXPECT_TRUE(knight.object().destroyPending());
        EXPECT_TRUE(s.ladderRaised());
        EXPECT_FALSE(s.ladder().istyxc);
        EXPECT_TRUE(s.floors().Fall_Die);
        EXPECT_EQ(Total::total->Emeny_num, kills + 1);
        EXPECT_TRUE(s.save().load_Data_DiXiaShi_Key());
        if (c.beatenBefore) {
            EXPECT_EQ(std::filesystem::last_write_time(file), longAgo);  // left as it was
        }
        s.frames(1);
        EXPECT_EQ(s.floors().DuoluoBenshen.get(), nullptr);
        EXPECT_TRUE(s.save().load_BeatBosses().duoluoQS);
        EXPECT_FALSE(s.save().load_BeatBosses().tiyinXC);
        ASSERT_EQ(s.highlights().bossesBeaten.size(), 1u);
        EXPECT_EQ(s.highlights().bossesBeaten[0], "堕落骑士");

        // The bar's frame folds away and the run's interface comes back.
        s.seconds(0.6);
        EXPECT_FLOAT_EQ(s.floors().Yueying_Boold->transform().localScale().x, 0);
        EXPECT_FALSE(s.e().find("Boss_Blood"));
        // No charge after his death, though the clock keeps running.
        s.chargeDecision(0);
        s.seconds(2);
        EXPECT_TRUE(s.floors().yueying_game.empty());
        // Up the ladder to floor 31.
        s.heroObject().transform().setPosition(s.ladder().transform().position());
        s.frames(3);
        EXPECT_EQ(s.run().Now_Level, 31);
    }
}

}  // namespace
}  // namespace ladderfall

namespace ladderfall {
namespace {

TEST(BossFloors, AFloorWhoseBossIsMissingStillRaisesItsLadderAndSaysWhoWouldWait) {
    struct Case {
        int floor;
        const char* says;
    };
    for (const Case c : {Case{30, "堕落骑士 尚未到来"}, Case{40, "提音小丑 尚未到来"}}) {
        SCOPED_TRACE(c.floor);
        set_floor_test::SetFloorScene s(2);
        s.toughHero();
        s.seconds(1.6);
        Ctrl_Creat::ctrl->Clear_ALL_Emeny();
        engine::SceneObject& boss = c.floor == 30 ? *s.floors().DuoluoBenshen : *s.floors().TYXC;
        s.e().destroy(boss);
        s.frames(1);
        s.run().Now_Level = c.floor;
        Ctrl_Creat::ctrl->Creat_map();
        s.seconds(1.2);
        EXPECT_TRUE(s.ladderRaised());
        EXPECT_EQ(Ctrl_Creat::ctrl->NowLevel_text->getInChildren<engine::Text>(true)->text, c.says);
        s.heroObject().transform().setPosition(s.ladder().transform().position());
        s.frames(3);
        EXPECT_EQ(s.run().Now_Level, c.floor + 1);
    }
}

}  // namespace
}  // namespace ladderfall
