/*
 * Slides the main camera between two fixed x positions, 0 and 20, in half a second each time the
 * hero enters the trigger. The side is a toggle, not read from the hero's position: starting from
 * false, the first entry leads to 20 and the second to 0.
 */
#include "game/run/move_camin.h"

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_kinds.h"

namespace ladderfall {

namespace {
constexpr float kRightScreenX = 20;
constexpr float kLeftScreenX = 0;
}  // namespace

void Move_Camin::onTriggerEnter(engine::Collider& other) {
    if (!other.object().compareTag("Player")) return;
    // Flipped before the camera lookup, so the side changes even when no main camera is found.
    Is_NOW_Right = !Is_NOW_Right;
    engine::Camera* camera = engine::Camera::main(engine());
    if (!camera) return;
    engine::SceneObject& cam = camera->object();
    engine::Ref<engine::SceneObject> ref = &cam;
    // Only x slides; the camera keeps its height and depth.
    engine::tweenFloat(
        cam, [ref] { return ref->transform().position().x; },
        [ref](float x) {
            engine::Vec3 p = ref->transform().position();
            p.x = x;
            ref->transform().setPosition(p);
        },
        Is_NOW_Right ? kRightScreenX : kLeftScreenX, 0.5f, engine::TweenKind::Move);
}

}  // namespace ladderfall
