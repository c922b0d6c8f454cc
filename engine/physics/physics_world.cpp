#include "engine/physics/physics_world.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <iterator>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigidbody.h"

namespace engine {

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kRadToDeg = 180.0f / 3.14159265358979323846f;
// Thinner shapes break Box2D's mass and polygon code; a scale tween from 0 passes through them.
constexpr float kMinExtent = 0.5f * b2_linearSlop;
// Query shapes may be thinner: they never get a mass.
constexpr float kMinQueryExtent = 1e-6f;
// Shapes this close count as touching.
constexpr float kTouchTolerance = 10.0f * b2_epsilon;
// The longest ray handed to Box2D; longer ones are cut.
constexpr float kMaxRayDistance = 1.0e4f;

b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }
Vec2 toVec2(const b2Vec2& v) { return {v.x, v.y}; }

Collider* colliderOf(b2Fixture* f) { return reinterpret_cast<Collider*>(f->GetUserData().pointer); }

// Creation order: the object's id, then the component's own serial (its order on the object).
struct Key {
    std::uint64_t object = 0;
    std::uint64_t serial = 0;
    auto operator<=>(const Key&) const = default;
};

// A collider's shape in world space. Every polygon here is a box made by SetAsBox, so
// circles and boxes are all there is, and their overlap has a closed form: no GJK, and
// no polygon skin (Box2D pads polygons by b2_polygonRadius; queries and triggers use the
// exact shapes).
struct WorldShape {
    bool circle = false;
    b2Vec2 centre;
    b2Vec2 axisX, axisY;  // a box's unit axes
    float halfX = 0, halfY = 0, radius = 0;
};

WorldShape worldShapeOf(const b2Shape& shape, const b2Transform& xf) {
    WorldShape w;
    if (shape.GetType() == b2Shape::e_circle) {
        const auto& circle = static_cast<const b2CircleShape&>(shape);
        w.circle = true;
        w.centre = b2Mul(xf, circle.m_p);
        w.radius = circle.m_radius;
        return w;
    }
    // SetAsBox lays out the corners from (-hx, -hy) counter-clockwise and the normals -y, +x, +y, -x.
    const auto& box = static_cast<const b2PolygonShape&>(shape);
    const b2Vec2 ax = box.m_normals[1], ay = box.m_normals[2];
    w.centre = b2Mul(xf, box.m_centroid);
    w.axisX = b2Mul(xf.q, ax);
    w.axisY = b2Mul(xf.q, ay);
    w.halfX = b2Dot(box.m_vertices[1] - box.m_centroid, ax);
    w.halfY = b2Dot(box.m_vertices[2] - box.m_centroid, ay);
    return w;
}

b2AABB boundsOf(const WorldShape& w) {
    const float ex = w.circle ? w.radius : w.halfX * std::fabs(w.axisX.x) + w.halfY * std::fabs(w.axisY.x);
    const float ey = w.circle ? w.radius : w.halfX * std::fabs(w.axisX.y) + w.halfY * std::fabs(w.axisY.y);
    b2AABB box;
    box.lowerBound = w.centre - b2Vec2(ex, ey);
    box.upperBound = w.centre + b2Vec2(ex, ey);
    return box;
}

/// How far a box reaches along a unit axis from its centre.
float reachAlong(const WorldShape& box, const b2Vec2& axis) {
    return box.halfX * std::fabs(b2Dot(box.axisX, axis)) + box.halfY * std::fabs(b2Dot(box.axisY, axis));
}

bool circleTouchesBox(const WorldShape& circle, const WorldShape& box) {
    const b2Vec2 d = circle.centre - box.centre;
    const float x = b2Dot(d, box.axisX), y = b2Dot(d, box.axisY);
    const float outX = std::fabs(x) - box.halfX, outY = std::fabs(y) - box.halfY;
    const float gapX = outX > 0 ? outX : 0, gapY = outY > 0 ? outY : 0;
    const float reach = circle.radius + kTouchTolerance;
    return gapX * gapX + gapY * gapY <= reach * reach;
}

/// Touching counts as overlapping.
bool shapesTouch(const WorldShape& a, const WorldShape& b) {
    if (a.circle && b.circle) {
        const float reach = a.radius + b.radius + kTouchTolerance;
        return b2DistanceSquared(a.centre, b.centre) <= reach * reach;
    }
    if (a.circle) return circleTouchesBox(a, b);
    if (b.circle) return circleTouchesBox(b, a);
    // Two boxes touch unless one of their four axes separates them.
    const b2Vec2 d = b.centre - a.centre;
    for (const b2Vec2& axis : {a.axisX, a.axisY, b.axisX, b.axisY})
        if (std::fabs(b2Dot(d, axis)) > reachAlong(a, axis) + reachAlong(b, axis) + kTouchTolerance) return false;
    return true;
}

WorldShape worldShapeOf(const b2Fixture& f) { return worldShapeOf(*f.GetShape(), f.GetBody()->GetTransform()); }

b2BodyType toB2(BodyType type) {
    switch (type) {
        case BodyType::Static:
            return b2_staticBody;
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Dynamic:
            return b2_dynamicBody;
    }
    return b2_dynamicBody;
}

void checkLayer(int layer) {
    if (layer < 0 || layer > 31) throw std::out_of_range("layer " + std::to_string(layer) + " is outside 0–31");
}

}  // namespace

struct PhysicsWorld::Impl {
    // ---- Box2D hooks. None of them runs game code.
    struct Filter : b2ContactFilter {
        Impl* impl = nullptr;
        bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override {
            // Triggers are found after the step by the engine itself; Box2D only handles solid contacts.
            if (fa->IsSensor() || fb->IsSensor()) return false;
            const Collider* a = colliderOf(fa);
            const Collider* b = colliderOf(fb);
            return a && b && impl->layersCollide(a->layer_, b->layer_);
        }
    };
    struct Listener : b2ContactListener {
        Impl* impl = nullptr;
        void BeginContact(b2Contact* contact) override { impl->recordContact(*contact); }
    };
    struct Goodbye : b2DestructionListener {
        // Bodies are emptied before they go, so these are only a safety net against dangling handles.
        void SayGoodbye(b2Joint* joint) override {
            if (auto* h = reinterpret_cast<HingeJoint*>(joint->GetUserData().pointer)) h->joint_ = nullptr;
        }
        void SayGoodbye(b2Fixture* fixture) override {
            if (Collider* c = colliderOf(fixture)) c->fixture_ = nullptr;
        }
    };

