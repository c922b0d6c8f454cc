// The time trial as a player meets it: the arena fills by the clock, the freezing and
// clearing cards act on it, the card bar deals every minute, and a fall ends in the
// summary that leads back to the hub.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/headless/harness.h"
#include "game/cards/card.h"
#include "game/cards/card_effects.h"
#include "game/cards/card_manger.h"
#include "game/persistence/save.h"
#include "game/player/player.h"
#include "game/run/end_total.h"
#include "game/run/game_manger.h"
#include "game/run/model_craet_map.h"
#include "game/run/scane_mess.h"
#include "game/run/timer.h"
#include "game/run/total.h"
#include "game/scenes/scene_indices.h"
#include "game/scenes/scenes.h"
#include "tests/game/scenes/arena_scene.h"

using namespace ladderfall;

namespace {

/// The arena loaded from the scene list, one frame in.
struct Arena : arena_test::ArenaScene {
    Arena() : ArenaScene(kTimeTrialScene, 21) {}

    // Looked up through the static pointer at each call and dereferenced unchecked, so it may be
    // used only while the arena scene is loaded.
    Model_Craet_Map& spawner() { return *Model_Craet_Map::ctrl; }
    Card_Manger& hand() { return *Card_Manger::Instance; }
    /// Nothing the arena sends can end the run while the test watches something else.
    void holdOut() { hero().Heath = 1 << 30; }
    // The kinds come back in the order of the hand, so comparing the result with an expected list
    // checks the order as well as the contents.
    std::vector<Card_Ctrl> held() {
        std::vector<Card_Ctrl> kinds;
        for (const auto& card : hand().Cards) kinds.push_back(card->get<Card>()->card_Catrl);
        return kinds;
    }
    // Entries that are empty or inactive are passed over, so the count can be lower than the size
    // of the list.
    int activeSpawned() {
        int n = 0;
        for (const auto& enemy : spawner().game_list) n += enemy && enemy->activeInHierarchy() ? 1 : 0;
        return n;
    }
};

}  // namespace

// Looks on both sides of the three-second mark: nothing at about 2.9 s, exactly one enemy at about
// 3.1 s.
TEST(TimeTrial, TheHeroStartsEmptyHandedAndTheFirstEnemyComesThreeSecondsIn) {
    Arena a;
    ASSERT_NE(Game_Manger::game_Manger, nullptr);
    EXPECT_TRUE(Game_Manger::game_Manger->Is_Model1);
    EXPECT_FALSE(Game_Manger::game_Manger->Is_DiXiaShi);
    EXPECT_EQ(a.e.sceneName(), "Model_Type1");
    a.h.seconds(2.9);
    EXPECT_TRUE(a.hand().Cards.empty());
    EXPECT_TRUE(a.spawner().game_list.empty());
    a.h.seconds(0.2);
    ASSERT_EQ(a.spawner().game_list.size(), 1u);
    const engine::Vec3 at = a.spawner().game_list[0]->transform().position();
    // Only x and y are compared, with a small tolerance, and matching any one of the slots is
    // enough.
    bool onASlot = false;
    for (const auto& slot : a.spawner().can_pos)
        onASlot |= engine::distance(slot->transform().position().xy(), at.xy()) < 0.01f;
    EXPECT_TRUE(onASlot);
}

// Every spawn picks the wait until the next one, so the test forces spawn after spawn and collects
// the waits. The sets must be equal: a wait outside the range fails, and so does one that never
// turns up in the 60 rounds. 59 and 60 seconds lie on either side of the first change.
TEST(TimeTrial, TheWaitBetweenSpawnsShortensAtOneAndSixMinutes) {
    Arena a;
    a.holdOut();
    struct Case {
        float survived;
        std::set<float> waits;
    };
    const std::vector<Case> cases{{59, {2, 3, 4, 5, 6}}, {60, {2, 3, 4}}, {360, {1, 2, 3}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.survived);
        std::set<float> seen;
        for (int i = 0; i < 60; ++i) {
            // Filling the elapsed time up to the current wait saves waiting it out. The survived
            // time is set anew in every round because the clock runs on during the frame, and the
            // 59-second case must not creep over into the next band.
            a.spawner().Time_go = a.spawner().end_Time;  // the next frame spawns
            Timer::timeSpend = c.survived;
            a.h.frames(1);
            seen.insert(a.spawner().end_Time);
            a.spawner().Clear_ALL_Emeny();
        }
        EXPECT_EQ(seen, c.waits);
    }
}

