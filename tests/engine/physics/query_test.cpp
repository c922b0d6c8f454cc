// Ray casts and overlap queries: what they hit, in which order, and through which filters.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "physics_test_support.h"

using namespace engine;
using physics_test::moveTo;

namespace {

// Order and repeats are kept, so an object with two matching colliders is named twice, and an
// empty result gives an empty list.
std::vector<std::string> namesOf(const std::vector<Collider*>& colliders) {
    std::vector<std::string> names;
    for (const Collider* c : colliders) names.push_back(c->object().name());
    return names;
}

// The box keeps its default size of one unit and has no Rigidbody, so a wall at x has its near
// face at x - 0.5. The distances expected below build on that: a wall at 2 is met at 1.5.
SceneObject& wall(Engine& e, const std::string& name, float x, int layer = 0, bool trigger = false) {
    SceneObject& o = e.create(name);
    moveTo(o, x, 0);
    o.setLayer(layer);
    o.add<BoxCollider>().isTrigger = trigger;
    return o;
}

TEST(Raycast, NearestHitAndAllHitsByDistance) {
    Engine e;
    wall(e, "Far", 6);  // created first, hit last
    wall(e, "Near", 2);
    wall(e, "Middle", 4);
    PhysicsWorld& physics = e.physics();

    const auto hit = physics.raycast({0, 0}, {2, 0}, 10);  // the direction need not be a unit vector
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider->object().name(), "Near");
    // Distance is in world units and not in multiples of the direction: 2 - 0.5 = 1.5, although
    // the direction passed in has length 2.
    EXPECT_NEAR(hit->distance, 1.5f, 1e-4f);
    // The fraction is the distance over the longest allowed distance: 1.5 / 10 = 0.15.
    EXPECT_NEAR(hit->fraction, 0.15f, 1e-4f);
    EXPECT_NEAR(hit->point.x, 1.5f, 1e-4f);
    EXPECT_NEAR(hit->normal.x, -1.0f, 1e-4f);
    // The nearest face is 1.5 away, so a ray of 1.4 ends just before it.
    EXPECT_FALSE(physics.raycast({0, 0}, {1, 0}, 1.4f).has_value());
    // A zero direction points nowhere and gives no hit, even with walls within the distance.
    EXPECT_FALSE(physics.raycast({0, 0}, {0, 0}, 10).has_value());

    std::vector<RaycastHit> all;
    // The count has to hold before the three results are indexed, hence the assert. The order is
    // by distance, not by creation, which would put Far first.
    ASSERT_EQ(physics.raycastAll({0, 0}, {1, 0}, 10, kAllLayers, all), 3u);
    EXPECT_EQ(all[0].collider->object().name(), "Near");
    EXPECT_EQ(all[1].collider->object().name(), "Middle");
    EXPECT_EQ(all[2].collider->object().name(), "Far");
    EXPECT_NEAR(all[2].distance, 5.5f, 1e-4f);
}

// One ray along +x through the scene the test builds. The distance is read only when a hit is
// expected.
struct RayCase {
    const char* label;
    Vec2 origin;
    std::uint32_t mask;
    bool hitTriggers;
    bool startInColliders;
    const char* expected;  // null: no hit
    float distance;
};

class RayFilters : public testing::TestWithParam<RayCase> {};

// From the origin the near faces lie at 1.5 for the trigger on layer 3, and at 3.5 and 5.5 for the
// two solid walls on layer 4. Each setting takes the nearest candidate away, so the next one has
// to answer.
TEST_P(RayFilters, NearestHitHonoursMaskTriggersAndStartInside) {
    const RayCase& c = GetParam();
    Engine e;
    wall(e, "Trigger", 2, 3, true);
    wall(e, "Wall", 4, 4);
    wall(e, "Back", 6, 4);
    e.physics().setQueriesHitTriggers(c.hitTriggers);
    e.physics().setQueriesStartInColliders(c.startInColliders);
    const auto hit = e.physics().raycast(c.origin, {1, 0}, 10, c.mask);
    // The result is empty here, so it must not be dereferenced by the checks further down.
    if (!c.expected) {
        EXPECT_FALSE(hit.has_value());
        return;
    }
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider->object().name(), c.expected);
    EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
}

// A ray that starts inside a collider reports it at distance 0. With that turned off, the wall
// around x = 4 is passed over and Back is met at 5.5 - 4 = 1.5. In the last case the mask drops
// the wall it starts in, and the trigger at x = 2 lies behind the ray, so nothing is left.
INSTANTIATE_TEST_SUITE_P(
    Cases, RayFilters,
    testing::Values(RayCase{"HitsTriggersByDefault", {0, 0}, kAllLayers, true, true, "Trigger", 1.5f},
                    RayCase{"MaskSkipsALayer", {0, 0}, layerBit(4), true, true, "Wall", 3.5f},
                    RayCase{"TriggersTurnedOff", {0, 0}, kAllLayers, false, true, "Wall", 3.5f},
                    RayCase{"MaskOfNothing", {0, 0}, 0u, true, true, nullptr, 0},
                    RayCase{"StartsInsideAWall", {4, 0}, kAllLayers, true, true, "Wall", 0},
                    RayCase{"StartsInsideIgnored", {4, 0}, kAllLayers, true, false, "Back", 1.5f},
                    RayCase{"StartsInsideAMaskedWall", {4, 0}, layerBit(3), true, true, nullptr, 0}),
    physics_test::caseLabel<RayCase>);

