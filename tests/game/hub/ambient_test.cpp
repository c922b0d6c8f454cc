// The hub's ambient characters: the wandering king and the chatting castle knight.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/services/random.h"
#include "engine/ui/text.h"
#include "game/hub/figure.h"
#include "game/hub/knight.h"
#include "game/hub/small_take.h"
#include "tests/game/hub/hub_scene.h"

namespace ladderfall {
namespace {

using hub_test::Hub;

float apart(engine::Vec3 a, engine::Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

TEST(Figure, TheKingStandsFourSecondsThenWalksToAWaypoint) {
    Hub hub;
    hub.e.random().queueInt(0);  // the first waypoint, west of the throne
    engine::SceneObject& king = hub.object("国王");
    const engine::Vec3 start = king.transform().position();
    hub.h.seconds(3.8);
    EXPECT_EQ(king.transform().position().x, start.x);
    hub.h.seconds(1.0);
    EXPECT_LT(king.transform().position().x, start.x);
}

TEST(Figure, HeWaitsOnceAndStaysWhereHeNextArrives) {
    Hub hub;
    for (int draw : {0, 1, 1}) hub.e.random().queueInt(draw);  // a waypoint, a wait of 1 s, another waypoint
    Figure& king = *hub.object("国王").get<Figure>();
    hub.h.seconds(12);
    EXPECT_TRUE(king.settled());
    const engine::Vec3 there = king.transform().position();
    EXPECT_LT(apart(there, {3.2f, 0.8f, 0}), 1.0f);
    hub.h.seconds(20);
    EXPECT_EQ(king.transform().position().x, there.x);
    EXPECT_EQ(king.transform().position().y, there.y);
}

TEST(Figure, OnceTheHeroHasBeenToTheKingTheWanderersStopForGood) {
    Hub hub;
    hub.walkTo("国王");
    EXPECT_TRUE(Figure::Takeing);
    hub.walkAway();
    EXPECT_TRUE(Figure::Takeing);  // leaving the king does not set them walking again
    engine::SceneObject& king = hub.object("国王");
    const engine::Vec3 at = king.transform().position();
    hub.h.seconds(20);
    EXPECT_EQ(king.transform().position().x, at.x);
    EXPECT_EQ(king.transform().position().y, at.y);
}

TEST(Figure, HisNameAndHintShowWhileTheHeroIsNear) {
    Hub hub;
    Figure& king = *hub.object("国王").get<Figure>();
    hub.walkTo("国王");
    hub.h.seconds(0.45);
    EXPECT_NEAR(king.hint->color.a, 0.8f, 1e-3f);
    EXPECT_NEAR(king.label->color.a, 0.9f, 1e-3f);
    EXPECT_EQ(king.label->text, "失落的国王");
    hub.walkAway();
    hub.h.seconds(0.25);
    EXPECT_EQ(king.hint->color.a, 0);
    EXPECT_EQ(king.label->color.a, 0);
}

TEST(Knight, EveryTenSecondsHeMaySayALineInHisBubble) {
    Hub hub;
    engine::SceneObject& knight = hub.object("城堡骑士");
    small_Take& bubble = *knight.get<small_Take>();
    // Keep the king's walk off the draws: he has been visited.
    Figure::Takeing = true;
    hub.e.random().queueInt(5);  // at 10 s: above 4, he keeps quiet
    hub.h.seconds(10.1);
    EXPECT_FALSE(bubble.talking());
    hub.e.random().queueInt(4);  // at 20 s he talks
    hub.e.random().queueInt(1);  // the second of his six
    hub.h.seconds(10.0);
    EXPECT_TRUE(bubble.talking());
    hub.h.seconds(0.2 + 0.55);
    EXPECT_EQ(bubble.text->text, "冲冲冲");
    hub.h.seconds(2.5);
    EXPECT_EQ(bubble.text->text, "为了更高的层次");
    hub.h.seconds(2.5);
    EXPECT_FALSE(bubble.talking());
    EXPECT_NEAR(bubble.Take->transform().localScale().x, 0, 1e-3f);
}

}  // namespace
}  // namespace ladderfall