// The card stops the world's clock but not the hero's, and spawning goes on regardless. It is
// played at the start, so 4 + 25 = 29 s is still frozen and another 1.1 s goes past the thirty.
TEST(TimeTrial, EnemiesKeepComingThroughAFreezeThatEndsThirtySecondsLater) {
    Arena a;
    a.holdOut();
    Card_Effect(a.e, Card_Ctrl::cold);
    EXPECT_FLOAT_EQ(a.e.worldClock().timeScale, 0);
    EXPECT_FLOAT_EQ(a.e.heroClock().timeScale, 1);
    a.h.seconds(4);
    ASSERT_EQ(a.spawner().game_list.size(), 1u);
    const engine::Vec3 first = a.spawner().game_list[0]->transform().position();
    // The first comes at 3 s and the next ones at most 6 s apart.
    a.h.seconds(25);
    // Integer division gives 25 / 6 = 4, so at least five are expected. Even with the longest
    // waits, spawns at 3, 9, 15, 21 and 27 s all fall within the 29 s.
    EXPECT_GE(a.spawner().game_list.size(), 1u + 25 / 6);
    EXPECT_EQ(a.spawner().game_list[0]->transform().position(), first);  // frozen where it came
    EXPECT_FLOAT_EQ(a.e.worldClock().timeScale, 0);
    a.h.seconds(1.1);
    EXPECT_FLOAT_EQ(a.e.worldClock().timeScale, 1);
}

TEST(TimeTrial, TheClearingCardSendsEverySpawnedEnemyAwayWithoutAKill) {
    Arena a;
    a.holdOut();
    a.h.seconds(12);
    // Twelve seconds are enough for two: the first comes at 3 s and the second by 9 s at the
    // latest.
    ASSERT_GE(a.activeSpawned(), 2);
    // Copied before the card is played, because clearing empties the spawner's list and the
    // enemies could not be checked afterwards.
    const std::vector<engine::Ref<engine::SceneObject>> before = a.spawner().game_list;
    Card_Effect(a.e, Card_Ctrl::Die_all);
    EXPECT_TRUE(a.spawner().game_list.empty());
    for (const auto& enemy : before) EXPECT_FALSE(enemy->activeInHierarchy());
    EXPECT_EQ(Total::total->Emeny_num, 0);
}

// A pool holding just the ladder card and an empty pool both deal Att_Card. A hand of three still
// takes a fourth card; a hand of four gets none.
TEST(TimeTrial, TheCardBarDealsFromThePoolEveryMinuteUnlessTheHandIsFull) {
    struct Case {
        const char* what;
        std::vector<Card_Ctrl> pool;
        int held;
        Card_Ctrl dealt;  // Noon: nothing
    };
    const std::vector<Case> cases{
        {"a ladder card", {Card_Ctrl::Go_next}, 0, Card_Ctrl::Att_Card},
        {"into three held", {Card_Ctrl::Iron_Axe}, 3, Card_Ctrl::Iron_Axe},
        {"an empty pool", {}, 0, Card_Ctrl::Att_Card},
        {"a full hand", {Card_Ctrl::Iron_Axe}, 4, Card_Ctrl::Noon},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Arena arena;
        arena.holdOut();
        arena.spawner().Can_time = false;
        // The pool is replaced after the scene has loaded, so the case alone decides what can be
        // dealt.
        Scane_Mess::Instate->Can_card_list.clear();
        for (const Card_Ctrl kind : c.pool) Scane_Mess::Instate->Can_card_list.push_back(Cards_Type{kind, false});
        for (int i = 0; i < c.held; ++i) arena.hand().Add_Card(Card_Ctrl::Add_Heath_Card, true);
        // Stops just short of the minute to show that nothing was dealt early; the further second
        // below carries the clock over it.
        arena.h.seconds(59.5);
        ASSERT_EQ(arena.hand().cardCount(), c.held);
        arena.h.seconds(1);
        // The dealt card is expected at the end, behind those already held.
        std::vector<Card_Ctrl> expected(static_cast<std::size_t>(c.held), Card_Ctrl::Add_Heath_Card);
        if (c.dealt != Card_Ctrl::Noon) expected.push_back(c.dealt);
        EXPECT_EQ(arena.held(), expected);
        // The bar starts over either way.
        const float bar = arena.e.find("jindu")->transform().localScale().x;
        EXPECT_GT(bar, 0);
        // The limit is 1.5 seconds' worth of a bar that grows to 5.55 in 60 s, about 0.139.
        // Roughly half a second after the deal it should be near 0.046, while a bar that had not
        // started over would be far beyond.
        EXPECT_LT(bar, 5.55f * 1.5f / 60);
    }
}

