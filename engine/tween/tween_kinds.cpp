/*
 * Packs the target, end value and duration of a ready-made tween into a TweenManager::Plan and
 * hands it to the manager of the owner's engine, which reads the start value and returns the
 * handle. A scalar travels in element 0 of the four-float value and a vector in elements 0 to 2,
 * which is how the manager's read and write unpack each kind. Sprite and camera tweens belong to
 * the component's scene object and are guarded by the component too, so losing either one ends
 * them.
 */
#include "engine/tween/tween_kinds.h"

#include <utility>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_manager.h"

namespace engine {

namespace {

// The built-in kinds carry no closures: the manager applies them by kind.
Tween make(SceneObject& owner, TweenKind kind, TweenManager::Value to, float duration,
           Component* component = nullptr) {
    TweenManager::Plan plan;
    plan.kind = kind;
    plan.owner = &owner;
    plan.component = component;
    // The manager keeps the component as a plain pointer and checks the guard before it uses that
    // pointer. Object tweens pass null and depend on the owner alone.
    plan.guard = component;
    plan.to = to;
    plan.duration = duration;
    return owner.engine().tweens().create(std::move(plan));
}

// The fourth element is padding; the manager drops it when it turns the value back into a vector.
TweenManager::Value vec(Vec3 v) { return {v.x, v.y, v.z, 0}; }
TweenManager::Value one(float v) { return {v, 0, 0, 0}; }

}  // namespace

Tween tweenMove(SceneObject& object, Vec3 to, float duration) {
    return make(object, TweenKind::Move, vec(to), duration);
}

Tween tweenLocalMove(SceneObject& object, Vec3 to, float duration) {
    return make(object, TweenKind::LocalMove, vec(to), duration);
}

Tween tweenLocalMoveX(SceneObject& object, float to, float duration) {
    return make(object, TweenKind::LocalMoveX, one(to), duration);
}

Tween tweenLocalMoveY(SceneObject& object, float to, float duration) {
    return make(object, TweenKind::LocalMoveY, one(to), duration);
}

Tween tweenLocalMoveZ(SceneObject& object, float to, float duration) {
    return make(object, TweenKind::LocalMoveZ, one(to), duration);
}

Tween tweenScale(SceneObject& object, Vec3 to, float duration) {
    return make(object, TweenKind::Scale, vec(to), duration);
}

Tween tweenScale(SceneObject& object, float to, float duration) {
    return make(object, TweenKind::Scale, vec({to, to, to}), duration);
}

Tween tweenScaleX(SceneObject& object, float to, float duration) {
    return make(object, TweenKind::ScaleX, one(to), duration);
}

Tween tweenScaleY(SceneObject& object, float to, float duration) {
    return make(object, TweenKind::ScaleY, one(to), duration);
}

Tween tweenRotate(SceneObject& object, Vec3 toEulerDegrees, float duration) {
    return make(object, TweenKind::Rotate, vec(toEulerDegrees), duration);
}

// The kind and the component type must agree, because the manager casts the component by kind
// without a check.
Tween tweenFade(SpriteRenderer& sprite, float toAlpha, float duration) {
    return make(sprite.object(), TweenKind::Fade, one(toAlpha), duration, &sprite);
}

Tween tweenColor(SpriteRenderer& sprite, Color to, float duration) {
    return make(sprite.object(), TweenKind::Color, {to.r, to.g, to.b, to.a}, duration, &sprite);
}

Tween tweenMaterialFloat(SceneObject& owner, MaterialRef material, std::string name, float to, float duration) {
    // An empty material gives an empty handle and no tween. The plan is filled in here, not
    // through make, because it also carries the material and the parameter name.
    if (!material) return {};
    TweenManager::Plan plan;
    plan.kind = TweenKind::MaterialFloat;
    plan.owner = &owner;
    plan.material = std::move(material);
    plan.parameter = std::move(name);
    plan.to = one(to);
    plan.duration = duration;
    return owner.engine().tweens().create(std::move(plan));
}

Tween tweenOrthoSize(Camera& camera, float to, float duration) {
    return make(camera.object(), TweenKind::CameraSize, one(to), duration, &camera);
}

}  // namespace engine
