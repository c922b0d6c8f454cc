// The floor's hazards: spikes, the mine, the fireballs, the void trap, the mushroom bomb
// with its blast, and the poison glob with its gas cloud.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <string>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/clock.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/services/random.h"
#include "engine/ui/text.h"
#include "game/enemies/bomb.h"
#include "game/enemies/boom.h"
#include "game/enemies/boomprefab.h"
#include "game/enemies/di_ci.h"
#include "game/enemies/dilei_zz.h"
#include "game/enemies/du_qi_shang_hai.h"
#include "game/enemies/du_su.h"
#include "game/enemies/huoqiu.h"
#include "game/enemies/huoyanfashe.h"
#include "game/enemies/mushroom_boom.h"
#include "game/enemies/xu_kong_xianjing.h"
#include "game/run/ctrl_creat.h"
#include "tests/game/player/hero_scene.h"

namespace ladderfall::test {
namespace {

/// An animator whose controller knows the named flags and triggers.
inline engine::Animator& addAnimator(engine::SceneObject& o, const std::vector<std::string>& bools,
                                     const std::vector<std::string>& triggers = {}) {
    // The controller gets parameters but no states, so nothing plays by itself and the tests fire
    // the clips' events by hand.
    auto controller = std::make_shared<engine::AnimatorController>();
    for (const auto& name : bools) controller->addBool(name);
    for (const auto& name : triggers) controller->addTrigger(name);
    auto& animator = o.add<engine::Animator>();
    animator.setController(controller);
    return animator;
}

constexpr float kNear = 1e-3f;

// Adds placing helpers to the hero scene, whose engine, harness, hero and counters the tests use
// directly.
class TrapTest : public HeroScene {
protected:
    // No frame runs here, so the caller can still add and set up components before their first
    // update.
    engine::SceneObject& place(const std::string& name, engine::Vec2 at) {
        engine::SceneObject& o = e.create(name);
        o.transform().setPosition(at);
        return o;
    }
    /// A template that leaves a marker object where it is made.
    void markerTemplate(const std::string& name) {
        // The name is captured by value, because the template is kept and used long after this
        // call has returned.
        e.addTemplate(name, [name](engine::SceneObject& root) { root.setName(name); });
    }
};

// ---------------------------------------------------------------- spikes

TEST_F(TrapTest, SpikesStrikeEachTargetOncePerCycle) {
    hero.transform().setPosition({0, 0});
    engine::SceneObject& enemy = makeEnemy(e, "Enemy", {0.3f, 0});
    // A second volume of the same enemy must not make a second strike.
    engine::SceneObject& part = e.create("Part", &enemy);
    // With the enemy's tag the part would count as a target of its own if strikes were told apart
    // by collider and not by enemy.
    part.setTag("Emeny");
    part.add<engine::BoxCollider>(engine::Vec2{0.3f, 0.3f});

    engine::SceneObject& field = place("Spikes", {0, 0});
    auto& animator = addAnimator(field, {"Tri"});
    auto& spikes = field.add<地刺>();
    spikes.radius = 1;
    const int health = player.Heath;

    h.seconds(2);  // long past the hero's hurt flash: still one strike
    EXPECT_EQ(player.Heath, health - 1);
    ASSERT_EQ(hitsOf(enemy).size(), 1u);
    EXPECT_EQ(hitsOf(enemy)[0], std::make_pair(1, false));  // knocked back
    EXPECT_TRUE(animator.getBool("Tri"));

    // The clip ends the cycle and lowers the spikes; the next frame strikes again.
    spikes.fireAnimationEvent("qingkong");
    spikes.fireAnimationEvent("Set_False");
    EXPECT_FALSE(animator.getBool("Tri"));
    h.frames(1);
    EXPECT_EQ(player.Heath, health - 2);
    EXPECT_EQ(hitsOf(enemy).size(), 2u);
    EXPECT_TRUE(animator.getBool("Tri"));
}

TEST_F(TrapTest, SpikesLeaveWhatIsOutOfReach) {
    hero.transform().setPosition({3, 0});
    engine::SceneObject& enemy = makeEnemy(e, "Enemy", {-3, 0});
    engine::SceneObject& field = place("Spikes", {0, 0});
    auto& animator = addAnimator(field, {"Tri"});
    field.add<地刺>().radius = 1;
    const int health = player.Heath;
    h.frames(10);
    EXPECT_EQ(player.Heath, health);
    EXPECT_TRUE(hitsOf(enemy).empty());
    // With nothing in reach the spikes do not rise either, so the flag follows a strike and not a
    // timer.
    EXPECT_FALSE(animator.getBool("Tri"));
}

// ---------------------------------------------------------------- mine

class MineTest : public TrapTest {
protected:
    // Members are initialised in this order, so the object has to come before the two references
    // read from it. All this happens before the test body runs, while the hero is still at his
    // starting place.
    engine::SceneObject& mineObject = makeMine();
    DileiZZ& mine = *mineObject.get<DileiZZ>();
    engine::Animator& fuse = *mineObject.get<engine::Animator>();

