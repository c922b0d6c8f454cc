#include "game/run/go_next.h"

#include <gtest/gtest.h>

#include <functional>

#include "run_scene.h"

namespace ladderfall {
namespace {

using run_test::RunScene;

TEST(GO_Next, FromFloorOneUpTheLadderToFloorTwo) {
    RunScene s(1);
    s.queueNoTraps(1);
    s.queue({5});  // floor 1's enemy takes slot 5
    s.startRun();
    EXPECT_EQ(s.bannerText->text, "1");
    s.waitForPlacement();
    ASSERT_EQ(s.enemies().size(), 1u);
    engine::SceneObject* first = s.enemies()[0];
    EXPECT_EQ(first->templateName(), "Enemy0");
    EXPECT_EQ(first->parent()->name(), "Pool:Enemy0");  // taken from the pool
    EXPECT_EQ(first->transform().position(), s.slots->child(5)->transform().position());
    s.h.seconds(1);
    EXPECT_FALSE(s.ladderRaised());

    first->setActive(false);  // killed: back into its pool
    s.queue({1});             // the ladder appears at its second spot
    s.h.frames(1);
    ASSERT_TRUE(s.ladderRaised());
    EXPECT_EQ(s.ladder->transform().position(), s.ladderSpots[1]->transform().position());
    EXPECT_TRUE(s.ladder->isTiziAnim);
    s.h.seconds(1.1);
    EXPECT_FALSE(s.ladder->isTiziAnim);
    EXPECT_FLOAT_EQ(s.ladderSprite->color.a, 1);
    EXPECT_FLOAT_EQ(s.ladder->transform().localScale().y, 1);

    s.queue({0, 1});  // the backdrop draws
    s.queueNoTraps(2);
    s.queue({1, 2, 0});  // floor 2: one enemy of type 0 at slot 2
    s.climb();
    EXPECT_EQ(s.game->Now_Level, 2);
    EXPECT_FALSE(s.ladder->CanNext);
    EXPECT_EQ(s.bannerText->text, "2");
    s.waitForPlacement();
    EXPECT_EQ(s.random().queuedInts(), 0u);
    ASSERT_EQ(s.enemies().size(), 1u);
    EXPECT_EQ(s.enemies()[0], first);  // the same copy, reused
    EXPECT_TRUE(first->activeInHierarchy());
    EXPECT_EQ(first->transform().position(), s.slots->child(2)->transform().position());
    // The ladder went down and is ready for the next floor.
    EXPECT_TRUE(s.ladder->tizi);
    EXPECT_TRUE(s.ladder->CanNext);
    EXPECT_FLOAT_EQ(s.ladderSprite->color.a, 0);
    EXPECT_FLOAT_EQ(s.ladder->transform().localScale().y, 0);
}

TEST(GO_Next, TakingTheExitPutsAwayEnemiesStillStanding) {
    RunScene s(3);
    s.startRun();
    s.waitForPlacement();
    const auto standing = s.enemies();
    ASSERT_FALSE(standing.empty());
    s.ladder->DoTizi_Boos(false);  // a ladder raised while enemies live (the ladder card does this)
    s.climb();
    for (engine::SceneObject* enemy : standing) EXPECT_FALSE(enemy->activeSelf());
    EXPECT_EQ(s.game->Now_Level, 4);
}

TEST(GO_Next, TheLadderRisesOnlyWhenReady) {
    struct Case {
        const char* label;
        std::function<void(RunScene&)> set;
    };
    const Case cases[] = {
        {"being taken", [](RunScene& s) { s.ladder->CanNext = false; }},
        {"not ready", [](RunScene& s) { s.ladder->tizi = false; }},
        {"a boss floor", [](RunScene& s) { s.game->Is_boos_Do = true; }},
        {"rising already", [](RunScene& s) { s.ladder->isTiziAnim = true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        RunScene s(1);
        s.startRun();
        c.set(s);
        const engine::Vec3 before = s.ladder->transform().position();
        const bool tizi = s.ladder->tizi;
        s.ladder->DoTizi();
        s.h.seconds(1.1);
        EXPECT_EQ(s.ladder->transform().position(), before);
        EXPECT_EQ(s.ladder->tizi, tizi);
        EXPECT_FLOAT_EQ(s.ladderSprite->color.a, 0);
    }
}

TEST(GO_Next, AClearedFloorRaisesTheLadderOnceThoughTheWatchCallsEveryFrame) {
    RunScene s(1);
    s.startRun();
    s.waitForPlacement();
    s.queue({0});
    s.killAll();
    s.h.frames(1);
    ASSERT_TRUE(s.ladderRaised());
    s.queue({1});
    s.h.seconds(2);
    EXPECT_EQ(s.random().queuedInts(), 1u);  // no second raise drew a spot
    EXPECT_EQ(s.ladder->transform().position(), s.ladderSpots[0]->transform().position());
}

TEST(GO_Next, OnlyTheHeroTakesTheLadderAndOnlyOnceItIsUp) {
    RunScene s(1);
    s.startRun();
    s.waitForPlacement();
    // Hidden where it last stood, the ladder leads nowhere.
    s.hero->transform().setPosition(s.ladder->transform().position());
    s.h.frames(3);
    EXPECT_EQ(s.game->Now_Level, 1);
    s.stepAway();

    engine::SceneObject& other = s.e.create("Crate");
    other.add<engine::Rigidbody>(engine::BodyType::Kinematic);
    other.add<engine::BoxCollider>();
    s.killAll();
    s.h.frames(1);
    other.transform().setPosition(s.ladder->transform().position());
    s.h.frames(3);
    EXPECT_EQ(s.game->Now_Level, 1);
    s.climb();
    EXPECT_EQ(s.game->Now_Level, 2);
    s.climb();  // still on it: one floor per touch
    EXPECT_EQ(s.game->Now_Level, 2);
}

TEST(GO_Next, AHeroStandingWhereTheLadderRisesIsTakenUpWithoutAStep) {
    // No touch comes to a hero who is inside the volume already as it rises: the one who
    // stayed where he climbed, and the one who walked onto the hidden ladder's spot.
    struct Case {
        const char* label;
        bool stepOffAndBack;
        int riseAt;  // the spot the second ladder rises at; he stands at spot 0
        int floorAfter;
    };
    const Case cases[] = {
        {"stayed where he climbed", false, 0, 3},
        {"walked back onto the hidden ladder", true, 0, 3},
        {"it rises at the other spot", false, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        RunScene s(1);
        s.startRun();
        s.waitForPlacement();
        s.queue({0});
        s.killAll();
        s.h.seconds(1.1);
        s.climb();
        ASSERT_EQ(s.game->Now_Level, 2);
        if (c.stepOffAndBack) {
            s.stepAway();
            s.climb();  // onto the spot while the ladder is going down or hidden
        }
        s.h.seconds(0.6);
        ASSERT_TRUE(s.ladder->tizi);  // down and ready again
        EXPECT_EQ(s.game->Now_Level, 2);

        s.waitForPlacement();
        s.queue({c.riseAt});
        s.killAll();
        s.h.seconds(1.2);
        EXPECT_EQ(s.game->Now_Level, c.floorAfter);
    }
}

TEST(GO_Next, TakingTheLadderEndsAFreeze) {
    RunScene s(1);
    s.startRun();
    s.waitForPlacement();
    s.time->Time_Cold(true);
    ASSERT_FLOAT_EQ(s.e.worldClock().timeScale, 0);
    s.killAll();
    s.h.frames(1);
    s.climb();
    EXPECT_FALSE(s.time->coldtime);
    EXPECT_FLOAT_EQ(s.e.worldClock().timeScale, 1);
    EXPECT_FLOAT_EQ(s.e.heroClock().timeScale, 1);
}

TEST(GO_Next, LeavingTheClownsFloorPutsTheClownAway) {
    RunScene s(40);
    engine::SceneObject& clown = s.e.create("Violin Clown");
    s.ladder->TYXC = &clown;
    s.startRun();
    s.ladder->DoTizi_Boos(true);
    s.climb();
    EXPECT_FALSE(clown.activeSelf());
    EXPECT_FALSE(s.ladder->istyxc);
    EXPECT_EQ(s.game->Now_Level, 41);
}

}  // namespace
}  // namespace ladderfall
