#pragma once
// Advances every active animator once a frame and fires its animation events.

namespace engine {

class Engine;

class AnimationSystem {
public:
    explicit AnimationSystem(Engine& engine);
    ~AnimationSystem();
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    /// Frame step 8.
    void advance();

private:
    Engine& engine_;
};

}  // namespace engine