    engine::SceneObject& makeMine() {
        markerTemplate("MineBlast");
        engine::SceneObject& o = place("Mine", {0, 0});
        o.add<engine::BoxCollider>(engine::Vec2{0.6f, 0.3f}).isTrigger = true;
        DileiZZ& m = o.add<DileiZZ>();
        m.animator = &addAnimator(o, {"startboom"});
        m.boom = "MineBlast";
        m.boomr = 1;
        m.radius = 1.5f;
        return o;
    }
};

TEST_F(MineTest, AnEnemyNearbyLightsItAndIsPushedButNotHurt) {
    // Far out of range, so that whatever lights the mine must be the enemy.
    hero.transform().setPosition({0, 20});
    engine::SceneObject& enemy = makeEnemy(e, "Enemy", {0.8f, 0.5f});
    // A push moves only what has a body; without this the enemy would stay where it is.
    enemy.add<engine::Rigidbody>(engine::BodyType::Kinematic);
    h.frames(2);
    EXPECT_TRUE(fuse.getBool("startboom"));

    // A Ref turns null when its object is destroyed, while the plain reference would dangle.
    engine::Ref<engine::SceneObject> ref = &mineObject;
    mine.fireAnimationEvent("Explosion");
    h.seconds(0.6f);
    EXPECT_TRUE(hitsOf(enemy).empty());
    EXPECT_NE(e.find("MineBlast"), nullptr);
    // Above the mine: pushed on by (dx, 1 + dy).
    EXPECT_NEAR(enemy.transform().position().x, 1.6f, kNear);
    // From (0.8, 0.5) it is pushed by (0.8, 1.5) and ends at (1.6, 2.0).
    EXPECT_NEAR(enemy.transform().position().y, 2.0f, kNear);
    EXPECT_FALSE(ref);
}

TEST_F(MineTest, TheHeroStepsOnItAndTakesOneAndIsShoved) {
    hero.transform().setPosition({0, 20});
    fuse.setBool("startboom", false);  // the hero began the scene on it
    h.frames(2);
    EXPECT_FALSE(fuse.getBool("startboom"));
    hero.transform().setPosition({0, 0.3f});
    h.frames(2);
    EXPECT_TRUE(fuse.getBool("startboom"));

    const int health = player.Heath;
    mine.fireAnimationEvent("Explosion");
    // The damage is done inside the event itself, whereas the shove needs the following frames to
    // play out.
    EXPECT_EQ(player.Heath, health - 1);
    h.seconds(0.6f);
    EXPECT_NEAR(hero.transform().position().x, 0, kNear);
    // He stood 0.3 above the mine: 0.3 + (1 + 0.3) = 1.6.
    EXPECT_NEAR(hero.transform().position().y, 1.6f, kNear);
}

TEST_F(MineTest, WhatStandsBelowIsThrownDown) {
    hero.transform().setPosition({0, 20});
    engine::SceneObject& crate = place("Crate", {0, -0.5f});
    crate.add<engine::BoxCollider>(engine::Vec2{0.4f, 0.4f});
    crate.add<engine::Rigidbody>(engine::BodyType::Kinematic);
    engine::SceneObject& post = place("Post", {0.5f, -0.2f});  // no body: stays
    post.add<engine::BoxCollider>(engine::Vec2{0.2f, 0.2f});
    h.frames(1);
    mine.Explosion();
    h.seconds(0.6f);
    EXPECT_NEAR(crate.transform().position().x, 0, kNear);
    // Below the mine the extra unit of lift is not applied: the crate goes from -0.5 to -1, where
    // the rule for targets above would have given -0.5 + (1 - 0.5) = 0.
    EXPECT_NEAR(crate.transform().position().y, -1, kNear);
    EXPECT_NEAR(post.transform().position().x, 0.5f, kNear);
    EXPECT_NEAR(post.transform().position().y, -0.2f, kNear);
}

// A side wall and the floor's wall of the room: a blast beside them must not throw the hero
// out of the room, wherever the throw points.
struct WallThrowCase {
    const char* name;
    engine::Vec2 hero;  // the mine stands at the origin
    engine::Vec2 wallCentre;
    engine::Vec2 wallSize;
};

// Runs both throws in one scene, each with its own wall and mine. The bounds are checked on the
// edge of the hero's body and not on his centre, since the centre can stay inside the room while
// the body is already in the wall.
TEST_F(MineTest, ItNeverThrowsTheHeroThroughAWall) {
    const float halfWidth = 0.4f, halfHeight = 0.5f;  // the hero's body here is 0.8 by 1
    for (const WallThrowCase c : {
             // Above the mine: thrown left and up, to (-1.6, 1.6), past the face at x = -1.7.
             WallThrowCase{"into the left wall", {-0.8f, 0.3f}, {-2.2f, 0}, {1, 7}},
             // Below it: thrown down to (0, -1), past the floor's face at y = -1.3.
             WallThrowCase{"into the floor", {0.3f, -0.5f}, {0, -1.8f}, {7, 1}},
         }) {
        SCOPED_TRACE(c.name);
        engine::SceneObject& wall = place("Wall", c.wallCentre);
        // The tag is what marks this box as a wall; its layer is left as it was created.
        wall.setTag("Wall");
        wall.add<engine::BoxCollider>(c.wallSize);
        engine::SceneObject& blast = place("Mine", {0, 0});
        // A bare mine is enough here: it needs no fuse, effect or trigger when the explosion is
        // called directly.
        DileiZZ& m = blast.add<DileiZZ>();
        m.radius = 1.5f;
        hero.transform().setPosition(c.hero);
        h.frames(1);
        m.Explosion();
        h.seconds(0.6f);
        const engine::Vec2 at = hero.transform().position().xy();
        // The faces that look into the room: -2.2 + 0.5 = -1.7 for the side wall and -1.8 + 0.5 =
        // -1.3 for the floor.
        const float left = c.wallCentre.x + c.wallSize.x / 2, bottom = c.wallCentre.y + c.wallSize.y / 2;
        // The shape tells the cases apart, as the side wall is taller than it is wide.
        if (c.wallSize.x < c.wallSize.y) {
            // Unchecked, the centre would end at -1.6 and the body's edge at -2.0; the wall holds
            // the centre at -1.3 or further right.
            EXPECT_GE(at.x - halfWidth, left - kNear);
            EXPECT_LT(at.x, c.hero.x);  // still thrown, as far as the wall lets him
        } else {
            // Here the unchecked throw would put the lower edge at -1.5, below the floor's face at
            // -1.3.
            EXPECT_GE(at.y - halfHeight, bottom - kNear);
            EXPECT_LT(at.y, c.hero.y);
        }
        // Takes this wall away and runs a frame to let the removal settle, so that it cannot limit
        // the next case's throw.
        e.destroy(wall);
        h.frames(1);
    }
}

// ---------------------------------------------------------------- flame launcher and fireballs

class FireTest : public TrapTest {
protected:
    // Registers a ball that starts transparent and falls at speed 2. Its mask holds layer 8, where
    // the floor of the wall test is put; the hero is met through the trigger collider.
    void SetUp() override {
        TrapTest::SetUp();
        e.addTemplate("Fireball", [](engine::SceneObject& root) {
            root.setName("Fireball");
            root.add<engine::Clock>(engine::ClockGroupId::World);
            root.add<engine::SpriteRenderer>().color.a = 0;
            root.add<engine::Rigidbody>(engine::BodyType::Kinematic);
            root.add<engine::CircleCollider>(0.2f).isTrigger = true;
            auto& ball = root.add<huoqiu>();
            ball.speed = 2;
            ball.targetLayer = 1u << 8;
            ball.radius = 0.25f;
        });
    }
    // Looks the ball up afresh on each call, which gives null after it has been destroyed instead
    // of a stale pointer.
    engine::SceneObject* fireball() { return e.find("Fireball"); }
};

TEST_F(FireTest, TheLauncherShootsEveryFiveSecondsAndDropsAFireballBelow) {
    // Out of the way, so the ball can end only by its own fade.
    hero.transform().setPosition({10, 10});
    engine::SceneObject& o = place("Launcher", {0, 2});
    auto& animator = addAnimator(o, {}, {"Att"});
    auto& launcher = o.add<huoyanfashe>();
    launcher.Huoyan = "Fireball";
    h.seconds(4.9f);
    EXPECT_FALSE(animator.getTrigger("Att"));
    h.seconds(0.2f);
    EXPECT_TRUE(animator.getTrigger("Att"));
    // About 0.1 s after the shot: the timer begins again and does not run on from five seconds.
    EXPECT_LT(launcher.time, 0.2f);

    launcher.fireAnimationEvent("Doit");
    ASSERT_NE(fireball(), nullptr);
    // The ball appears one unit below the launcher, 2 - 1 = 1.
    EXPECT_NEAR(fireball()->transform().position().y, 1, kNear);
    h.seconds(1);
    // The tolerance of 0.05 covers one frame's fall at speed 2, about 0.033.
    EXPECT_NEAR(fireball()->transform().position().y, 1 - 2, 0.05f);  // falls on its clock
    h.seconds(1.6f);
    EXPECT_EQ(fireball(), nullptr);  // gone once faded in
}

TEST_F(FireTest, AFireballBurnsTheHeroOnceAndGoes) {
    hero.transform().setPosition({0, 0});
    e.instantiate("Fireball", {0, 1.5f, 0});
    const int health = player.Heath;
    // One second is 2 units of fall from 1.5, enough to reach him. The launcher's ball is still
    // there after this time, so this one went because it hit.
    h.seconds(1);
    EXPECT_EQ(player.Heath, health - 1);
    EXPECT_EQ(fireball(), nullptr);
}

TEST_F(FireTest, AFireballStopsOnAWallAndFreezesWithTheWorld) {
    hero.transform().setPosition({10, 10});
    engine::SceneObject& floor = place("Floor", {0, -1});
    floor.setLayer(8);
    floor.add<engine::BoxCollider>(engine::Vec2{4, 0.5f});
    e.instantiate("Fireball", {0, 1, 0});
    // Set before the first frame, so the ball does not move at all until the clock runs again.
    e.worldClock().timeScale = 0;
    h.seconds(1);
    ASSERT_NE(fireball(), nullptr);
    EXPECT_NEAR(fireball()->transform().position().y, 1, kNear);
    e.worldClock().timeScale = 1;
    // The floor's top is at -0.75, which the ball reaches in under a second at speed 2.
    h.seconds(1.5f);
    EXPECT_EQ(fireball(), nullptr);
}

// ---------------------------------------------------------------- void trap

struct FallCase {
    std::string label;
    int floor;
    // The number queued as the random result, which is how many floors he falls.
    int draw;
    int landsOn;
};

// The same fall is run for each row of the table. The banner and its floor controller are built
// before the trap because members are initialised in the order they are declared.
class VoidTrapTest : public TrapTest, public ::testing::WithParamInterface<FallCase> {
protected:
    engine::SceneObject& banner = makeBanner();
    engine::SceneObject& trapObject = makeTrap();

