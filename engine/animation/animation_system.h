#pragma once
// Advances every active animator once a frame and fires its animation events.
// Animators join in onEnable and leave in onDisable; they advance in the order they
// joined. One that joins during the step waits for the next frame; one that leaves
// during it (an event deactivated its object) is skipped from then on.

#include <cstddef>
#include <vector>

namespace engine {

class Animator;
class Engine;

class AnimationSystem {
public:
    explicit AnimationSystem(Engine& engine);
    ~AnimationSystem();
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    /// Frame step 8.
    void advance();

    void add(Animator& animator);
    void remove(Animator& animator);
    /// Animators taking part (active and enabled).
    std::size_t count() const { return animators_.size() - holes_; }

private:
    void compact();

    Engine& engine_;
    std::vector<Animator*> animators_;  // registration order; null where one left
    std::size_t holes_ = 0;
};

}  // namespace engine
