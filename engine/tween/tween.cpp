/*
 * Builds tweens and passes calls on a Tween handle to the manager that holds their records. Each
 * tweenFloat, tweenVec3 or tweenColor call wraps its typed getter and setter into a plan over four
 * floats, so the manager needs only one value type. make then reaches the manager through the
 * owner's engine and returns the handle that create gives. The Component overloads also put the
 * component into the plan as its guard. Handle methods look the record up by slot and generation
 * each time and keep no pointer to it.
 */
#include "engine/tween/tween.h"

#include <utility>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/tween/tween_manager.h"

namespace engine {

// ---------------------------------------------------------------- handle

bool Tween::active() const { return manager_ && manager_->find(slot_, generation_) != nullptr; }

// A default-made handle has no manager, so the call does nothing.
void Tween::kill() const {
    if (manager_) manager_->kill(slot_, generation_);
}

void Tween::complete() const {
    if (manager_) manager_->complete(slot_, generation_);
}

// A null from find means there is no live record, and the callback is dropped. The handle comes
// back either way, so a chain goes on. A second call replaces the first callback.
Tween Tween::onComplete(std::function<void()> callback) const {
    if (manager_)
        if (auto* r = manager_->find(slot_, generation_)) r->onComplete = std::move(callback);
    return *this;
}

Tween Tween::setEase(Ease ease) const {
    if (manager_)
        if (auto* r = manager_->find(slot_, generation_)) r->ease = ease;
    return *this;
}

Tween Tween::setDelay(float seconds) const {
    if (manager_)
        if (auto* r = manager_->find(slot_, generation_)) {
            // Zero or a negative time clears an earlier delay: both the time and the flag are
            // reset. 0.5 stores 0.5 and sets the flag.
            r->delay = seconds > 0 ? seconds : 0;
            r->delayed = seconds > 0;
        }
    return *this;
}

Tween Tween::setUnscaled(bool unscaled) const {
    if (manager_)
        if (auto* r = manager_->find(slot_, generation_)) r->unscaled = unscaled;
    return *this;
}

Tween Tween::setLoops(int count, bool yoyo) const {
    if (manager_)
        if (auto* r = manager_->find(slot_, generation_)) {
            // Any negative count becomes -1, for ever, and 0 is raised to 1: -3 gives -1, 0 gives
            // 1, 3 stays 3.
            r->loops = count < 0 ? -1 : (count == 0 ? 1 : count);
            r->yoyo = yoyo;
        }
    return *this;
}

// ---------------------------------------------------------------- generic tweens

namespace {

using Value = TweenManager::Value;

// Only the first of the four floats carries the value. The others are 0 in both the getter's
// result and the goal, so they have no distance to cover. An empty getter reads as 0 and an empty
// setter is skipped, since calling an empty std::function throws.
TweenManager::Plan floatPlan(SceneObject& owner, std::function<float()> getter, std::function<void(float)> setter,
                             float to, float duration, TweenKind kind) {
    TweenManager::Plan plan;
    plan.kind = kind;
    plan.owner = &owner;
    plan.getter = [get = std::move(getter)]() -> Value { return {get ? get() : 0.0f, 0, 0, 0}; };
    plan.setter = [set = std::move(setter)](const Value& v) {
        if (set) set(v[0]);
    };
    plan.to = {to, 0, 0, 0};
    plan.duration = duration;
    return plan;
}

TweenManager::Plan vec3Plan(SceneObject& owner, std::function<Vec3()> getter, std::function<void(Vec3)> setter,
                            Vec3 to, float duration, TweenKind kind) {
    TweenManager::Plan plan;
    plan.kind = kind;
    plan.owner = &owner;
    plan.getter = [get = std::move(getter)]() -> Value {
        const Vec3 v = get ? get() : Vec3{};
        return {v.x, v.y, v.z, 0};
    };
    plan.setter = [set = std::move(setter)](const Value& v) {
        if (set) set(Vec3{v[0], v[1], v[2]});
    };
    plan.to = {to.x, to.y, to.z, 0};
    plan.duration = duration;
    return plan;
}

// All four channels are used, so alpha moves to the goal's alpha along with the colour.
TweenManager::Plan colorPlan(SceneObject& owner, std::function<Color()> getter, std::function<void(Color)> setter,
                             Color to, float duration, TweenKind kind) {
    TweenManager::Plan plan;
    plan.kind = kind;
    plan.owner = &owner;
    plan.getter = [get = std::move(getter)]() -> Value {
        const Color c = get ? get() : Color{};
        return {c.r, c.g, c.b, c.a};
    };
    plan.setter = [set = std::move(setter)](const Value& v) {
        if (set) set(Color{v[0], v[1], v[2], v[3]});
    };
    plan.to = {to.r, to.g, to.b, to.a};
    plan.duration = duration;
    return plan;
}

Tween make(TweenManager::Plan plan) {
    // Fetched through the plan's owner before the plan is moved into create.
    TweenManager& tweens = plan.owner->engine().tweens();
    return tweens.create(std::move(plan));
}

Tween makeGuarded(Component& target, TweenManager::Plan plan) {
    // The guard must be in the plan before make moves it on to the manager.
    plan.guard = &target;
    return make(std::move(plan));
}

}  // namespace

Tween tweenFloat(SceneObject& owner, std::function<float()> getter, std::function<void(float)> setter, float to,
                 float duration, TweenKind kind) {
    return make(floatPlan(owner, std::move(getter), std::move(setter), to, duration, kind));
}

Tween tweenVec3(SceneObject& owner, std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 to,
                float duration, TweenKind kind) {
    return make(vec3Plan(owner, std::move(getter), std::move(setter), to, duration, kind));
}

Tween tweenColor(SceneObject& owner, std::function<Color()> getter, std::function<void(Color)> setter, Color to,
                 float duration, TweenKind kind) {
    return make(colorPlan(owner, std::move(getter), std::move(setter), to, duration, kind));
}

Tween tweenFloat(Component& target, std::function<float()> getter, std::function<void(float)> setter, float to,
                 float duration, TweenKind kind) {
    // The component's object is the owner, so killTweens on that object covers these tweens as
    // well.
    return makeGuarded(target, floatPlan(target.object(), std::move(getter), std::move(setter), to, duration, kind));
}

Tween tweenVec3(Component& target, std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 to,
                float duration, TweenKind kind) {
    return makeGuarded(target, vec3Plan(target.object(), std::move(getter), std::move(setter), to, duration, kind));
}

Tween tweenColor(Component& target, std::function<Color()> getter, std::function<void(Color)> setter, Color to,
                 float duration, TweenKind kind) {
    return makeGuarded(target, colorPlan(target.object(), std::move(getter), std::move(setter), to, duration, kind));
}

void killTweens(const SceneObject& owner) { owner.engine().tweens().killTarget(owner); }

// The match is on the kind given at creation: a tweenFloat left at its default is Custom, even if
// its setter changes a fill amount.
void killTweens(const SceneObject& owner, TweenKind kind) { owner.engine().tweens().killTarget(owner, kind); }

}  // namespace engine