    struct ContactRecord {
        Collider* a;
        Collider* b;
        std::size_t order;                         // Box2D's report order, to break ties
        Vec2 point, normal, velocityA, velocityB;  // normal from a to b
    };
    // What the trigger pass last saw of a collider. A pair whose colliders both look the same
    // as a step ago overlaps as it did then, so only pairs with a changed collider are tested.
    struct TriggerSlot {
        Collider* collider = nullptr;
        Key key;  // the collider's creation order
        const Rigidbody* body = nullptr;
        b2Transform xf{b2Vec2(0, 0), b2Rot(0)};  // its b2Body's pose
        WorldShape shape;
        b2AABB box{};
        int layer = 0;
        bool present = false;  // has a fixture
        bool sensor = false;
        bool moves = false;
        bool changed = false;  // this step
    };
    struct Pair {
        Collider* a;  // the earlier in creation order
        Collider* b;
        Key ka, kb;
        bool entered;  // its enter has been (or is being) delivered
        std::size_t slotA = 0, slotB = 0;  // their trigger records, to skip a look at each collider
    };
    enum class EventKind { Collision, TriggerExit, TriggerEnter };
    struct Event {
        EventKind kind;
        Ref<Collider> a, b;
        Ref<SceneObject> bodyObjectA, bodyObjectB;  // the objects holding their Rigidbodies
        Key ka, kb;
        Vec2 point, normal, velocityA, velocityB;
    };

    explicit Impl(PhysicsWorld& physics) : owner(physics), engine(physics.engine_) {
        filter.impl = this;
        listener.impl = this;
        world.SetContactFilter(&filter);
        world.SetContactListener(&listener);
        world.SetDestructionListener(&goodbye);
        b2BodyDef groundDef;
        ground = world.CreateBody(&groundDef);
        layerMasks.fill(kAllLayers);
        colliders.reserve(256);
        bodies.reserve(128);
        pairs.reserve(256);
        foundPairs.reserve(256);
        newPairs.reserve(128);
        events.reserve(256);
        contacts.reserve(64);
        rayHits.reserve(16);
    }

    PhysicsWorld& owner;
    Engine& engine;
    Filter filter;
    Listener listener;
    Goodbye goodbye;
    b2World world{b2Vec2(0, 0)};  // declared after the hooks it calls, so it is destroyed before them
    b2Body* ground = nullptr;     // what joints without a connected body hang on
    std::array<std::uint32_t, 32> layerMasks{};
    std::vector<Collider*> colliders;  // in creation order
    std::vector<Rigidbody*> bodies;    // in creation order
    std::vector<HingeJoint*> hinges;   // in creation order
    // Which object holds a body in the world; looked up only by identity, never iterated.
    std::unordered_map<const SceneObject*, Rigidbody*> bodyOwners;
    std::vector<ContactRecord> contacts;  // solid contacts begun during the step
    std::vector<Pair> pairs;              // overlapping trigger pairs, sorted by keys
    std::vector<Pair> foundPairs;         // this step's pairs, before they replace pairs
    std::vector<Pair> keptPairs;          // last step's pairs between colliders that stayed put
    std::vector<Pair> freshPairs;         // pairs of the colliders that changed, as found this step
    std::vector<TriggerSlot> slots;       // by Collider::triggerSlot_
    std::vector<std::size_t> freeSlots;
    std::vector<std::size_t> changedSlots;
    std::array<std::vector<std::size_t>, 32> slotsByLayer;    // every collider in the world
    std::array<std::vector<std::size_t>, 32> sensorsByLayer;  // its triggers only
    bool everyPairStale = true;
    // The queries' own copy of every fixture's world shape, by layer as it was then. Box2D's
    // tree holds the whole crowd in one heap, so a short wall probe from its middle would
    // visit every enemy; a query here looks at the layers of its mask alone.
    struct QueryShape {
        Collider* collider;
        WorldShape shape;
        b2AABB box;
    };
    mutable std::vector<QueryShape> queryShapes;                        // colliders' creation order
    mutable std::array<std::vector<std::uint32_t>, 32> queryShapesByLayer;  // indexes into queryShapes
    mutable bool queryShapesStale = true;  // a fixture was made, moved or removed since
    mutable std::uint64_t queryLayersAt = ~std::uint64_t{0};  // SceneObject::layerChanges() then           // the layer matrix changed: weigh every pair again
    std::vector<std::size_t> newPairs;
    std::vector<Event> events;
    std::vector<RaycastHit> rayHits;
    bool draining = false;

    // ---------------------------------------------------------------- helpers

    template <class T>
    static Key keyOf(const T& item) {
        return {item.objectId_, item.serial_};
    }

    template <class T>
    static void insertInOrder(std::vector<T*>& list, T& item) {
        const Key key = keyOf(item);
        const auto at =
            std::lower_bound(list.begin(), list.end(), key, [](const T* x, const Key& k) { return keyOf(*x) < k; });
        list.insert(at, &item);
    }

    template <class T>
    static void removeFrom(std::vector<T*>& list, T& item) {
        const auto at = std::find(list.begin(), list.end(), &item);
        if (at != list.end()) list.erase(at);
    }

    std::size_t takeSlot(Collider& c) {
        std::size_t slot = slots.size();
        if (freeSlots.empty()) {
            slots.emplace_back();
        } else {
            slot = freeSlots.back();
            freeSlots.pop_back();
        }
        slots[slot] = TriggerSlot{};
        slots[slot].collider = &c;
        slots[slot].key = keyOf(c);
        return slot;
    }

    bool layersCollide(int a, int b) const { return ((layerMasks[static_cast<std::size_t>(a)] >> b) & 1u) != 0; }

    /// Queries read the layer and trigger flag as they are now; shapes as of the last sync.
    bool accepts(const Collider& c, std::uint32_t mask) const {
        if (!c.fixture_ || (mask & layerBit(c.object().layer())) == 0) return false;
        return owner.queriesHitTriggers_ || !c.isTrigger;
    }