TEST(TimeTrial, TheClockShowsHoursMinutesSecondsAndMilliseconds) {
    Arena a;
    a.holdOut();
    // 3725.25 s is 3600 + 2 × 60 + 5.25, hence 01:02:05. The frame that refreshes the text may
    // also move the clock on, so the milliseconds are cut off here and checked through clockText
    // instead.
    Timer::timeSpend = 3725.25f;
    a.h.frames(1);
    EXPECT_EQ(a.e.find("text_timeSpend")->get<engine::Text>()->text.substr(0, 9), "01:02:05.");
    EXPECT_EQ(Timer::clockText(95.75f), "00:01:35.750");
}

TEST(TimeTrial, AFallEndsInTheSummaryWhoseExitLeadsBackToTheHub) {
    Arena a;
    a.holdOut();
    // The extra half second shows that the summary and the saved record hold whole seconds: both
    // expect 30.
    a.h.seconds(30.5);
    // One point of health and an open CanInjurd make the single hit below fatal, undoing holdOut.
    a.hero().Heath = 1;
    a.hero().CanInjurd = true;
    a.hero().Injurd(1);
    a.h.frames(1);
    ASSERT_TRUE(End_Total::end_total->ended());
    EXPECT_FALSE(a.spawner().Can_time);
    const float held = Timer::timeSpend;
    EXPECT_GE(held, 30.0f);
    a.h.seconds(1);
    EXPECT_FLOAT_EQ(Timer::timeSpend, held);  // the clock stops with the hero
    EXPECT_FLOAT_EQ(End_Total::end_total->transform().localScale().x, 1);
    EXPECT_EQ(End_Total::end_total->time_num, 30);
    EXPECT_FLOAT_EQ(Save::Instance->load_Model_Max_time(), 30);
    EXPECT_FALSE(Game_Manger::game_Manger->Die_End);  // not the climb's end panel

    a.h.press(engine::Key::Enter);  // the summary's way out
    a.h.frames(2);
    EXPECT_EQ(a.e.sceneIndex(), kHubScene);
    // The survived time is static and outlives the scene, so it has to be back at zero before
    // another run.
    EXPECT_FLOAT_EQ(Timer::timeSpend, 0);
}

// The freeze starts at about 5 s and would run out at about 35 s. The hero falls at about 6 s, and
// 31 s more goes past that end, so a freeze that still restored the clock would show up here.
// After the fall the hero's clock stands still too, unlike during the freeze alone.
TEST(TimeTrial, AFallDuringAFreezeKeepsTheArenaStillWhenTheFreezeRunsOut) {
    Arena a;
    a.holdOut();
    a.h.seconds(5);
    Card_Effect(a.e, Card_Ctrl::cold);
    a.h.seconds(1);
    a.hero().Heath = 1;
    a.hero().Injurd(1);
    a.h.frames(1);
    ASSERT_TRUE(End_Total::end_total->ended());
    const float held = Timer::timeSpend;
    a.h.seconds(31);
    EXPECT_FLOAT_EQ(a.e.worldClock().timeScale, 0);
    EXPECT_FLOAT_EQ(a.e.heroClock().timeScale, 0);
    EXPECT_FLOAT_EQ(Timer::timeSpend, held);
}