    engine::SceneObject& makeBanner() {
        engine::SceneObject& o = e.create("NowLevel");
        o.add<engine::Text>();
        Ctrl_Creat& floors = e.create("Floors").add<Ctrl_Creat>();
        // The banner is linked to the floor controller alone; the trap is given no pointer to it.
        floors.NowLevel_text = &o;
        return o;
    }
    engine::SceneObject& makeTrap() {
        engine::SceneObject& o = place("Void", {2, 0});
        o.add<engine::BoxCollider>(engine::Vec2{0.8f, 0.4f}).isTrigger = true;
        o.add<XuKongXianjing>();
        return o;
    }
};

TEST_P(VoidTrapTest, TheHeroFallsOneToThreeFloors) {
    // He starts outside the trap, so that moving onto it later is a fresh contact.
    hero.transform().setPosition({-3, 0});
    manager.Now_Level = GetParam().floor;
    h.frames(2);
    // The draw has to be queued before he steps on the trap, as it is used up during the fall.
    e.random().queueInt(GetParam().draw);
    hero.transform().setPosition({2, 0});
    h.frames(2);
    auto& trap = *trapObject.get<XuKongXianjing>();
    EXPECT_TRUE(trap.isAnim);
    EXPECT_EQ(manager.Now_Level, GetParam().floor);  // the floor changes once he has shrunk

    h.seconds(0.6f);
    EXPECT_EQ(manager.Now_Level, GetParam().landsOn);
    EXPECT_EQ(banner.get<engine::Text>()->text, "掉落至：" + std::to_string(GetParam().landsOn));

    // The second 0.6 s covers his return: he grows back to full size at the landing place.
    h.seconds(0.6f);
    // Switched off and not destroyed, which is why the trap's own flag can still be read next.
    EXPECT_FALSE(trapObject.activeSelf());
    EXPECT_FALSE(trap.isAnim);
    EXPECT_NEAR(hero.transform().position().x, -0.2f, kNear);
    EXPECT_NEAR(hero.transform().position().y, 0.51f, kNear);
    EXPECT_NEAR(hero.transform().localScale().x, 1, kNear);
    // The turn is left at 360 and not wrapped to 0, so the angle shows that he went once round.
    EXPECT_NEAR(hero.transform().localEulerAngles().z, 360, kNear);
}

INSTANTIATE_TEST_SUITE_P(Falls, VoidTrapTest,
                         ::testing::Values(FallCase{"oneFloor", 7, 1, 6}, FallCase{"threeFloors", 7, 3, 4},
                                           FallCase{"floorThreeToZero", 3, 3, 0},
                                           FallCase{"neverBelowZero", 1, 3, 0}),
                         caseLabel<FallCase>);

// ---------------------------------------------------------------- mushroom bomb

class MushroomTest : public TrapTest {
protected:
    // Each member is taken from the one before it, so their order matters. The blast is fetched as
    // child 0, which holds as long as the bomb is the first child added.
    engine::SceneObject& mushroomObject = makeMushroom();
    MushroomBoom& mushroom = *mushroomObject.get<MushroomBoom>();
    engine::SceneObject& blastObject = *mushroomObject.child(0);
    engine::Animator& childAnimator = *blastObject.get<engine::Animator>();