// A, B and C stand at x = 1, -1 and 0, so an order by position would differ from the expected
// order by creation.
TEST(Overlap, ResultsComeInCreationOrderThenColliderOrder) {
    Engine e;
    SceneObject& a = e.create("A");
    moveTo(a, 1, 0);
    a.add<CircleCollider>();
    SceneObject& b = e.create("B");
    moveTo(b, -1, 0);
    b.setLayer(5);
    b.add<BoxCollider>();
    b.add<CircleCollider>();
    SceneObject& c = e.create("C");
    c.add<CircleCollider>().isTrigger = true;
    PhysicsWorld& physics = e.physics();

    const std::vector<Collider*> found = physics.overlapCircle({0, 0}, 2);
    ASSERT_EQ(namesOf(found), (std::vector<std::string>{"A", "B", "B", "C"}));
    // B has two colliders in reach and is listed once for each, in the order they were added.
    EXPECT_EQ(found[1], b.get<BoxCollider>());
    EXPECT_EQ(found[2], b.get<CircleCollider>());

    // The inverted bit keeps every layer but 5, which drops both of B's colliders.
    EXPECT_EQ(namesOf(physics.overlapCircle({0, 0}, 2, ~layerBit(5))), (std::vector<std::string>{"A", "C"}));
    // The box size is the full width, so it reaches 0.4 each way. A and B begin 0.5 from the
    // centre and are missed.
    EXPECT_EQ(namesOf(physics.overlapBox({0, 0}, {0.8f, 0.8f}, 0)), std::vector<std::string>{"C"});
    // C is a trigger, so the same box now finds nothing.
    physics.setQueriesHitTriggers(false);
    EXPECT_EQ(namesOf(physics.overlapBox({0, 0}, {0.8f, 0.8f}, 0)), std::vector<std::string>{});
    // A thin box along y reaches A at (1, 0) only once it is turned a quarter.
    EXPECT_TRUE(physics.overlapBox({1, 1.2f}, {3, 0.2f}, 0).empty());
    // Flat, the box covers y from 1.1 to 1.3, above A's top at 0.5. Turned, it covers y from -0.3
    // to 2.7 and passes through A.
    EXPECT_EQ(namesOf(physics.overlapBox({1, 1.2f}, {3, 0.2f}, 90)), std::vector<std::string>{"A"});
}

TEST(Overlap, ATurnedBoxReachesFurtherWithItsCorners) {
    Engine e;
    wall(e, "Crate", 1);  // its near face at x = 0.5
    PhysicsWorld& physics = e.physics();
    // Unturned, the box ends at x = 0.4, short of the crate by 0.1.
    EXPECT_TRUE(physics.overlapBox({0, 0}, {0.8f, 0.8f}, 0).empty());
    EXPECT_EQ(physics.overlapBox({0, 0}, {0.8f, 0.8f}, 45).size(), 1u);  // a corner reaches 0.57
    // Here the bounds overlap but the turned box's edge passes above the crate's corner.
    EXPECT_TRUE(physics.overlapBox({0, 1}, {0.8f, 0.8f}, 45).empty());
}

// A box set up by scale, rotation, offset and size, with one world point it must cover and one it
// must not.
struct ShapeCase {
    const char* label;
    Vec2 scale;
    float rotation;
    Vec2 offset;
    Vec2 size;
    Vec2 inside;
    Vec2 outside;
};

class ColliderGeometry : public testing::TestWithParam<ShapeCase> {};

TEST_P(ColliderGeometry, FollowsScaleOffsetAndRotation) {
    const ShapeCase& c = GetParam();
    Engine e;
    SceneObject& o = e.create("Box");
    o.transform().setLocalScale({c.scale.x, c.scale.y, 1});
    o.transform().setLocalEulerAngles({0, 0, c.rotation});
    auto& box = o.add<BoxCollider>(c.size);
    box.offset = c.offset;
    // The offset was written after the collider had been added, so the world is brought up to date
    // before it is asked.
    e.physics().syncTransforms();
    // The tiny circle stands in for a point, and the margins of 0.05 in the cases are wider than
    // its radius.
    EXPECT_EQ(e.physics().overlapCircle(c.inside, 0.01f).size(), 1u);
    EXPECT_TRUE(e.physics().overlapCircle(c.outside, 0.01f).empty());
    EXPECT_TRUE(box.overlapPoint(c.inside));
}

