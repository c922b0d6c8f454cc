#pragma once
// Tweens: timed changes of a value from its current state to a goal, with an ease,
// a completion callback and kill.

#include <cstddef>

namespace engine {

class Engine;
class SceneObject;

class TweenManager {
public:
    explicit TweenManager(Engine& engine);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    /// Frame step 6: advances every tween by game time (or real time for unscaled tweens).
    void advance(float deltaTime, float unscaledDeltaTime);
    /// Kills every tween on the target object; completion callbacks do not run.
    void killTarget(const SceneObject& target);
    std::size_t activeCount() const;

private:
    Engine& engine_;
};

}  // namespace engine
