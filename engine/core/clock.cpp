/*
 * Multiplies the engine's frame times by the group's scale and the clock's local factor, so 0.5
 * and 0.5 turn 0.02 s into 0.005 s; an object under no clock gets 1.
 */
#include "engine/core/clock.h"

#include "engine/core/engine.h"

namespace engine {

float Clock::timeScale() const { return engine().clockGroup(group_).timeScale * localTimeScale; }
float Clock::deltaTime() const { return engine().time().deltaTime * timeScale(); }
float Clock::fixedDeltaTime() const { return engine().time().fixedDeltaTime * timeScale(); }

float Clock::scaleOf(const SceneObject& object) {
    const Clock* clock = object.getInParent<Clock>();
    return clock ? clock->timeScale() : 1.0f;
}

float Clock::deltaTimeOf(const SceneObject& object) { return object.engine().time().deltaTime * scaleOf(object); }

}  // namespace engine