// Scale applies to the offset as well as the size. In OffsetScalesToo the centre moves to 1 * 2 =
// 2 and the half width grows to 1, so the box spans 1 to 3: 2.95 is inside and 0.95 outside. A
// scale of -1 puts the offset box at x = -1.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColliderGeometry,
    testing::Values(ShapeCase{"Plain", {1, 1}, 0, {0, 0}, {1, 1}, {0.45f, 0}, {0.55f, 0}},
                    ShapeCase{"ScaledWide", {2, 1}, 0, {0, 0}, {1, 1}, {0.95f, 0}, {0, 0.55f}},
                    ShapeCase{"Offset", {1, 1}, 0, {1, 0}, {1, 1}, {1.45f, 0}, {0.45f, 0}},
                    ShapeCase{"OffsetScalesToo", {2, 2}, 0, {1, 0}, {1, 1}, {2.95f, 0}, {0.95f, 0}},
                    ShapeCase{"FlippedMirrorsTheOffset", {-1, 1}, 0, {1, 0}, {1, 1}, {-1, 0}, {1, 0}},
                    ShapeCase{"Turned", {1, 1}, 90, {0, 0}, {2, 0.2f}, {0, 0.95f}, {0.5f, 0}}),
    physics_test::caseLabel<ShapeCase>);

TEST(Overlap, AChildColliderMovesWithItsBodyAndQueriesSeeMovesAfterASync) {
    Engine e;
    SceneObject& enemy = e.create("Enemy");
    moveTo(enemy, 3, 0);
    enemy.transform().setLocalEulerAngles({0, 0, 90});
    enemy.add<Rigidbody>(BodyType::Kinematic);
    SceneObject& hitbox = e.create("Hitbox", &enemy);
    hitbox.transform().setLocalPosition({1, 0, 0});
    hitbox.add<BoxCollider>(Vec2{0.2f, 0.2f});
    PhysicsWorld& physics = e.physics();
    // The parent's quarter turn carries the child's local (1, 0) to (0, 1), and the parent's
    // position adds 3, giving (3, 1).
    EXPECT_EQ(physics.overlapCircle({3, 1}, 0.01f).size(), 1u);

    // Moving a transform does not move the collider in the physics world by itself. Queries answer
    // from the old place until a sync.
    moveTo(enemy, 0, 0);
    EXPECT_EQ(physics.overlapCircle({3, 1}, 0.01f).size(), 1u) << "not synchronised yet";
    physics.syncTransforms();
    EXPECT_TRUE(physics.overlapCircle({3, 1}, 0.01f).empty());
    EXPECT_EQ(physics.overlapCircle({0, 1}, 0.01f).size(), 1u);
}

// Layer changes, new colliders and disabled ones show in queries at once, unlike the transform
// moves above, which wait for a sync.
TEST(Queries, SeeLayersAndCollidersAsTheyAreNowBetweenSteps) {
    Engine e;
    PhysicsWorld& physics = e.physics();
    SceneObject& crate = wall(e, "Crate", 0, 9);
    physics_test::frames(e, 2);
    // The crate is on layer 9, so this mask for layer 8 must miss it at first.
    const std::uint32_t walls = layerBit(8);
    EXPECT_TRUE(physics.overlapCircle({0, 0}, 0.1f, walls).empty());
    EXPECT_FALSE(physics.raycast({-2, 0}, {1, 0}, 5, walls));

    crate.setLayer(8);  // no step in between
    EXPECT_EQ(namesOf(physics.overlapCircle({0, 0}, 0.1f, walls)), std::vector<std::string>{"Crate"});
    EXPECT_EQ(physics.raycast({0, 0}, {1, 0}, 5, walls)->distance, 0) << "starts inside it";
    const auto hit = physics.raycast({-2, 0}, {1, 0}, 5, walls);
    ASSERT_TRUE(hit);
    EXPECT_FLOAT_EQ(hit->distance, 1.5f);

    // One added is there at once, nearer on the ray; one switched off is gone at once.
    const std::uint32_t wallsAndDefault = walls | layerBit(0);
    // Post is on the default layer, so the mask needs that bit too. Its face at x = -1.5 is 0.5
    // from the ray's start, before the crate's at 1.5.
    wall(e, "Post", -1);
    EXPECT_EQ(physics.raycast({-2, 0}, {1, 0}, 5, wallsAndDefault)->collider->object().name(), "Post");
    crate.get<BoxCollider>()->setEnabled(false);
    // The circle covers both places, so only the disabled collider explains why the crate is
    // missing.
    EXPECT_EQ(namesOf(physics.overlapCircle({0, 0}, 1.0f, wallsAndDefault)), std::vector<std::string>{"Post"});
}

}  // namespace
