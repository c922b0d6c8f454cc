// The explosion's damage: one strike on each enemy and on the hero inside its 3.5 × 3.5 box.

#include "game/enemies/boom_ctrl.h"

#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "tests/game/player/hero_scene.h"

namespace ladderfall::test {
namespace {

// Puts one explosion at the origin of the hero scene. Nothing goes off by itself in these tests:
// each calls BoomDO, directly or through the clip's event, once its targets are in place.
class BoomCtrlTest : public HeroScene {
protected:
    Boom_Ctrl& boom = makeBoom({0, 0});

    Boom_Ctrl& makeBoom(engine::Vec2 at) {
        engine::SceneObject& o = e.create("Boom");
        o.transform().setPosition(at);
        return o.add<Boom_Ctrl>();
    }
};

// The blast box reaches 1.75 from its centre and an enemy 0.25 from its own, so they overlap up to
// a distance of 2.0 on each axis: 1.95 is struck and 2.05 is not. The corner case at (1.9, 1.9)
// tells a box from a circle, since the enemy's nearest corner at (1.65, 1.65) is about 2.33 away,
// beyond a radius of 1.75.
struct EdgeCase {
    std::string label;
    engine::Vec2 enemyAt;  // the enemy's box is 0.5 wide
    bool struck;
};

class BoomEdgeTest : public BoomCtrlTest, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(BoomEdgeTest, StrikesWhatOverlapsTheBox) {
    hero.transform().setPosition({0, 20});  // out of the way
    engine::SceneObject& enemy = makeEnemy(e, "Enemy", GetParam().enemyAt);
    h.frames(1);
    boom.BoomDO();
    if (GetParam().struck) {
        ASSERT_EQ(hitsOf(enemy).size(), 1u);
        EXPECT_EQ(hitsOf(enemy)[0], std::make_pair(1, true));  // a card hit: no knock-back
    } else {
        EXPECT_TRUE(hitsOf(enemy).empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Box, BoomEdgeTest,
                         ::testing::Values(EdgeCase{"centre", {0, 0}, true},
                                           EdgeCase{"justInsideRight", {1.95f, 0}, true},
                                           EdgeCase{"justOutsideRight", {2.05f, 0}, false},
                                           EdgeCase{"justInsideBelow", {0, -1.95f}, true},
                                           EdgeCase{"cornerOutsideCircle", {1.9f, 1.9f}, true},
                                           EdgeCase{"farAway", {6, 0}, false}),
                         caseLabel<EdgeCase>);

TEST_F(BoomCtrlTest, HurtsTheHeroOnceAndEveryEnemyOnce) {
    hero.transform().setPosition({0.5f, 0.5f});
    engine::SceneObject& a = makeEnemy(e, "A", {-1, 0});
    engine::SceneObject& b = makeEnemy(e, "B", {1, -1});
    // A second volume of the same enemy must not double its damage.
    engine::SceneObject& part = e.create("BPart", &b);
    part.setTag("Emeny");
    part.add<engine::BoxCollider>(engine::Vec2{0.3f, 0.3f});
    const int health = player.Heath;
    h.frames(1);
    boom.BoomDO();
    EXPECT_EQ(player.Heath, health - 1);
    EXPECT_EQ(hitsOf(a).size(), 1u);
    EXPECT_EQ(hitsOf(b).size(), 1u);
}

TEST_F(BoomCtrlTest, SparesLayersOutsideItsMaskAndUntaggedThings) {
    hero.transform().setPosition({0, 20});
    // Only layer 9 is in the mask. OffMask has the right tag on the wrong layer and Crate the
    // right layer with the wrong tag, so each fails exactly one condition.
    boom.targetLayer = 1u << 9;
    engine::SceneObject& onMask = makeEnemy(e, "OnMask", {0.5f, 0}, 9);
    engine::SceneObject& offMask = makeEnemy(e, "OffMask", {-0.5f, 0}, 10);
    engine::SceneObject& crate = makeEnemy(e, "Crate", {0, 0.5f}, 9);
    crate.setTag("Wall");
    h.frames(1);
    boom.BoomDO();
    EXPECT_EQ(hitsOf(onMask).size(), 1u);
    EXPECT_TRUE(hitsOf(offMask).empty());
    EXPECT_TRUE(hitsOf(crate).empty());
}

TEST_F(BoomCtrlTest, TheClipDrivesTheBlastAndTheEnd) {
    hero.transform().setPosition({0, 20});
    engine::SceneObject& enemy = makeEnemy(e, "Enemy", {1, 0});
    h.frames(1);
    boom.fireAnimationEvent("BoomDO");
    EXPECT_EQ(hitsOf(enemy).size(), 1u);
    // A tracking reference, because Set_Des destroys the object and a plain one would dangle. The
    // destruction is checked a frame after the event.
    engine::Ref<engine::SceneObject> blast = &boom.object();
    boom.fireAnimationEvent("Set_Des");
    h.frames(1);
    EXPECT_FALSE(blast);
}

}  // namespace
}  // namespace ladderfall::test