    static bool moves(const Collider& c) { return c.body_ && c.body_->type_ != BodyType::Static; }

    static Ref<SceneObject> bodyObjectOf(const Collider& c) {
        return c.body_ ? Ref<SceneObject>(&c.body_->object()) : Ref<SceneObject>();
    }

    /// The nearest Rigidbody in the world on the object or a parent.
    Rigidbody* owningBody(const SceneObject& object) const {
        if (bodyOwners.empty()) return nullptr;
        for (const SceneObject* o = &object; o; o = o->parent())
            if (const auto it = bodyOwners.find(o); it != bodyOwners.end()) return it->second;
        return nullptr;
    }

    // ---------------------------------------------------------------- colliders

    /// The collider's shape and its place in its body's frame (the body object's pose, unscaled).
    static Collider::ShapeInputs inputsOf(const Collider& c, const Rigidbody* rb) {
        Collider::ShapeInputs in;
        in.desc = c.shapeDesc();
        in.offset = c.offset;
        in.trigger = c.isTrigger;
        const SceneObject& object = c.object();
        if (!rb || &rb->object() == &object) {
            const Vec3 s = object.transform().lossyScale();
            in.m00 = s.x;
            in.m11 = s.y;
            return in;
        }
        // A collider below its body: chain the local transforms up to the body's object.
        Affine m;
        for (const SceneObject* o = &object; o && o != &rb->object(); o = o->parent())
            m = o->transform().localMatrix() * m;
        const Vec3 s = rb->object().transform().lossyScale();
        in.m00 = s.x * m.m[0][0];
        in.m01 = s.x * m.m[0][1];
        in.m10 = s.y * m.m[1][0];
        in.m11 = s.y * m.m[1][1];
        in.tx = s.x * m.t.x;
        in.ty = s.y * m.t.y;
        return in;
    }

    void buildFixture(Collider& c, b2Body& body, const Collider::ShapeInputs& in) {
        const b2Vec2 centre(in.m00 * in.offset.x + in.m01 * in.offset.y + in.tx,
                            in.m10 * in.offset.x + in.m11 * in.offset.y + in.ty);
        const float axisX = std::hypot(in.m00, in.m10);
        const float axisY = std::hypot(in.m01, in.m11);
        b2FixtureDef def;
        def.friction = c.friction;
        def.restitution = c.bounciness;
        def.isSensor = in.trigger;
        def.density = in.trigger ? 0.0f : 1.0f;  // triggers carry no mass
        def.userData.pointer = reinterpret_cast<std::uintptr_t>(&c);
        c.layer_ = c.object().layer();
        c.appliedFriction_ = c.friction;
        c.appliedBounciness_ = c.bounciness;
        if (in.desc.circle) {
            b2CircleShape shape;
            shape.m_p = centre;
            shape.m_radius = std::max(kMinExtent, std::fabs(in.desc.radius) * std::max(axisX, axisY));
            def.shape = &shape;
            c.fixture_ = body.CreateFixture(&def);
        } else {
            // A box is symmetric under half turns and mirroring, so the x axis alone fixes its angle.
            b2PolygonShape shape;
            const float hx = std::max(kMinExtent, std::fabs(in.desc.size.x) * axisX * 0.5f);
            const float hy = std::max(kMinExtent, std::fabs(in.desc.size.y) * axisY * 0.5f);
            const float angle = axisX > 0 ? std::atan2(in.m10, in.m00) : 0.0f;
            shape.SetAsBox(hx, hy, centre, angle);
            def.shape = &shape;
            c.fixture_ = body.CreateFixture(&def);
        }
        c.inputs_ = in;
        c.reshaped_ = true;
        queryShapesStale = true;
    }

    void removeFixture(Collider& c) {
        if (!c.fixture_) return;
        c.fixture_->GetBody()->DestroyFixture(c.fixture_);
        c.fixture_ = nullptr;
        queryShapesStale = true;
    }

    /// A static collider's own body follows its transform.
    void followTransform(Collider& c) {
        const Transform& t = c.object().transform();
        const Vec3 p = t.position();
        const float r = t.rotationZ();
        if (p.x == c.staticPosition_.x && p.y == c.staticPosition_.y && r == c.staticRotation_) return;
        c.staticPosition_ = {p.x, p.y};
        c.staticRotation_ = r;
        c.ownBody_->SetTransform(b2Vec2(p.x, p.y), r * kDegToRad);
        queryShapesStale = true;
    }

    /// Brings a collider's fixture in line with its component, object and body.
    void syncCollider(Collider& c) {
        Rigidbody* rb = owningBody(c.object());
        const Collider::ShapeInputs in = inputsOf(c, rb);
        if (c.fixture_ && rb == c.body_ && in == c.inputs_) {
            if (!rb) followTransform(c);
            if (const int layer = c.object().layer(); layer != c.layer_) {
                c.layer_ = layer;
                c.fixture_->Refilter();
            }
            if (c.friction != c.appliedFriction_) {
                c.appliedFriction_ = c.friction;
                c.fixture_->SetFriction(c.friction);
            }
            if (c.bounciness != c.appliedBounciness_) {
                c.appliedBounciness_ = c.bounciness;
                c.fixture_->SetRestitution(c.bounciness);
            }
            return;
        }
        Rigidbody* previous = c.body_;
        removeFixture(c);
        b2Body* target = nullptr;
        if (rb) {
            if (c.ownBody_) {
                world.DestroyBody(c.ownBody_);
                c.ownBody_ = nullptr;
            }
            target = rb->body_;
        } else if (c.ownBody_) {
            followTransform(c);
            target = c.ownBody_;
        } else {
            const Transform& t = c.object().transform();
            const Vec3 p = t.position();
            c.staticPosition_ = {p.x, p.y};
            c.staticRotation_ = t.rotationZ();
            b2BodyDef def;
            def.position.Set(p.x, p.y);
            def.angle = c.staticRotation_ * kDegToRad;
            c.ownBody_ = world.CreateBody(&def);
            target = c.ownBody_;
        }
        c.body_ = rb;
        buildFixture(c, *target, in);
        if (previous && previous != rb) previous->applyMass();
        if (rb) rb->applyMass();
    }

