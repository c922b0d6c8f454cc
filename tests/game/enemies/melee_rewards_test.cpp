/*
 * Checks the card odds and death payouts by calling the reward functions directly, with no fight
 * staged. Each case builds a fresh engine holding the run's state, a card pool of one kind and a
 * hand, so nothing carries over between rows. Chance is scripted: integers are queued in the order
 * the code will draw them, so the queueing has to come before the call. Results are read from the
 * return value, the log, the kill tally, the stored coins and the hero's health.
 */
#include "game/enemies/enemy_rewards.h"

#include <gtest/gtest.h>

#include "engine/headless/harness.h"
#include "engine/services/prefs.h"
#include "engine/services/random.h"
#include "game/cards/card_manger.h"
#include "game/hub/view_manger.h"
#include "game/meta/yin_coin_manger.h"
#include "game/player/player.h"
#include "game/run/game_manger.h"
#include "game/run/scane_mess.h"
#include "game/run/total.h"

namespace ladderfall {
namespace {

// A run with a hand, a drop pool of one kind and the run's state.
struct RunFixture {
    // Members initialise in declaration order, so the harness has to stay first: the engine
    // reference and the objects below are made through it.
    engine::Harness harness;
    engine::Engine& e = harness.engine();
    Game_Manger& manger = e.create("Game").add<Game_Manger>();
    Scane_Mess& record = e.create("Scane_Mess").add<Scane_Mess>();
    Card_Manger& hand = e.create("Card_Manger").add<Card_Manger>();
    engine::SceneObject& enemy = e.create("Enemy");

