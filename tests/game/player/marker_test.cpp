// The card's target marker, the proximity hint and the hinge kick.
#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/tween_kinds.h"
#include "game/player/ctrl_image.h"
#include "game/player/icon_find.h"
#include "game/player/jointset.h"
#include "hero_scene.h"

namespace ladderfall::test {
namespace {

// The members initialise in the order they are declared: makeMarker() needs the engine reference
// e, and icon and glow are fetched from the finished marker, so moving marker below them would
// read an unbound reference.
class MarkerTest : public ::testing::Test {
protected:
    engine::Harness h;
    engine::Engine& e = h.engine();
    engine::SceneObject& marker = makeMarker();
    Icon_Find& icon = *marker.get<Icon_Find>();
    engine::SpriteRenderer& glow = *marker.child(0)->get<engine::SpriteRenderer>();

    float flashOf(engine::SceneObject& enemy) {
        return enemy.get<engine::SpriteRenderer>()->ownMaterial()->get(engine::material_param::kFlashAmount);
    }

private:
    engine::SceneObject& makeMarker() {
        engine::SceneObject& o = e.create("Marker");
        // Twenty units out, the marker overlaps none of the enemies placed near the origin, so a
        // test begins without a target unless it puts an enemy here.
        o.transform().setPosition({20, 0, 0});
        o.add<engine::Rigidbody>(engine::BodyType::Kinematic);
        o.add<engine::BoxCollider>(engine::Vec2{0.5f, 0.5f}).isTrigger = true;
        o.add<Icon_Find>();
        // The fixture fetches the glow as child(0), so this has to stay the marker's first child.
        e.create("Glow", &o).add<engine::SpriteRenderer>();
        return o;
    }
};

TEST_F(MarkerTest, HighlightsTheEnemyUnderItAndHurtsItWhenPlayed) {
    engine::SceneObject& slime = makeEnemy(e, "Slime", {0, 0});
    h.frames(2);
    EXPECT_FALSE(icon.Find_emeny);
    EXPECT_EQ(glow.color.a, 0) << "no enemy: the marker's glow is hidden";
    // With no target the call must simply return; the slime's hit list below holds only the later
    // hit of 2, which also shows that this 1 was not stored up.
    icon.Injuer_This(1);  // nothing under it: nothing happens

    marker.transform().setPosition({0.2f, 0, 0});
    h.frames(3);
    EXPECT_TRUE(icon.Find_emeny);
    EXPECT_EQ(icon.target.get(), &slime);
    EXPECT_EQ(flashOf(slime), 1);

    icon.Injuer_This(2);
    EXPECT_EQ(hitsOf(slime), (std::vector<std::pair<int, bool>>{{2, true}}));

    // Leaving must undo everything that entering set: the flag, the target and the enemy's flash.
    marker.transform().setPosition({20, 0, 0});
    h.frames(3);
    EXPECT_FALSE(icon.Find_emeny);
    EXPECT_FALSE(icon.target);
    EXPECT_EQ(flashOf(slime), 0);
}

// The test asserts only that some target was found while both overlap, so it does not depend on
// which contact is reported first.
TEST_F(MarkerTest, WithTwoEnemiesUnderItTheOneStillThereStaysTheTarget) {
    engine::SceneObject& left = makeEnemy(e, "Left", {-0.3f, 0});
    engine::SceneObject& right = makeEnemy(e, "Right", {0.3f, 0});
    marker.transform().setPosition({0, 0, 0});
    h.frames(3);
    ASSERT_TRUE(icon.Find_emeny);

    // Whichever enemy was the target, the exit of Left must clear its own flash without dropping
    // Right, which is still under the marker.
    left.transform().setPosition({9, 0, 0});  // one walks away
    h.frames(3);
    EXPECT_EQ(flashOf(left), 0);
    EXPECT_TRUE(icon.Find_emeny);
    EXPECT_EQ(icon.target.get(), &right);
    EXPECT_EQ(flashOf(right), 1);
}

// Set_Parse parents the marker to the current target, so the slime has to be found before the
// events are fired.
TEST_F(MarkerTest, AnimationEventsStickToTheTargetAndHideTheMarker) {
    engine::SceneObject& slime = makeEnemy(e, "Slime", {20, 0});
    engine::SceneObject& heal = e.create("Heal");
    // The object starts inactive so that its activation by Add_UI can be seen.
    heal.setActive(false);
    icon.Add_Boold = &heal;
    h.frames(3);
    ASSERT_EQ(icon.target.get(), &slime);

    EXPECT_TRUE(icon.fireAnimationEvent("Set_Parse"));
    EXPECT_EQ(marker.parent(), &slime);
    EXPECT_TRUE(icon.fireAnimationEvent("Add_UI"));
    EXPECT_TRUE(heal.activeSelf());
    EXPECT_TRUE(icon.fireAnimationEvent("Anim_False"));
    EXPECT_FALSE(marker.activeSelf());
}

TEST(ProximityHint, FadesInWhileTheHeroStandsInIt) {
    engine::Harness h;
    engine::Engine& e = h.engine();
    engine::SceneObject& zone = e.create("Door");
    zone.add<engine::BoxCollider>().isTrigger = true;
    engine::SceneObject& hintObject = e.create("Hint", &zone);
    auto& hint = hintObject.add<engine::SpriteRenderer>();
    hint.color.a = 0;
    zone.add<Ctrl_Image>().x = &hint;

    engine::SceneObject& slime = makeEnemy(e, "Slime", {5, 0});
    slime.add<engine::Rigidbody>(engine::BodyType::Kinematic);
    engine::SceneObject& hero = e.create("Hero");
    hero.setTag("Player");
    hero.transform().setPosition({-5, 0, 0});
    hero.add<engine::Rigidbody>(engine::BodyType::Kinematic);
    hero.add<engine::BoxCollider>();

    // The slime enters alone first; it has a body and a collider like the hero but not the
    // "Player" tag, so the tag decides.
    slime.transform().setPosition({0, 0, 0});
    h.seconds(0.4);
    EXPECT_EQ(hint.color.a, 0) << "only the hero shows the hint";

    hero.transform().setPosition({0, 0, 0});
    h.seconds(0.4);
    // The fade has finished within 0.4 s, so the alpha is compared exactly with its end value of
    // 0.7.
    EXPECT_EQ(hint.color.a, 0.7f);
    hero.transform().setPosition({-5, 0, 0});
    h.seconds(0.4);
    EXPECT_EQ(hint.color.a, 0);
}

TEST(HingeKick, MotorRunsForOneSecond) {
    engine::Harness h;
    engine::SceneObject& door = h.engine().create("Door");
    door.add<engine::Rigidbody>();
    door.add<engine::BoxCollider>();
    auto& hinge = door.add<engine::HingeJoint>();
    auto& kick = door.add<jointset>();
    kick.speed = 90;
    kick.torque = 500;
    // One frame runs before the kick so that the components on the door have started.
    h.frames(1);

    // Even with an argument of -1 the motor gets the configured speed of +90.
    kick.isDoSet(-1);
    EXPECT_TRUE(hinge.useMotor);
    EXPECT_EQ(hinge.motorSpeed, 90);
    EXPECT_EQ(hinge.maxMotorTorque, 500);
    // The checks at 0.9 s and 1.1 s bracket the one second that the motor runs.
    h.seconds(0.9);
    EXPECT_TRUE(hinge.useMotor);
    h.seconds(0.2);
    EXPECT_FALSE(hinge.useMotor);
}

}  // namespace
}  // namespace ladderfall::test
