#pragma once
// Frame timing. Game time is scaled by timeScale; real time is the unscaled frame time
// (in the headless driver, the simulated frame time, never the wall clock).

#include <cstdint>

namespace engine {

struct Time {
    float deltaTime = 0;          ///< this frame's game time
    float unscaledDeltaTime = 0;  ///< this frame's real time
    float fixedDeltaTime = 0.02f; ///< one fixed step (50 Hz)
    float timeScale = 1;          ///< game time per real second
    double time = 0;              ///< game time since start
    double realtimeSinceStartup = 0;
    std::int64_t frameCount = 0;
};

}  // namespace engine