    explicit RunFixture(Card_Ctrl kind = Card_Ctrl::Protect) {
        record.Can_card_list = {Cards_Type{kind, false}};
        harness.frames(1);
    }
};

TEST(EnemyRewards, CardDropsFollowEachKindsOddsAndConditions) {
    // Trailing fields have defaults, so a row spells out its flags only as far as the last one
    // that differs; a plain drop needs just label, rule and roll.
    struct Case {
        const char* label;
        DropRule rule;
        int roll;
        bool luck = false;
        bool pending = false;
        bool special = false;
        bool tutorial = false;
        bool dropped = true;
    };
    // The shield bearer's rows sit on both sides of its limit: 3 drops and 4 misses, while with
    // the clover the limit moves up by one, so 4 drops and 5 misses.
    const Case cases[] = {
        {"napper rolls at most 2", EnemyRewards::kEmenyCtrlDrop, 2},
        {"napper misses on 3", EnemyRewards::kEmenyCtrlDrop, 3, false, false, false, false, false},
        {"napper ignores the clover", EnemyRewards::kEmenyCtrlDrop, 3, true, false, false, false, false},
        {"shield bearer below 4", EnemyRewards::kDunEnemyDrop, 3},
        {"shield bearer misses on 4", EnemyRewards::kDunEnemyDrop, 4, false, false, false, false, false},
        {"shield bearer with the clover takes 4", EnemyRewards::kDunEnemyDrop, 4, true},
        {"shield bearer with the clover misses on 5", EnemyRewards::kDunEnemyDrop, 5, true, false, false, false, false},
        {"small one only on 0 of 15", EnemyRewards::kSmallEmenyDrop, 0},
        {"small one misses on 1", EnemyRewards::kSmallEmenyDrop, 1, false, false, false, false, false},
        {"a pending popup stops the napper", EnemyRewards::kEmenyCtrlDrop, 0, false, true, false, false, false},
        {"a pending popup stops the small one", EnemyRewards::kSmallEmenyDrop, 0, false, true, false, false, false},
        {"the plain one ignores pending popups", EnemyRewards::kNormalEnemyDrop, 0, false, true},
        {"the plain one with the clover takes 1", EnemyRewards::kNormalEnemyDrop, 1, true},
        {"no drops in the time trial or cellar", EnemyRewards::kDunEnemyDrop, 0, false, false, true, false, false},
        {"the cow drops there anyway", EnemyRewards::kCowDrop, 0, false, true, true},
        {"a tutorial small one drops nothing", EnemyRewards::kSmallEmenyDrop, 0, false, false, false, true, false},
        {"a tutorial shield bearer still drops", EnemyRewards::kDunEnemyDrop, 0, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        RunFixture run;
        run.manger.Luck_Sanyecao = c.luck;
        run.manger.Is_Model1 = c.special;
        engine::SceneObject& popup = run.e.create("Popup");
        if (c.pending) run.hand.New_Cardslist.push_back(&popup);
        // The pick has to be 0, the only index in a pool of one. After a missed roll there is
        // nothing to pick, and a leftover number cannot reach the next row, which has its own
        // engine.
        run.e.random().queueInt(c.roll);
        run.e.random().queueInt(0);  // the pick from the pool
        const Card_Ctrl got = EnemyRewards::rollCard(run.enemy, c.rule, c.tutorial);
        EXPECT_EQ(got, c.dropped ? Card_Ctrl::Protect : Card_Ctrl::Noon);
        EXPECT_EQ(run.e.log().contains("新卡片list的数量"), c.dropped);  // the hand heard of it
    }
}

TEST(EnemyRewards, ARolledCloverOrAnEmptyPoolDropsNothing) {
    {
        // The clover is the pool's only kind, so the winning roll of 0 leads to it, yet the call
        // must come back with no card and the hand must hear nothing.
        RunFixture run(Card_Ctrl::Luck_sanye);
        run.e.random().queueInt(0);
        run.e.random().queueInt(0);
        EXPECT_EQ(EnemyRewards::rollCard(run.enemy, EnemyRewards::kDunEnemyDrop), Card_Ctrl::Noon);
        EXPECT_FALSE(run.e.log().contains("新卡片list的数量"));
    }
    {
        RunFixture run;
        run.record.Can_card_list.clear();
        // Only the winning roll is queued, since an empty pool leaves nothing to pick.
        run.e.random().queueInt(0);
        EXPECT_EQ(EnemyRewards::rollCard(run.enemy, EnemyRewards::kDunEnemyDrop), Card_Ctrl::Noon);
    }
}

TEST(EnemyRewards, ADeathPaysItsKillSilverAndMaybeLifesteal) {
    struct Case {
        const char* label;
        DeathRewards rewards;
        bool deviing;
        int draw;  // the lifesteal roll, when there is one
        int kills;
        int coins;
        int healed;
    };
    // Silver and cellar differ in the napper and ghost rows, 0 against 1, and the coins stay at 0:
    // an ordinary run pays the silver amount.
    const Case cases[] = {
        {"shield bearer", {.silver = 2, .cellar = 2, .countKill = true, .lifesteal = true}, false, 0, 1, 2, 0},
        {"napper counted its kill already", {.silver = 0, .cellar = 1, .countKill = false, .lifesteal = true}, false, 0, 0, 0, 0},
        {"two curses heal on a 1", {.silver = 1, .cellar = 1, .countKill = true, .lifesteal = true}, true, 1, 1, 1, 1},
        {"two curses miss on a 2", {.silver = 1, .cellar = 1, .countKill = true, .lifesteal = true}, true, 2, 1, 1, 0},
        {"the ghost never heals", {.silver = 0, .cellar = 1, .countKill = true, .lifesteal = false}, true, 0, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        RunFixture run;
        Total& total = run.e.create("Total").add<Total>();
        Player& hero = run.e.create("Hero").add<Player>();
        auto& view = run.e.create("View").add<View_manger>();
        view.player_true = &hero;
        run.harness.frames(1);
        hero.Heath = 2;
        run.manger.Deviing = c.deviing;
        // The lifesteal draw has to be below this number: with 2, a draw of 1 takes health from 2
        // to 3 and a draw of 2 leaves it.
        run.manger.Deving_num = 2;
        // Queued only when the death should roll for lifesteal, so the closing check for an empty
        // queue shows that the roll was really taken.
        if (c.rewards.lifesteal && c.deviing) run.e.random().queueInt(c.draw);
        EnemyRewards::payDeath(run.enemy, c.rewards);
        EXPECT_EQ(total.Emeny_num, c.kills);
        EXPECT_EQ(run.e.prefs().getInt("yinCoinNum"), c.coins);
        EXPECT_EQ(hero.Heath, 2 + c.healed);
        EXPECT_EQ(run.e.random().queuedInts(), 0u);
    }
}

}  // namespace
}  // namespace ladderfall