    void addCollider(Collider& c) {
        c.world_ = &owner;
        c.objectId_ = c.object().id();
        c.triggerSlot_ = takeSlot(c);
        insertInOrder(colliders, c);
        syncCollider(c);
    }

    void removeCollider(Collider& c, bool notify) {
        if (notify) {
            // The exits go out after the collider has left the world, so their hooks cannot find it again.
            for (const Pair& p : pairs)
                if ((p.a == &c || p.b == &c) && p.entered) queueTrigger(EventKind::TriggerExit, p);
        }
        std::erase_if(pairs, [&](const Pair& p) { return p.a == &c || p.b == &c; });
        removeFixture(c);
        if (c.ownBody_) {
            world.DestroyBody(c.ownBody_);
            c.ownBody_ = nullptr;
        }
        Rigidbody* previous = c.body_;
        c.body_ = nullptr;
        if (notify && previous) previous->applyMass();
        removeFrom(colliders, c);
        freeSlots.push_back(c.triggerSlot_);
        slots[c.triggerSlot_] = TriggerSlot{};
        c.world_ = nullptr;
        if (notify) drain();
    }

    // ---------------------------------------------------------------- bodies

    void addBody(Rigidbody& rb) {
        rb.world_ = &owner;
        rb.objectId_ = rb.object().id();
        const Transform& t = rb.transform();
        const Vec3 p = t.position();
        const float r = t.rotationZ();
        b2BodyDef def;
        def.type = toB2(rb.type_);
        def.position.Set(p.x, p.y);
        def.angle = r * kDegToRad;
        def.linearVelocity = toB2(rb.velocity_);
        def.angularVelocity = rb.angularVelocity_ * kDegToRad;
        def.linearDamping = rb.linearDrag_;
        def.angularDamping = rb.angularDrag_;
        def.gravityScale = rb.gravityScale_;
        def.fixedRotation = rb.fixedRotation_;
        rb.body_ = world.CreateBody(&def);
        rb.syncedPosition_ = {p.x, p.y};
        rb.syncedRotation_ = r;
        insertInOrder(bodies, rb);
        bodyOwners.try_emplace(&rb.object(), &rb);
        // Colliders on the object or below it now move with this body.
        for (Collider* c : colliders)
            if (owningBody(c->object()) != c->body_) syncCollider(*c);
        rb.applyMass();
    }

    void removeBody(Rigidbody& rb, bool rehome) {
        if (const auto it = bodyOwners.find(&rb.object()); it != bodyOwners.end() && it->second == &rb) {
            bodyOwners.erase(it);
            for (Rigidbody* other : bodies)
                if (other != &rb && &other->object() == &rb.object()) {
                    bodyOwners.emplace(&other->object(), other);
                    break;
                }
        }
        for (Collider* c : colliders) {
            if (c->body_ != &rb) continue;
            if (rehome) {
                syncCollider(*c);  // onto a body further up, or back into the static world
            } else {
                removeFixture(*c);
                c->body_ = nullptr;
            }
        }
        world.DestroyBody(rb.body_);  // hinges on it let go through the destruction listener
        rb.body_ = nullptr;
        rb.world_ = nullptr;
        rb.velocity_ = {};
        rb.angularVelocity_ = 0;
        rb.hasMoveTarget_ = false;
        rb.moving_ = false;
        removeFrom(bodies, rb);
    }

    void syncBody(Rigidbody& rb, bool wakeKinematic) {
        const Transform& t = rb.transform();
        const Vec3 p = t.position();
        const float r = t.rotationZ();
        if (p.x == rb.syncedPosition_.x && p.y == rb.syncedPosition_.y && r == rb.syncedRotation_) return;
        // Game code moved the object: the body goes where it was put, keeping its velocity.
        rb.syncedPosition_ = {p.x, p.y};
        rb.syncedRotation_ = r;
        rb.body_->SetTransform(b2Vec2(p.x, p.y), r * kDegToRad);
        queryShapesStale = true;
        // A moved kinematic body only needs to be awake to reach sleeping dynamic ones; Box2D
        // solves every awake body as an island of its own, so with none around it may sleep.
        if (rb.type_ == BodyType::Dynamic || (rb.type_ == BodyType::Kinematic && wakeKinematic))
            rb.body_->SetAwake(true);
    }

    void prepareMoves(float dt) {
        for (Rigidbody* rb : bodies) {
            if (!rb->hasMoveTarget_) continue;
            rb->hasMoveTarget_ = false;
            // Sweep there within one step, then give the body back its own velocity.
            rb->velocityBeforeMove_ = toVec2(rb->body_->GetLinearVelocity());
            const b2Vec2 delta = toB2(rb->moveTarget_) - rb->body_->GetPosition();
            rb->body_->SetLinearVelocity((1.0f / dt) * delta);
            rb->body_->SetAwake(true);
            rb->moving_ = true;
        }
        for (Rigidbody* rb : bodies) {
            const b2Vec2& p = rb->body_->GetPosition();
            rb->stepStartX_ = p.x;
            rb->stepStartY_ = p.y;
            rb->stepStartAngle_ = rb->body_->GetAngle();
        }
    }

    void writeBack() {
        for (Rigidbody* rb : bodies) {
            if (rb->type_ == BodyType::Static) continue;
            b2Body& body = *rb->body_;
            if (rb->moving_) {
                body.SetLinearVelocity(toB2(rb->velocityBeforeMove_));
                rb->moving_ = false;
            }
            const b2Vec2 p = body.GetPosition();
            const float angle = body.GetAngle();
            const bool moved = p.x != rb->stepStartX_ || p.y != rb->stepStartY_;
            const bool turned = angle != rb->stepStartAngle_;
            if (!moved && !turned) continue;
            Transform& t = rb->transform();
            if (moved) t.setPosition({p.x, p.y, t.position().z});
            if (turned) t.setRotationZ(angle * kRadToDeg);
            // Read back what the transform holds, so the next step sees no change by game code.
            const Vec3 now = t.position();
            rb->syncedPosition_ = {now.x, now.y};
            rb->syncedRotation_ = t.rotationZ();
        }
    }

    // ---------------------------------------------------------------- hinges

