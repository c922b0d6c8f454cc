#include "game/run/total.h"

#include <gtest/gtest.h>

#include "engine/headless/harness.h"
#include "game/run/game_manger.h"

namespace ladderfall {
namespace {

// The tally beside the run state it takes the floor and the clover from.
struct Tally {
    engine::Harness h;
    engine::Engine& e = h.engine();
    Game_Manger* run = nullptr;
    Total* total = nullptr;
    Tally() {
        e.build([&] {
            total = &e.create("Total").add<Total>();
            run = &e.create("Game_Manger").add<Game_Manger>();
        });
    }
};

TEST(Total, ScoreGoldAndProgressOfARun) {
    struct Case {
        int floor, kills, cards;
        bool clover;
        int score, gold, progress;
    };
    const Case cases[] = {
        {7, 10, 4, false, 45, 9 + 15, 4 + 0},  // the worked example
        {7, 10, 4, true, 45, 11 + 15, 4},      // the clover pays a quarter instead of a fifth
        {1, 0, 0, false, 3, 0 + 1, 0},
        {303, 0, 0, false, 909, 181 + 303, 90 + 9},
        {303, 0, 1, false, 910, 182 + 303, 91 + 9},  // the first score that always wins
        {300, 50, 0, false, 1000, 200 + 333, 110},   // progress may pass 100
    };
    for (const Case& c : cases) {
        Tally t;
        t.run->Now_Level = c.floor;
        t.run->Luck_Sanyecao = c.clover;
        t.total->Emeny_num = c.kills;
        t.total->Card_num = c.cards;
        SCOPED_TRACE(testing::Message() << "floor " << c.floor << " kills " << c.kills << " cards " << c.cards);
        EXPECT_EQ(t.total->Get_Scorce(), c.score);
        EXPECT_EQ(t.total->Get_Gold(), c.gold);
        EXPECT_EQ(t.total->Get_pro(), c.progress);
        EXPECT_EQ(t.total->Get_ChengShu(), c.floor);
        EXPECT_EQ(t.total->Get_Enemy_Die_Num(), c.kills);
    }
}

TEST(Total, TheFloorIsTakenFromTheRunWhenTheScoreIsAskedFor) {
    Tally t;
    t.run->Now_Level = 12;
    EXPECT_EQ(t.total->Get_ChengShu(), 0);  // not before
    t.total->Get_Gold();
    EXPECT_EQ(t.total->Get_ChengShu(), 12);
    t.run->Now_Level = 13;
    t.total->Get_pro();
    EXPECT_EQ(t.total->Level, 13);
}

}  // namespace
}  // namespace ladderfall