    engine::SceneObject& makeMushroom() {
        hero.setName("Player");  // the mushroom knows the hero by name
        markerTemplate("MushroomBlast");
        engine::SceneObject& o = place("Mushroom", {3, 0});
        o.setTag("Emeny");
        // Another layer than the hero's, so the blast's mask does not pick up the mushroom itself.
        o.setLayer(9);
        o.add<engine::Clock>(engine::ClockGroupId::World);
        o.add<engine::Rigidbody>(engine::BodyType::Kinematic);
        o.add<engine::BoxCollider>(engine::Vec2{0.5f, 0.5f}).isTrigger = true;
        auto& m = o.add<MushroomBoom>();
        m.speed = 1;
        engine::SceneObject& child = e.create("蘑菇炸弹", &o);
        // The fuse flag lives on the child's animator, not on the mushroom's own object.
        addAnimator(child, {"zbBoom"});
        child.add<engine::SpriteRenderer>();
        auto& blast = child.add<Boom>();
        blast.boomXG = "MushroomBlast";
        child.add<engine::CircleCollider>(0.1f).isTrigger = true;  // the shove is off until a test sets it
        blast.radius2 = 1;
        blast.bei = 1;
        blast.targetLayer2 = 1u << 10;  // the hero's layer
        return o;
    }
};

TEST_F(MushroomTest, ItWalksToTheHeroAndStopsWhenItTouchesHim) {
    hero.transform().setPosition({0, 0});
    hero.setLayer(10);
    h.seconds(1);
    // One second at speed 1 takes it from 3 to 2.
    EXPECT_NEAR(mushroomObject.transform().position().x, 2, 0.05f);
    EXPECT_LT(mushroomObject.transform().localScale().x, 0);  // facing left, to the hero
    h.seconds(2);
    // Three seconds of walking would bring it right to his centre, but the bodies touch earlier,
    // and that contact lights it.
    EXPECT_TRUE(mushroom.iszbBoom);
    EXPECT_TRUE(childAnimator.getBool("zbBoom"));
    const float stoppedAt = mushroomObject.transform().position().x;
    h.seconds(0.5f);
    EXPECT_FLOAT_EQ(mushroomObject.transform().position().x, stoppedAt);
}

TEST_F(MushroomTest, AHitBlowsItTwoSecondsLaterAndTheBlastShovesAndHurtsTheHero) {
    // Kept away at first, so that the hit lights the fuse and not his touch.
    hero.transform().setPosition({-10, 0});
    hero.setLayer(10);
    mushroom.speed = 0;
    // Setting this collider is what turns the shove on.
    blastObject.get<Boom>()->aroundObjects2 = blastObject.get<engine::CircleCollider>();
    h.frames(1);
    mushroom.Injurd(1, false);
    EXPECT_TRUE(childAnimator.getBool("zbBoom"));
    // Moved within the blast's reach only after the hit: he is about 0.71 from the mushroom and
    // the radius is 1.
    hero.transform().setPosition({3.5f, 0.5f});
    const int health = player.Heath;
    const float blastX = blastObject.transform().position().x;
    h.seconds(1.9f);
    // Nothing at 1.9 s and the damage by 2.1 s bracket the two second fuse.
    EXPECT_EQ(player.Heath, health);
    h.seconds(0.2f);
    EXPECT_EQ(player.Heath, health - 1);
    EXPECT_NE(e.find("MushroomBlast"), nullptr);
    h.seconds(0.6f);
    // Above the blast: pushed on by bei × (dx, 1 + dy).
    EXPECT_NEAR(hero.transform().position().x, 3.5f + (3.5f - blastX), kNear);
    // 0.5 + 1 × (1 + 0.5) = 2.
    EXPECT_NEAR(hero.transform().position().y, 2, kNear);

    engine::Ref<engine::SceneObject> ref = &mushroomObject;
    // Fired on the child, yet it removes the whole mushroom, as the Ref to the parent shows.
    blastObject.get<Boom>()->fireAnimationEvent("DDDDestPats");
    h.frames(1);
    EXPECT_FALSE(ref);
}

TEST_F(MushroomTest, TheBlastThrowsTheHeroNoFurtherThanTheWall) {
    // Unchecked, the throw would end at (4, 2), the body's right side at 4.4, past the face at 4.2.
    engine::SceneObject& wall = place("Wall", {4.7f, 0});
    wall.setTag("Wall");
    wall.add<engine::BoxCollider>(engine::Vec2{1, 7});
    hero.transform().setPosition({3.5f, 0.5f});
    hero.setLayer(10);
    mushroom.speed = 0;
    blastObject.get<Boom>()->aroundObjects2 = blastObject.get<engine::CircleCollider>();
    h.frames(1);
    // Called directly, so the two second fuse is skipped and the throw starts at once.
    blastObject.get<Boom>()->Boom2();
    h.seconds(0.6f);
    // His half width is 0.4, so the centre may get to 3.8 at most.
    EXPECT_LE(hero.transform().position().x + 0.4f, 4.2f + kNear);
    EXPECT_GT(hero.transform().position().y, 0.5f);  // still thrown up along the way
}

TEST_F(MushroomTest, ABlastStillPendingDiesWithTheMushroom) {
    hero.transform().setPosition({3.5f, 0.5f});
    hero.setLayer(10);
    mushroom.speed = 0;
    blastObject.get<Boom>()->aroundObjects2 = blastObject.get<engine::CircleCollider>();
    h.frames(1);
    // Starts the fuse. The kills are read after this hit, so the increase checked below belongs to
    // putting the mushroom away and not to the hit.
    mushroom.Injurd(1, true);
    const int kills = total.Emeny_num;
    mushroom.Destory_Enemy();
    EXPECT_EQ(total.Emeny_num, kills + 1);
    EXPECT_FALSE(mushroomObject.activeSelf());
    const int health = player.Heath;
    // Longer than the fuse, with the hero still within reach, so a blast that survived the
    // mushroom would cost him health.
    h.seconds(2.5f);
    EXPECT_EQ(player.Heath, health);
    EXPECT_EQ(e.find("MushroomBlast"), nullptr);
}

// ---------------------------------------------------------------- poison glob and gas cloud

class PoisonTest : public TrapTest {
protected:
    // Registers both stages. The glob refers to the cloud by its template name, so the two names
    // must agree.
    void SetUp() override {
        TrapTest::SetUp();
        e.addTemplate("Gas", [](engine::SceneObject& root) {
            root.setName("Gas");
            root.add<engine::Rigidbody>(engine::BodyType::Kinematic);
            root.add<engine::CircleCollider>(0.8f).isTrigger = true;
            root.add<毒气伤害>();
        });
        e.addTemplate("Glob", [](engine::SceneObject& root) {
            root.setName("Glob");
            root.add<engine::Clock>(engine::ClockGroupId::World);
            root.add<毒素>().boom = "Gas";
        });
    }
};

TEST_F(PoisonTest, AGlobLandsWhereTheHeroStoodAndLeavesACloudForFiveSeconds) {
    hero.transform().setPosition({-3, -1});
    e.instantiate("Glob", {2, 1, 0});
    // One frame is needed before he moves, because that is when the glob takes its aim.
    h.frames(1);
    hero.transform().setPosition({4, -1});  // he walks off; the glob keeps its aim
    h.seconds(1.6f);
    EXPECT_NE(e.find("Glob"), nullptr);
    EXPECT_EQ(e.find("Gas"), nullptr);
    h.seconds(0.4f);  // T / 1.7 ≈ 1.76 s in the air
    EXPECT_EQ(e.find("Glob"), nullptr);
    engine::SceneObject* gas = e.find("Gas");
    ASSERT_NE(gas, nullptr);
    // The glob lands within a window around its target, so a quarter of a unit is allowed.
    EXPECT_NEAR(gas->transform().position().x, -3, 0.25f);
    EXPECT_NEAR(gas->transform().position().y, -1, 0.25f);

    // Walking into the cloud hurts.
    const int health = player.Heath;
    hero.transform().setPosition(gas->transform().position());
    h.frames(2);
    EXPECT_EQ(player.Heath, health - 1);
    // With the time already spent since the landing this is a little over the cloud's five
    // seconds.
    h.seconds(5);
    EXPECT_EQ(e.find("Gas"), nullptr);
}

TEST_F(PoisonTest, AGlobDroppedFromHighStillLandsOnItsTarget) {
    // Falling this steeply, the glob's steps jump over the landing window; it must not
    // fall on for ever.
    hero.transform().setPosition({0, -2});
    e.instantiate("Glob", {0, 4, 0});
    h.seconds(2);
    EXPECT_EQ(e.find("Glob"), nullptr);
    engine::SceneObject* gas = e.find("Gas");
    ASSERT_NE(gas, nullptr);
    EXPECT_NEAR(gas->transform().position().x, 0, kNear);
    // Much tighter than for the slanted throw: a glob that has jumped past the window is put on
    // its target and not left where the step ended.
    EXPECT_NEAR(gas->transform().position().y, -2, kNear);
}

TEST_F(PoisonTest, AFrozenGlobHangsInTheAir) {
    hero.transform().setPosition({-3, -1});
    // Stopped before the glob is made, so it does not get even one step. Three seconds would
    // otherwise be well beyond its flight.
    e.worldClock().timeScale = 0;
    e.instantiate("Glob", {2, 1, 0});
    h.seconds(3);
    ASSERT_NE(e.find("Glob"), nullptr);
    EXPECT_NEAR(e.find("Glob")->transform().position().x, 2, kNear);
}


// ---------------------------------------------------------------- short-lived effects

TEST_F(TrapTest, TheFlashingBombFlashesThreeTimesThenGoes) {
    engine::SceneObject& o = place("Bomb", {0, 0});
    auto& sprite = o.add<engine::SpriteRenderer>();
    auto& flasher = o.add<bomb>();
    engine::Ref<engine::SceneObject> ref = &o;
    const auto flash = [&] { return sprite.ownMaterial()->get(engine::material_param::kFlashAmount); };
    h.frames(1);
    flasher.fireAnimationEvent("Boom");
    int flashes = 0;
    bool lit = false;
    float litFor = 0;
    for (int frame = 0; frame < 60 && ref; ++frame) {
        h.frames(1);
        // The object may have been destroyed during this frame, and its sprite with it, so this
        // check must come before the flash is read.
        if (!ref) break;
        const bool now = flash() > 0.5f;
        // Counts the changes from dark to lit, so a flash that spans several frames counts once.
        if (now && !lit) ++flashes;
        if (now) litFor += 1.0f / 60;
        lit = now;
    }
    EXPECT_EQ(flashes, 3);
    // Three flashes of 0.13 s make 0.39 s. The tolerance is three frames, one for the rounding of
    // each flash.
    EXPECT_NEAR(litFor, 3 * 0.13f, 0.05f);
    EXPECT_FALSE(ref);
}

TEST_F(TrapTest, AnEffectLastsAThirdOfASecond) {
    engine::SceneObject& o = place("Puff", {0, 0});
    o.add<Boomprefab>();
    engine::Ref<engine::SceneObject> ref = &o;
    // 0.25 s is short of a third of a second and the 0.35 s reached next is just past it.
    h.seconds(0.25f);
    EXPECT_TRUE(ref);
    h.seconds(0.1f);
    EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace ladderfall::test
