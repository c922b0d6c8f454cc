/*
 * Drives the floor builder through whole floors: traps, enemies, banner, the special floors chosen
 * by number, and the moment the exit ladder rises. A test makes a RunScene on a floor, queues
 * random draws in the exact order the builder takes them, traps first and enemies later, then
 * calls startRun and waitForPlacement. What was built is read from map_list, can_pos and the scene
 * objects. Killing the enemies and climbing the ladder carries a test on to the next floor.
 * Because the queue is positional, a changed number of draws shifts the meaning of those behind
 * it.
 */
#include "game/run/ctrl_creat.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "run_scene.h"

namespace ladderfall {
namespace {

using run_test::RunScene;
using run_test::typeOf;

// Keeps the order of the list, so a case can also check which enemy came first.
std::vector<int> typesOf(const std::vector<engine::SceneObject*>& enemies) {
    std::vector<int> types;
    for (const engine::SceneObject* enemy : enemies) types.push_back(typeOf(*enemy));
    return types;
}

// ---- ordinary floors

TEST(Ctrl_Creat, EachBandPlacesItsCountsAndTypes) {
    // Each case queues the trap draws (none), the count, then a slot and the type draws
    // for every enemy.
    struct Case {
        const char* label;
        int floor;
        std::vector<int> draws;
        std::vector<int> types;
        int slotsTaken;
    };
    // Slot draws index the list of free slots, which shrinks as it is used: floor 2 draws 0 twice
    // and still takes two slots. On floors 4 and 5 a type of 1 costs one more draw: 3 keeps it, 2
    // has the type drawn again, here as 3. On floor 6 the draws 2, 0, 1, 0, 4 mean two enemies,
    // the first a 1 turned into 9, the second a 4 that brings two more without further draws or
    // slots.
    const Case cases[] = {
        {"floor 1: one plain enemy, its slot stays free", 1, {0}, {0}, 0},
        {"floor 2", 2, {2, 0, 1, 0, 0}, {1, 0}, 2},
        {"floor 4: type 1 kept", 4, {1, 0, 1, 3}, {1}, 1},
        {"floor 5: type 1 redrawn", 5, {1, 0, 1, 2, 3}, {3}, 1},
        {"floor 6: 1 becomes 9, and a small enemy brings two more", 6, {2, 0, 1, 0, 4}, {9, 4, 4, 4}, 2},
        {"floor 11: 6 becomes 9, no pack", 11, {2, 0, 6, 0, 4}, {9, 4}, 2},
        {"floor 15: 7 stays", 15, {2, 0, 7, 0, 6}, {7, 9}, 2},
        {"floor 24: 2 becomes 11", 24, {2, 0, 1, 0, 2}, {1, 11}, 2},
        {"floor 21: the crowded floors", 21, {3, 0, 10, 0, 0, 0, 5}, {10, 0, 5}, 3},
        {"floor 47", 47, {3, 0, 4, 0, 8, 0, 10}, {4, 8, 10}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        RunScene s(c.floor);
        s.queueNoTraps(c.floor);
        for (int d : c.draws) s.random().queueInt(d);
        s.startRun();
        // Enemies come only after a delay: straight after the start the list is empty and
        // Can_DoIt, which goes on with the placement, is still off.
        EXPECT_FALSE(s.creat->Can_DoIt);
        EXPECT_TRUE(s.creat->map_list.empty());
        s.waitForPlacement();
        // A draw left over means the builder took fewer than the case describes, even if the types
        // happen to match.
        EXPECT_EQ(s.random().queuedInts(), 0u);
        EXPECT_TRUE(s.creat->Can_DoIt);
        EXPECT_EQ(typesOf(s.enemies()), c.types);
        EXPECT_EQ(static_cast<int>(s.creat->can_pos.size()), RunScene::kSlots - c.slotsTaken);
        for (const engine::SceneObject* enemy : s.enemies()) EXPECT_TRUE(enemy->activeInHierarchy());
    }
}

TEST(Ctrl_Creat, AnEnemyStandsOnItsSlotAndTheSlotIsNoLongerFree) {
    RunScene s(2);
    s.queueNoTraps(2);
    s.queue({1, 4, 0});  // one enemy, free slot 4, type 0
    s.startRun();
    s.waitForPlacement();
    ASSERT_EQ(s.creat->map_list.size(), 1u);
    const Map_Games& placed = s.creat->map_list[0];
    EXPECT_EQ(placed.Pos.get(), s.slots->child(4));
    EXPECT_EQ(placed.type, 0);
    EXPECT_EQ(placed.Game_Type, Map_Type::Enemy);
    EXPECT_EQ(placed.enemy->transform().position(), s.slots->child(4)->transform().position());
    for (const auto& free : s.creat->can_pos) EXPECT_NE(free.get(), s.slots->child(4));
}

TEST(Ctrl_Creat, TheSmallEnemyPackStandsBesideItsSlot) {
    RunScene s(7);
    s.queueNoTraps(7);
    // One enemy, free slot 3, type 4; its two companions take no draws of their own.
    s.queue({1, 3, 4});
    s.startRun();
    s.waitForPlacement();
    ASSERT_EQ(s.creat->map_list.size(), 3u);
    const engine::Vec3 slot = s.slots->child(3)->transform().position();
    const engine::Vec3 expected[] = {slot, slot + engine::Vec3{0.94f, -0.84f, 0}, slot + engine::Vec3{1.54f, 0.64f, 0}};
    for (std::size_t i = 0; i < 3; ++i) {
        const Map_Games& m = s.creat->map_list[i];
        EXPECT_EQ(m.type, 4);
        EXPECT_EQ(m.Pos.get(), s.slots->child(3));
        EXPECT_NEAR(m.enemy->transform().position().x, expected[i].x, 1e-5f);
        EXPECT_NEAR(m.enemy->transform().position().y, expected[i].y, 1e-5f);
    }
    // The floor is clear only when all three are gone.
    s.creat->map_list[0].enemy->setActive(false);
    s.creat->map_list[1].enemy->setActive(false);
    s.h.frames(2);
    EXPECT_FALSE(s.ladderRaised());
    s.creat->map_list[2].enemy->setActive(false);
    s.h.frames(2);
    EXPECT_TRUE(s.ladderRaised());
}

TEST(Ctrl_Creat, OverManyFloorsEachBandDrawsFromItsOwnRanges) {
    struct Band {
        const char* label;
        std::vector<int> floors;
        std::set<int> counts;
        std::set<int> types;
    };
    // The floor lists skip numbers such as 10, 12, 25, 30 and 34, where a shop, an encounter or a
    // boss takes or may take the place of these draws.
    const Band bands[] = {
        {"1", {1}, {1}, {0}},
        {"2-3", {2, 3}, {1, 2}, {0, 1}},
        {"4-5", {4, 5}, {1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 5}},
        {"6-9", {6, 7, 8, 9}, {1, 2, 3, 4, 5}, {0, 2, 3, 4, 9}},
        {"11-14", {11, 13, 14}, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5, 9}},
        {"15-20", {15, 16, 17, 18, 19, 20}, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5, 7, 9}},
        {"23-45", {24, 26, 33, 44}, {1, 2, 3, 4}, {1, 11}},
        {"21, 22 and 46 up", {21, 22, 47, 80}, {3, 4, 5, 6, 7, 8}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    };
    RunScene s;
    s.startRun();
    for (const Band& band : bands) {
        SCOPED_TRACE(band.label);
        std::set<int> counts, types;
        // Nothing is queued here, so the draws are free. The sets are compared for equality: a
        // value outside the band fails, and so does an expected one that does not turn up in 160
        // rounds.
        for (int round = 0; round < 160; ++round) {
            s.game->Now_Level = band.floors[static_cast<std::size_t>(round) % band.floors.size()];
            s.creat->Creat_map();
            s.waitForPlacement();
            // Counts used slots rather than enemies, because a pack of three shares one slot.
            // Floor 1 leaves its slot free, so 1 is added there.
            counts.insert(RunScene::kSlots - static_cast<int>(s.creat->can_pos.size()) +
                          (s.game->Now_Level == 1 ? 1 : 0));
            for (int t : typesOf(s.enemies())) types.insert(t);
            s.killAll();
        }
        EXPECT_EQ(counts, band.counts);
        EXPECT_EQ(types, band.types);
    }
}

TEST(Ctrl_Creat, TheBannerShowsTheFloorNumberAndFades) {
    RunScene s(7);
    s.queueNoTraps(7);
    s.queue({1, 0, 0});
    s.startRun();
    EXPECT_TRUE(s.banner->activeSelf());
    EXPECT_EQ(s.bannerText->text, "7");
    EXPECT_GT(s.bannerText->color.a, 0.95f);  // shown at once, then fading
    s.h.seconds(0.4);
    EXPECT_NEAR(s.banner->transform().localScale().x, 0.6636f, 1e-5f);
    EXPECT_NEAR(s.banner->transform().localScale().y, 0.5962f, 1e-5f);
    EXPECT_LT(s.bannerText->color.a, 1);
    s.waitForPlacement();
    EXPECT_FALSE(s.banner->activeSelf());  // hidden as the enemies come

    // Called directly, the banner takes the text as given and starts again from full opacity,
    // although the placement had just hidden it.
    s.creat->ShowNowLevelText("-3");
    EXPECT_TRUE(s.banner->activeSelf());
    EXPECT_EQ(s.bannerText->text, "-3");
    EXPECT_FLOAT_EQ(s.bannerText->color.a, 1);
    s.h.seconds(2.1);
    EXPECT_NEAR(s.banner->transform().localScale().x, 0.4f, 1e-5f);
    EXPECT_NEAR(s.banner->transform().localScale().y, 0.38f, 1e-5f);
    EXPECT_FLOAT_EQ(s.bannerText->color.a, 0);
}

// ---- traps

TEST(Ctrl_Creat, TrapsAreDrawnOneGroupAtATime) {
    struct Case {
        const char* label;
        int floor;
        std::vector<int> draws;
        std::set<int> shown;
    };
    // Each group takes one draw to decide whether it appears and, only if it does, a second for
    // the trap's index. On floor 8, 0 then 0 shows trap 0, 2 then 8 shows trap 8, and 11 twice
    // turns the other two groups down. Floor 16 adds a fifth group: after four refusals, 10 lets
    // it in and 19 picks the trap.
    const Case cases[] = {
        {"none", 3, {3, 3, 11, 11}, {}},
        {"every group below floor 16", 15, {2, 4, 0, 5, 10, 11, 0, 13}, {4, 5, 11, 13}},
        {"the last group from floor 16", 16, {9, 9, 99, 99, 10, 19}, {19}},
        {"the last spike and flame traps", 8, {0, 0, 2, 8, 11, 11}, {0, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        RunScene s(c.floor);
        for (int d : c.draws) s.random().queueInt(d);
        s.startRun();
        // The trap draws are used up within startRun; the enemies that come later are unscripted.
        EXPECT_EQ(s.random().queuedInts(), 0u);
        s.h.seconds(1);
        std::set<int> shown;
        for (int i = 0; i < RunScene::kTraps; ++i)
            if (s.traps[static_cast<std::size_t>(i)]->activeSelf()) {
                shown.insert(i);
                EXPECT_FLOAT_EQ(s.traps[static_cast<std::size_t>(i)]->get<engine::SpriteRenderer>()->color.a, 1);
            }
        EXPECT_EQ(shown, c.shown);
    }
}

TEST(Ctrl_Creat, TheNextFloorPutsTheSpikeAndFlameTrapsAwayButNotTheFurtherTrap) {
    RunScene s(5);
    s.queue({1, 3, 0, 6, 5, 10, 99});  // spike 3, flame 6, a mine 10
    s.startRun();
    s.h.seconds(2);
    ASSERT_TRUE(s.traps[3]->activeSelf() && s.traps[6]->activeSelf() && s.traps[10]->activeSelf());
    s.game->Now_Level = 6;
    s.queueNoTraps(6);
    s.creat->Creat_map();
    // No frame runs between the call and these checks, so Creat_map itself must hide the traps.
    EXPECT_FALSE(s.traps[3]->activeSelf());
    EXPECT_FALSE(s.traps[6]->activeSelf());
    EXPECT_TRUE(s.traps[10]->activeSelf());
}

// ---- floors recognised by number

TEST(Ctrl_Creat, ShopFloorsPlaceNothingAndTheExitRisesWithoutAFight) {
    for (int shop : {12, 23, 34, 46}) {
        SCOPED_TRACE(shop);
        // Starts one floor below, so the shop is entered by climbing and the climb, not the test,
        // sets Now_Level.
        RunScene s(shop - 1);
        if (shop - 1 == 45) s.queue({99});  // floor 45 may be an encounter: not this time
        s.startRun();
        s.waitForPlacement();
        s.killAll();
        s.h.frames(2);
        ASSERT_TRUE(s.ladderRaised());
        s.climb();
        ASSERT_EQ(s.game->Now_Level, shop);
        EXPECT_FALSE(s.banner->activeSelf());
        s.stepAway();
        s.h.seconds(2);
        EXPECT_EQ(s.creat->Get_Enemy_num_Model(), 0);
        EXPECT_TRUE(s.ladderRaised());  // raised again once the ladder was ready
        s.climb();
        EXPECT_EQ(s.game->Now_Level, shop + 1);
    }
}

TEST(Ctrl_Creat, EncounterFloorsChooseTheEncounterForDrawsUpTo35) {
    struct Case {
        int floor;
        int draw;
        bool encounter;
    };
    // 35 is the last draw that gives an encounter and 36 the first that gives an ordinary fight,
    // whose enemies then come from unscripted draws.
    const Case cases[] = {{10, 0, true}, {10, 35, true}, {10, 36, false}, {10, 99, false},
                          {25, 35, true}, {35, 12, true}, {45, 36, false}, {55, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "floor " << c.floor << " draw " << c.draw);
        RunScene s(c.floor);
        s.queue({c.draw});
        s.startRun();
        s.waitForPlacement();
        EXPECT_EQ(Ctrl_Creat::isTeshuRoom, c.encounter);
        EXPECT_EQ(s.h.logged("执行这个了？？"), c.encounter);
        // In an encounter the usual placement is skipped: the list stays empty, Can_DoIt stays off
        // and the banner has no text yet.
        EXPECT_EQ(s.creat->Can_DoIt, !c.encounter);
        EXPECT_EQ(s.creat->map_list.empty(), c.encounter);
        EXPECT_EQ(s.bannerText->text, c.encounter ? "" : std::to_string(c.floor));
    }
}

TEST(Ctrl_Creat, TheKeyFloorShowsTheKeyOnlyWhileTheDoorIsLocked) {
    for (bool unlocked : {false, true}) {
        SCOPED_TRACE(unlocked ? "unlocked" : "locked");
        RunScene s(20);
        // Saved before the run starts, because the key is shown or hidden while the floor is set
        // up.
        if (unlocked) s.save->save_Key(1);
        s.startRun();
        EXPECT_EQ(s.key->activeSelf(), !unlocked);
        s.waitForPlacement();
        EXPECT_FALSE(s.creat->map_list.empty());  // still an ordinary fight
    }
    RunScene other(19);
    other.startRun();
    EXPECT_FALSE(other.key->activeSelf());
}

TEST(Ctrl_Creat, BossFloorsHoldTheLadderUntilTheBossFalls) {
    for (int boss : {30, 40}) {
        SCOPED_TRACE(boss);
        RunScene s(boss - 1);
        s.startRun();
        s.waitForPlacement();
        s.killAll();
        s.h.frames(2);
        s.climb();
        ASSERT_EQ(s.game->Now_Level, boss);
        s.stepAway();
        EXPECT_TRUE(s.game->Is_boos_Do);
        EXPECT_FALSE(s.banner->activeSelf());
        EXPECT_EQ(s.bannerText->text, std::to_string(boss - 1));  // never shows the boss floor
        s.h.seconds(3);
        EXPECT_TRUE(s.creat->map_list.empty());
        EXPECT_TRUE(s.creat->Can_DoIt);  // armed with nothing to watch
        EXPECT_FALSE(s.ladderRaised());

        // The boss's fall is played by calling the ladder directly. The argument ends up in
        // istyxc, true only for floor 40 here, and the next climb clears both that flag and
        // Is_boos_Do.
        s.ladder->DoTizi_Boos(boss == 40);
        EXPECT_TRUE(s.ladderRaised());
        EXPECT_EQ(s.ladder->istyxc, boss == 40);
        s.h.seconds(1.1);
        s.climb();
        EXPECT_EQ(s.game->Now_Level, boss + 1);
        EXPECT_FALSE(s.game->Is_boos_Do);
        EXPECT_FALSE(s.ladder->istyxc);
    }
}

// ---- the floor's enemies

TEST(Ctrl_Creat, CardsHurtEverySlotEnemyActiveOrNotAndTheExitPutsThemAway) {
    RunScene s(2);
    s.queueNoTraps(2);
    s.queue({2, 0, 0, 0, 1});
    s.startRun();
    s.waitForPlacement();
    const auto enemies = s.enemies();
    ASSERT_EQ(enemies.size(), 2u);
    // One enemy is switched off first: the card must still hit it, while Get_Enemy_num_Model
    // counts only the active one.
    enemies[0]->setActive(false);
    s.creat->Reduce_ALL_Emeny_Blood(3);
    for (engine::SceneObject* enemy : enemies) {
        const auto* dummy = enemy->get<run_test::Dummy_Enemy>();
        EXPECT_EQ(dummy->hits, 1);
        EXPECT_EQ(dummy->lastHit, 3);
        EXPECT_TRUE(dummy->lastWasCard);
    }
    EXPECT_EQ(s.creat->Get_Enemy_num_Model(), 1);
    s.creat->Clear_ALL_Emeny();
    EXPECT_EQ(s.creat->Get_Enemy_num_Model(), 0);
    EXPECT_FALSE(enemies[1]->activeSelf());
}

TEST(Ctrl_Creat, TheEncounterFieldsSixOfOneKindAtItsSpawnPoints) {
    RunScene s(3);
    engine::SceneObject& arena = s.e.create("Arena");
    arena.transform().setPosition({30, 0, 0});
    s.e.create("A", &arena).transform().setPosition({31, 1, 0});
    s.e.create("B", &arena).transform().setPosition({32, -1, 0});
    s.creat->teshuPos = &arena;
    s.startRun();
    s.waitForPlacement();
    s.killAll();
    const std::size_t freeBefore = s.creat->can_pos.size();
    // Turned off by hand so that the check further down proves TeshuRoom sets it again.
    s.creat->Can_DoIt = false;
    s.queue({2, 0, 2, 2, 1, 1, 0});  // kind index 2 (type 5), then six points
    s.creat->TeshuRoom();
    ASSERT_EQ(s.creat->map_list.size(), 6u);
    // The arena itself is point 0 and its children follow, so the draws 0, 2, 2, 1, 1, 0 give
    // arena, B, B, A, A, arena; a point may be used more than once.
    const engine::SceneObject* points[] = {&arena, arena.child(0), arena.child(1)};
    const int expected[] = {0, 2, 2, 1, 1, 0};
    for (std::size_t i = 0; i < 6; ++i) {
        const Map_Games& m = s.creat->map_list[i];
        EXPECT_EQ(m.type, 5);
        EXPECT_EQ(typeOf(*m.enemy), 5);
        EXPECT_EQ(m.Pos.get(), points[expected[i]]);
        EXPECT_EQ(m.enemy->transform().position(), points[expected[i]]->transform().position());
    }
    EXPECT_TRUE(s.creat->Can_DoIt);
    // Each of the six takes an entry from the free list as well, although it stands at an arena
    // point.
    EXPECT_EQ(s.creat->can_pos.size(), freeBefore - 6);
    EXPECT_TRUE(s.h.logged("生成"));
    EXPECT_EQ(s.e.log().count("生成2"), 6u);
}

TEST(Ctrl_Creat, AnEncounterIsFoughtAndLeftAndItsLadderRises) {
    // Without an arena in the scene the six come to the main room's slots; the floor used
    // to wait for them for good.
    RunScene s(10);
    s.queue({0});  // the encounter
    s.startRun();
    s.waitForPlacement();
    ASSERT_TRUE(Ctrl_Creat::isTeshuRoom);
    s.h.seconds(4);  // 1 s, the 2 s glide, the banner's 1.8 s and 0.5 s after the floor began
    EXPECT_EQ(s.bannerText->text, "遭遇战");
    ASSERT_EQ(s.creat->map_list.size(), 6u);
    // The kind is unscripted here, so the first enemy's type is the measure for the rest.
    const int type = s.creat->map_list[0].type;
    for (const Map_Games& m : s.creat->map_list) EXPECT_EQ(m.type, type);
    EXPECT_FALSE(s.ladderRaised());
    s.killAll();
    s.h.frames(3);
    EXPECT_FALSE(Ctrl_Creat::isTeshuRoom);
    EXPECT_EQ(s.bannerText->text, "清除完成");
    EXPECT_TRUE(s.ladderRaised());
}

TEST(Ctrl_Creat, AnUnknownEnemyTypeFailsOnlyThatPlacement) {
    RunScene s(2);
    // Only index 0 is left, so the draw of type 0 succeeds and the draw of type 1 finds no
    // template. The failed one never becomes a floor enemy, so the ladder rises once the other is
    // gone.
    s.creat->Emenys.resize(1);  // the scene forgot type 1
    s.queueNoTraps(2);
    s.queue({2, 0, 0, 0, 1});
    s.startRun();
    s.waitForPlacement();
    EXPECT_EQ(typesOf(s.enemies()), std::vector<int>{0});
    EXPECT_TRUE(s.h.logged("no enemy template for type 1"));
    s.killAll();
    s.h.frames(2);
    EXPECT_TRUE(s.ladderRaised());  // the run goes on
}

}  // namespace
}  // namespace ladderfall