    void destroyJoint(HingeJoint& h) {
        if (!h.joint_) return;
        world.DestroyJoint(h.joint_);
        h.joint_ = nullptr;
    }

    void syncHinge(HingeJoint& h) {
        Rigidbody* own = h.object().get<Rigidbody>();
        Rigidbody* connected = h.connectedBody.get();
        const bool ready = own && own->body_ && own != connected && (!connected || connected->body_);
        if (h.joint_ &&
            (!ready || h.builtBody_.get() != own || h.builtConnected_.get() != connected || h.builtAnchor_ != h.anchor))
            destroyJoint(h);
        if (!ready) return;
        const float speed = h.motorSpeed * kDegToRad;
        if (!h.joint_) {
            const Vec3 pivot = h.transform().transformPoint({h.anchor.x, h.anchor.y, 0});
            b2RevoluteJointDef def;
            // This body is B, so a positive motor speed turns it counter-clockwise against the other.
            def.Initialize(connected ? connected->body_ : ground, own->body_, b2Vec2(pivot.x, pivot.y));
            def.enableMotor = h.useMotor;
            def.motorSpeed = speed;
            def.maxMotorTorque = h.maxMotorTorque;
            def.userData.pointer = reinterpret_cast<std::uintptr_t>(&h);
            h.joint_ = static_cast<b2RevoluteJoint*>(world.CreateJoint(&def));
            h.builtBody_ = own;
            h.builtConnected_ = connected;
            h.builtAnchor_ = h.anchor;
            return;
        }
        h.joint_->EnableMotor(h.useMotor);  // each setter wakes the bodies only on a change
        h.joint_->SetMotorSpeed(speed);
        h.joint_->SetMaxMotorTorque(h.maxMotorTorque);
    }

    // ---------------------------------------------------------------- step

    void syncAll() {
        bool anyDynamic = false;
        for (const Rigidbody* rb : bodies) anyDynamic = anyDynamic || rb->type_ == BodyType::Dynamic;
        for (Rigidbody* rb : bodies) syncBody(*rb, anyDynamic);
        for (Collider* c : colliders) syncCollider(*c);
        for (HingeJoint* h : hinges) syncHinge(*h);
    }

    void recordContact(b2Contact& contact) {
        Collider* a = colliderOf(contact.GetFixtureA());
        Collider* b = colliderOf(contact.GetFixtureB());
        if (!a || !b) return;
        b2WorldManifold manifold;
        contact.GetWorldManifold(&manifold);
        const int count = contact.GetManifold()->pointCount;
        b2Vec2 point(0, 0);
        for (int i = 0; i < count; ++i) point += manifold.points[i];
        if (count > 0) point *= 1.0f / static_cast<float>(count);
        b2Body* bodyA = contact.GetFixtureA()->GetBody();
        b2Body* bodyB = contact.GetFixtureB()->GetBody();
        ContactRecord r{a,
                        b,
                        contacts.size(),
                        toVec2(point),
                        toVec2(manifold.normal),
                        toVec2(bodyA->GetLinearVelocityFromWorldPoint(point)),
                        toVec2(bodyB->GetLinearVelocityFromWorldPoint(point))};
        if (keyOf(*b) < keyOf(*a)) {
            std::swap(r.a, r.b);
            std::swap(r.velocityA, r.velocityB);
            r.normal = -r.normal;
        }
        contacts.push_back(r);
    }

    void queueCollisions() {
        std::sort(contacts.begin(), contacts.end(), [](const ContactRecord& x, const ContactRecord& y) {
            const Key xa = keyOf(*x.a), ya = keyOf(*y.a);
            if (xa != ya) return xa < ya;
            const Key xb = keyOf(*x.b), yb = keyOf(*y.b);
            if (xb != yb) return xb < yb;
            return x.order < y.order;
        });
        for (const ContactRecord& r : contacts) {
            Event& e = events.emplace_back();
            e.kind = EventKind::Collision;
            e.a = r.a;
            e.b = r.b;
            e.bodyObjectA = bodyObjectOf(*r.a);
            e.bodyObjectB = bodyObjectOf(*r.b);
            e.ka = keyOf(*r.a);
            e.kb = keyOf(*r.b);
            e.point = r.point;
            e.normal = r.normal;
            e.velocityA = r.velocityA;
            e.velocityB = r.velocityB;
        }
        contacts.clear();
    }

    static bool pairLess(const Pair& x, const Pair& y) {
        if (x.ka.object != y.ka.object) return x.ka.object < y.ka.object;
        if (x.ka.serial != y.ka.serial) return x.ka.serial < y.ka.serial;
        if (x.kb.object != y.kb.object) return x.kb.object < y.kb.object;
        return x.kb.serial < y.kb.serial;
    }

    static bool samePose(const b2Transform& x, const b2Transform& y) {
        return x.p.x == y.p.x && x.p.y == y.p.y && x.q.s == y.q.s && x.q.c == y.q.c;
    }

    // Boxes closer than this are handed to the exact test; it alone decides, so the margin only
    // has to be wider than the touch tolerance can reach past a bounding box.
    static constexpr float kBoundsMargin = 1.0e-3f;

    static bool boundsMeet(const b2AABB& x, const b2AABB& y) {
        return x.lowerBound.x <= y.upperBound.x + kBoundsMargin && y.lowerBound.x <= x.upperBound.x + kBoundsMargin &&
               x.lowerBound.y <= y.upperBound.y + kBoundsMargin && y.lowerBound.y <= x.upperBound.y + kBoundsMargin;
    }

