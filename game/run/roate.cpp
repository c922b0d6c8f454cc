/*
 * Turns the object about its local y axis every frame; the hero's touch opens the linked panel and
 * destroys the object.
 */
#include "game/run/roate.h"

#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "game/run/key_show.h"

namespace ladderfall {

namespace {
constexpr float kDegreesPerSecond = 230;
}

void Roate::update() {
    engine::Vec3 angles = transform().localEulerAngles();
    // Scaled by the object's own frame time: 0.1 s adds 23 degrees.
    angles.y += kDegreesPerSecond * engine::Clock::deltaTimeOf(object());
    transform().setLocalEulerAngles(angles);
}

void Roate::onTriggerEnter(engine::Collider& other) {
    if (!other.object().compareTag("Player")) return;
    if (keyshow) keyshow->ShowKey_UI(true);
    engine().destroy(object());
}

}  // namespace ladderfall
