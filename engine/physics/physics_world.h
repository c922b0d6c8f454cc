#pragma once
// 2D physics on Box2D: colliders, bodies, queries, joints, trigger and collision callbacks.
//
// A fixed step (engine frame step 2, right after the fixed updates):
//   1. transforms into Box2D: static and kinematic bodies and static colliders follow their
//      transforms; a dynamic body whose transform game code moved is teleported; collider
//      fields (size, offset, trigger, layer) changed since the last step are applied;
//   2. the Box2D step; no game code runs inside it;
//   3. dynamic (and moving kinematic) bodies write position and z rotation back;
//   4. callbacks: collision enters, then trigger exits, then trigger enters, each in
//      creation order of the colliders.
//
// Triggers are found by the engine itself after the step, so a pair reports whatever its
// body types; only colliders whose pose, shape, layer, trigger flag or body changed since
// the last step are tested again, each against the layers it meets. A pair counts when
// one collider is a trigger, the two are on different bodies, at least one is on a
// kinematic or dynamic Rigidbody, and the layer matrix lets their layers meet. Each event goes to every active and enabled
// component of the collider's object, and of the object holding its Rigidbody when that is
// another one; a hook that throws is logged and the rest still run. Solid contacts come
// from Box2D (one side dynamic) and obey the same layer matrix.
//
// Queries look only at the layers of their mask, through world shapes the engine keeps by
// layer, so a wall probe never walks the crowd. They see shapes and places as of the last
// step (or syncTransforms), and each collider's layer and trigger flag as they are now.
// Their results are in a stable order: overlaps by object creation, then collider order
// on the object; ray hits by distance, ties in that same order. A ray that starts inside a
// collider hits it at distance 0 unless queriesStartInColliders is turned off. The
// pointers returned are good for the current frame only.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math_types.h"
#include "engine/physics/raycast_hit.h"

namespace engine {

class Collider;
class Engine;
class HingeJoint;
class Rigidbody;

/// Every layer.
inline constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;
/// The mask bit of one layer (0–31).
constexpr std::uint32_t layerBit(int layer) { return 1u << static_cast<unsigned>(layer); }

class PhysicsWorld {
public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// One fixed step: transforms into Box2D, the step, dynamic results back, then the
    /// trigger and collision callbacks of the step.
    void step(float dt);
    /// Carries transform and collider changes into Box2D now, for queries that must see
    /// objects moved since the last step.
    void syncTransforms();

    /// (0, 0) by default: rooms are seen from the side but the hero walks in both x and y.
    Vec2 gravity() const;
    void setGravity(Vec2 gravity);

    /// Whether colliders on the two layers touch and trigger each other. All pairs do by default.
    /// Layers outside 0–31 throw std::out_of_range.
    void setLayerCollision(int layerA, int layerB, bool collide);
    bool layersCollide(int layerA, int layerB) const;

    /// Whether queries report triggers (true by default).
    bool queriesHitTriggers() const { return queriesHitTriggers_; }
    void setQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }
    /// Whether a ray that starts inside a collider reports it (true by default).
    bool queriesStartInColliders() const { return queriesStartInColliders_; }
    void setQueriesStartInColliders(bool hit) { queriesStartInColliders_ = hit; }

    /// The nearest collider on the masked layers along the ray, if any.
    std::optional<RaycastHit> raycast(Vec2 origin, Vec2 direction, float distance,
                                      std::uint32_t layerMask = kAllLayers) const;
    /// Every collider along the ray, nearest first. The out form reuses the vector's storage.
    std::vector<RaycastHit> raycastAll(Vec2 origin, Vec2 direction, float distance,
                                       std::uint32_t layerMask = kAllLayers) const;
    std::size_t raycastAll(Vec2 origin, Vec2 direction, float distance, std::uint32_t layerMask,
                           std::vector<RaycastHit>& out) const;
    /// Every collider on the masked layers touching the circle.
    std::vector<Collider*> overlapCircle(Vec2 centre, float radius, std::uint32_t layerMask = kAllLayers) const;
    std::size_t overlapCircle(Vec2 centre, float radius, std::uint32_t layerMask, std::vector<Collider*>& out) const;
    /// Every collider on the masked layers touching the box (full size, turned by angle degrees).
    std::vector<Collider*> overlapBox(Vec2 centre, Vec2 size, float angle, std::uint32_t layerMask = kAllLayers) const;
    std::size_t overlapBox(Vec2 centre, Vec2 size, float angle, std::uint32_t layerMask,
                           std::vector<Collider*>& out) const;

    /// Colliders in the world.
    std::size_t colliderCount() const;
    /// Trigger pairs currently overlapping.
    std::size_t triggerPairCount() const;
    /// True only inside Box2D's step, where no game code runs.
    bool stepping() const { return stepping_; }

private:
    friend class Collider;
    friend class Rigidbody;
    friend class HingeJoint;
    struct Impl;

    static std::uint64_t nextSerial();

    void registerCollider(Collider& collider);
    void unregisterCollider(Collider& collider, bool notify);
    void registerBody(Rigidbody& body);
    void unregisterBody(Rigidbody& body, bool rehome);
    void registerHinge(HingeJoint& hinge);
    void unregisterHinge(HingeJoint& hinge);

    Engine& engine_;
    std::unique_ptr<Impl> impl_;
    bool queriesHitTriggers_ = true;
    bool queriesStartInColliders_ = true;
    bool stepping_ = false;
};

}  // namespace engine