    /// Brings every collider's trigger record up to date and lists those that changed.
    void refreshSlots() {
        changedSlots.clear();
        for (auto& list : slotsByLayer) list.clear();
        for (auto& list : sensorsByLayer) list.clear();
        const bool all = everyPairStale;
        everyPairStale = false;
        for (Collider* c : colliders) {
            TriggerSlot& t = slots[c->triggerSlot_];
            const bool reshaped = c->reshaped_;
            c->reshaped_ = false;
            if (!c->fixture_) {
                t.changed = t.present;
                t.present = false;
                if (t.changed) changedSlots.push_back(c->triggerSlot_);
                continue;
            }
            const b2Transform& xf = c->fixture_->GetBody()->GetTransform();
            const int layer = c->object().layer();
            const bool sensor = c->fixture_->IsSensor();
            const bool moving = moves(*c);
            t.changed = all || reshaped || !t.present || !samePose(xf, t.xf) || layer != t.layer ||
                        sensor != t.sensor || moving != t.moves || c->body_ != t.body;
            if (t.changed) {
                t.present = true;
                t.body = c->body_;
                t.xf = xf;
                t.layer = layer;
                t.sensor = sensor;
                t.moves = moving;
                t.shape = worldShapeOf(*c->fixture_);
                t.box = boundsOf(t.shape);
                changedSlots.push_back(c->triggerSlot_);
            }
            const auto l = static_cast<std::size_t>(layer);
            slotsByLayer[l].push_back(c->triggerSlot_);
            if (sensor) sensorsByLayer[l].push_back(c->triggerSlot_);
        }
    }

    /// Whether two present colliders make a trigger pair now; their layers already meet.
    static bool pairTouches(const TriggerSlot& x, const TriggerSlot& y) {
        if (x.body && x.body == y.body) return false;  // parts of one body
        if (!x.moves && !y.moves) return false;         // the static world never triggers itself
        return boundsMeet(x.box, y.box) && shapesTouch(x.shape, y.shape);
    }

    void findTriggerPairs() {
        refreshSlots();
        foundPairs.clear();
        if (changedSlots.empty()) {
            foundPairs = pairs;
        } else {
            // Pairs between unchanged colliders stand as they were.
            keptPairs.clear();
            for (const Pair& p : pairs)
                if (!slots[p.slotA].changed && !slots[p.slotB].changed) keptPairs.push_back(p);
            // A changed trigger meets every collider on a layer it meets; a changed solid collider
            // only the triggers there. A pair of two changed ones is taken from its earlier side.
            freshPairs.clear();
            for (const std::size_t ci : changedSlots) {
                const TriggerSlot& x = slots[ci];
                if (!x.present) continue;
                const Key kx = x.key;
                const std::uint32_t meets = layerMasks[static_cast<std::size_t>(x.layer)];
                const auto& byLayer = x.sensor ? slotsByLayer : sensorsByLayer;
                for (std::size_t l = 0; l < 32; ++l) {
                    if (((meets >> l) & 1u) == 0) continue;
                    for (const std::size_t oi : byLayer[l]) {
                        if (oi == ci) continue;
                        const TriggerSlot& y = slots[oi];
                        const Key ky = y.key;
                        if (y.changed && ky < kx) continue;
                        if (!pairTouches(x, y)) continue;
                        if (kx < ky)
                            freshPairs.push_back({x.collider, y.collider, kx, ky, false, ci, oi});
                        else
                            freshPairs.push_back({y.collider, x.collider, ky, kx, false, oi, ci});
                    }
                }
            }
            std::sort(freshPairs.begin(), freshPairs.end(), pairLess);
            std::merge(keptPairs.begin(), keptPairs.end(), freshPairs.begin(), freshPairs.end(),
                       std::back_inserter(foundPairs), pairLess);
        }
        // Merge against the last step's pairs: gone ones exit now, new ones enter after every exit.
        newPairs.clear();
        std::size_t i = 0, j = 0;
        while (i < pairs.size() || j < foundPairs.size()) {
            if (j == foundPairs.size() || (i < pairs.size() && pairLess(pairs[i], foundPairs[j]))) {
                queueTrigger(EventKind::TriggerExit, pairs[i]);
                ++i;
            } else if (i == pairs.size() || pairLess(foundPairs[j], pairs[i])) {
                newPairs.push_back(j);
                ++j;
            } else {
                foundPairs[j].entered = pairs[i].entered;
                if (!foundPairs[j].entered) newPairs.push_back(j);
                ++i;
                ++j;
            }
        }
        pairs.swap(foundPairs);
        for (const std::size_t n : newPairs) queueTrigger(EventKind::TriggerEnter, pairs[n]);
    }

    void queueTrigger(EventKind kind, const Pair& p) {
        Event& e = events.emplace_back();
        e.kind = kind;
        e.a = p.a;
        e.b = p.b;
        e.bodyObjectA = bodyObjectOf(*p.a);
        e.bodyObjectB = bodyObjectOf(*p.b);
        e.ka = p.ka;
        e.kb = p.kb;
    }

    Pair* findPair(const Key& ka, const Key& kb) {
        const Pair probe{nullptr, nullptr, ka, kb, false};
        const auto at = std::lower_bound(pairs.begin(), pairs.end(), probe, pairLess);
        return (at != pairs.end() && at->ka == ka && at->kb == kb) ? &*at : nullptr;
    }

    // ---------------------------------------------------------------- callbacks

    /// Delivers queued events until none is left. Hooks may queue more (a collider that
    /// leaves the world queues its exits); those join the end of this same pass.
    void drain() {
        if (draining) return;
        draining = true;
        struct Reset {
            Impl& impl;
            ~Reset() {
                impl.events.clear();
                impl.draining = false;
            }
        } reset{*this};
        for (std::size_t i = 0; i < events.size(); ++i) {
            const Event e = events[i];  // a copy: delivery may grow the queue
            deliver(e);
        }
    }

    void deliver(const Event& e) {
        switch (e.kind) {
            case EventKind::TriggerEnter: {
                // A pair that ended before its turn (a collider left the world) never enters.
                Pair* p = findPair(e.ka, e.kb);
                if (!p || p->entered) return;
                p->entered = true;
                sendTrigger(e.a, e.bodyObjectA, e.b, true);
                sendTrigger(e.b, e.bodyObjectB, e.a, true);
                return;
            }
            case EventKind::TriggerExit:
                sendTrigger(e.a, e.bodyObjectA, e.b, false);
                sendTrigger(e.b, e.bodyObjectB, e.a, false);
                return;
            case EventKind::Collision: {
                Collider* a = e.a.get();
                Collider* b = e.b.get();
                if (!a || !b || !a->world_ || !b->world_) return;
                const Collision toA{b, a, b->body_, e.point, -e.normal, e.velocityA - e.velocityB};
                const Collision toB{a, b, a->body_, e.point, e.normal, e.velocityB - e.velocityA};
                sendCollision(e.a, e.bodyObjectA, e.b, toA);
                sendCollision(e.b, e.bodyObjectB, e.a, toB);
                return;
            }
        }
    }

    void sendTrigger(const Ref<Collider>& self, const Ref<SceneObject>& bodyObject, const Ref<Collider>& other,
                     bool enter) {
        const char* hook = enter ? "onTriggerEnter" : "onTriggerExit";
        sendToSide(self, bodyObject, other, hook, [&](Component& c, Collider& o) {
            if (enter)
                c.onTriggerEnter(o);
            else
                c.onTriggerExit(o);
        });
    }

    void sendCollision(const Ref<Collider>& self, const Ref<SceneObject>& bodyObject, const Ref<Collider>& other,
                       const Collision& collision) {
        sendToSide(self, bodyObject, other, "onCollisionEnter",
                   [&](Component& c, Collider&) { c.onCollisionEnter(collision); });
    }

    template <class Call>
    void sendToSide(const Ref<Collider>& self, const Ref<SceneObject>& bodyObject, const Ref<Collider>& other,
                    const char* hook, const Call& call) {
        Collider* s = self.get();
        if (!s) return;
        const Ref<SceneObject> object(&s->object());
        sendToObject(object, other, hook, call);
        if (bodyObject && bodyObject.get() != object.get()) sendToObject(bodyObject, other, hook, call);
    }

    template <class Call>
    void sendToObject(const Ref<SceneObject>& target, const Ref<Collider>& other, const char* hook, const Call& call) {
        const SceneObject* o = target.get();
        if (!o) return;
        // Components added by a hook wait for the next event.
        const std::size_t count = o->components().size();
        for (std::size_t i = 0; i < count; ++i) {
            o = target.get();
            Collider* with = other.get();
            if (!o || !with || i >= o->components().size()) return;
            Component& c = *o->components()[i];
            if (!c.isActiveAndEnabled()) continue;
            engine.contain(c, hook, [&] { call(c, *with); });
        }
    }

    // ---------------------------------------------------------------- queries

    /// Brings the queries' shapes in line with the fixtures and the layers as they are now.
    void refreshQueryShapes() const {
        const std::uint64_t layerChanges = SceneObject::layerChanges();
        if (!queryShapesStale && queryLayersAt == layerChanges) return;
        queryShapes.clear();
        for (auto& list : queryShapesByLayer) list.clear();
        for (Collider* c : colliders) {
            if (!c->fixture_) continue;
            const WorldShape shape = worldShapeOf(*c->fixture_);
            queryShapesByLayer[static_cast<std::size_t>(c->object().layer())].push_back(
                static_cast<std::uint32_t>(queryShapes.size()));
            queryShapes.push_back({c, shape, boundsOf(shape)});
        }
        queryShapesStale = false;
        queryLayersAt = layerChanges;
    }

    /// Calls visit for every collider on the masked layers whose bounds meet box.
    template <class Visit>
    void forEachNear(const b2AABB& box, std::uint32_t mask, const Visit& visit) const {
        refreshQueryShapes();
        for (std::size_t l = 0; l < 32; ++l) {
            if (((mask >> l) & 1u) == 0) continue;
            for (const std::uint32_t i : queryShapesByLayer[l]) {
                const QueryShape& q = queryShapes[i];
                if (boundsMeet(q.box, box) && accepts(*q.collider, mask)) visit(q);
            }
        }
    }

    static bool hitLess(const RaycastHit& x, const RaycastHit& y) {
        if (x.distance != y.distance) return x.distance < y.distance;
        return keyOf(*x.collider) < keyOf(*y.collider);
    }

    /// Fills out with the ray's hits, nearest first; with all unset only the nearest are sure to be there.
    void castRay(Vec2 origin, Vec2 direction, float distance, std::uint32_t mask, bool all,
                 std::vector<RaycastHit>& out) const {
        out.clear();
        const Vec2 dir = direction.normalized();
        if (dir == Vec2{} || !(distance >= 0)) return;
        const float length = std::min(distance, kMaxRayDistance);
        if (owner.queriesStartInColliders_) {
            const b2Vec2 point = toB2(origin);
            b2AABB box;
            box.lowerBound = point;
            box.upperBound = point;
            forEachNear(box, mask, [&](const QueryShape& q) {
                if (q.collider->fixture_->TestPoint(point)) out.push_back({q.collider, origin, -dir, 0.0f, 0.0f});
            });
        }
        if (length > 0 && (all || out.empty())) {
            b2RayCastInput input;
            input.p1 = toB2(origin);
            input.p2 = toB2(origin + dir * length);
            input.maxFraction = 1.0f;
            b2AABB box;
            box.lowerBound = b2Min(input.p1, input.p2);
            box.upperBound = b2Max(input.p1, input.p2);
            forEachNear(box, mask, [&](const QueryShape& q) {
                b2RayCastOutput hit;
                if (!q.collider->fixture_->RayCast(&hit, input, 0)) return;
                const float fraction = hit.fraction;
                const b2Vec2 point = (1.0f - fraction) * input.p1 + fraction * input.p2;
                out.push_back({q.collider, toVec2(point), toVec2(hit.normal), fraction * length, fraction});
            });
        }
        std::sort(out.begin(), out.end(), hitLess);
        // One hit per collider: a ray that starts on a circle's rim can report it both ways.
        std::size_t kept = 0;
        for (std::size_t i = 0; i < out.size(); ++i) {
            bool seen = false;
            for (std::size_t k = 0; k < kept && !seen; ++k) seen = out[k].collider == out[i].collider;
            if (!seen) out[kept++] = out[i];
        }
        out.resize(kept);
    }

    void overlapShape(const b2Shape& shape, std::uint32_t mask, std::vector<Collider*>& out) const {
        out.clear();
        b2Transform identity;
        identity.SetIdentity();
        const WorldShape query = worldShapeOf(shape, identity);
        forEachNear(boundsOf(query), mask, [&](const QueryShape& q) {
            if (shapesTouch(query, q.shape)) out.push_back(q.collider);
        });
        std::sort(out.begin(), out.end(), [](const Collider* x, const Collider* y) { return keyOf(*x) < keyOf(*y); });
    }
};

// ---------------------------------------------------------------- PhysicsWorld

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine), impl_(std::make_unique<Impl>(*this)) {}

PhysicsWorld::~PhysicsWorld() {
    // Components normally leave before the world; any still here must not keep handles into it.
    for (Collider* c : impl_->colliders) {
        c->fixture_ = nullptr;
        c->ownBody_ = nullptr;
        c->body_ = nullptr;
        c->world_ = nullptr;
    }
    for (Rigidbody* rb : impl_->bodies) {
        rb->body_ = nullptr;
        rb->world_ = nullptr;
    }
    for (HingeJoint* h : impl_->hinges) {
        h->joint_ = nullptr;
        h->world_ = nullptr;
    }
}

std::uint64_t PhysicsWorld::nextSerial() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

void PhysicsWorld::step(float dt) {
    if (!(dt > 0)) return;
    Impl& w = *impl_;
    w.syncAll();
    w.prepareMoves(dt);
    stepping_ = true;
    w.world.Step(dt, kVelocityIterations, kPositionIterations);
    w.queryShapesStale = true;
    stepping_ = false;
    w.writeBack();
    w.queueCollisions();
    w.findTriggerPairs();
    w.drain();
}

void PhysicsWorld::syncTransforms() { impl_->syncAll(); }

Vec2 PhysicsWorld::gravity() const { return toVec2(impl_->world.GetGravity()); }

void PhysicsWorld::setGravity(Vec2 gravity) {
    impl_->world.SetGravity(toB2(gravity));
    // Sleeping bodies would not notice the change.
    for (Rigidbody* rb : impl_->bodies)
        if (rb->type_ == BodyType::Dynamic) rb->body_->SetAwake(true);
}

void PhysicsWorld::setLayerCollision(int layerA, int layerB, bool collide) {
    checkLayer(layerA);
    checkLayer(layerB);
    auto& masks = impl_->layerMasks;
    const auto a = static_cast<std::size_t>(layerA), b = static_cast<std::size_t>(layerB);
    if (collide) {
        masks[a] |= layerBit(layerB);
        masks[b] |= layerBit(layerA);
    } else {
        masks[a] &= ~layerBit(layerB);
        masks[b] &= ~layerBit(layerA);
    }
    // Contacts already made must be weighed again.
    for (Collider* c : impl_->colliders)
        if (c->fixture_) c->fixture_->Refilter();
    impl_->everyPairStale = true;
}

bool PhysicsWorld::layersCollide(int layerA, int layerB) const {
    checkLayer(layerA);
    checkLayer(layerB);
    return impl_->layersCollide(layerA, layerB);
}

std::optional<RaycastHit> PhysicsWorld::raycast(Vec2 origin, Vec2 direction, float distance,
                                                std::uint32_t layerMask) const {
    impl_->castRay(origin, direction, distance, layerMask, false, impl_->rayHits);
    if (impl_->rayHits.empty()) return std::nullopt;
    return impl_->rayHits.front();
}

std::vector<RaycastHit> PhysicsWorld::raycastAll(Vec2 origin, Vec2 direction, float distance,
                                                 std::uint32_t layerMask) const {
    std::vector<RaycastHit> out;
    raycastAll(origin, direction, distance, layerMask, out);
    return out;
}

std::size_t PhysicsWorld::raycastAll(Vec2 origin, Vec2 direction, float distance, std::uint32_t layerMask,
                                     std::vector<RaycastHit>& out) const {
    impl_->castRay(origin, direction, distance, layerMask, true, out);
    return out.size();
}

std::vector<Collider*> PhysicsWorld::overlapCircle(Vec2 centre, float radius, std::uint32_t layerMask) const {
    std::vector<Collider*> out;
    overlapCircle(centre, radius, layerMask, out);
    return out;
}

std::size_t PhysicsWorld::overlapCircle(Vec2 centre, float radius, std::uint32_t layerMask,
                                        std::vector<Collider*>& out) const {
    b2CircleShape shape;
    shape.m_p = toB2(centre);
    shape.m_radius = std::max(0.0f, radius);
    impl_->overlapShape(shape, layerMask, out);
    return out.size();
}

std::vector<Collider*> PhysicsWorld::overlapBox(Vec2 centre, Vec2 size, float angle, std::uint32_t layerMask) const {
    std::vector<Collider*> out;
    overlapBox(centre, size, angle, layerMask, out);
    return out;
}

std::size_t PhysicsWorld::overlapBox(Vec2 centre, Vec2 size, float angle, std::uint32_t layerMask,
                                     std::vector<Collider*>& out) const {
    b2PolygonShape shape;
    shape.SetAsBox(std::max(kMinQueryExtent, std::fabs(size.x) * 0.5f),
                   std::max(kMinQueryExtent, std::fabs(size.y) * 0.5f), toB2(centre), angle * kDegToRad);
    impl_->overlapShape(shape, layerMask, out);
    return out.size();
}

std::size_t PhysicsWorld::colliderCount() const { return impl_->colliders.size(); }

std::size_t PhysicsWorld::triggerPairCount() const { return impl_->pairs.size(); }

void PhysicsWorld::registerCollider(Collider& collider) {
    if (!collider.world_) impl_->addCollider(collider);
}

void PhysicsWorld::unregisterCollider(Collider& collider, bool notify) {
    if (collider.world_) impl_->removeCollider(collider, notify);
}

void PhysicsWorld::registerBody(Rigidbody& body) {
    if (!body.world_) impl_->addBody(body);
}

void PhysicsWorld::unregisterBody(Rigidbody& body, bool rehome) {
    if (body.world_) impl_->removeBody(body, rehome);
}

void PhysicsWorld::registerHinge(HingeJoint& hinge) {
    if (hinge.world_) return;
    hinge.world_ = this;
    hinge.objectId_ = hinge.object().id();
    Impl::insertInOrder(impl_->hinges, hinge);
    impl_->syncHinge(hinge);
}

void PhysicsWorld::unregisterHinge(HingeJoint& hinge) {
    if (!hinge.world_) return;
    impl_->destroyJoint(hinge);
    Impl::removeFrom(impl_->hinges, hinge);
    hinge.world_ = nullptr;
}

}  // namespace engine
