/*
 * Builds an engine on a given or temporary data directory and turns key, tap and drag gestures
 * into input calls with stepped frames between them.
 */
#include "engine/headless/harness.h"

#include "engine/input/input.h"

namespace engine {

namespace {
EngineConfig withDataDirectory(EngineConfig config, std::unique_ptr<TemporaryDirectory>& temporary) {
    if (config.dataDirectory.empty()) {
        temporary = std::make_unique<TemporaryDirectory>();
        config.dataDirectory = temporary->path();
    }
    return config;
}
}  // namespace

// temporary_ is filled while engine_ is being initialised, so it must be declared before engine_;
// it is then also destroyed after the engine.
Harness::Harness(EngineConfig config)
    : engine_(std::make_unique<Engine>(withDataDirectory(std::move(config), temporary_))), driver_(*engine_) {}

// One extra frame runs with the key up, so press(key, 3) steps four frames.
void Harness::press(Key key, int heldFrames) {
    engine_->input().keyDown(key);
    driver_.stepFrames(heldFrames < 1 ? 1 : heldFrames);
    engine_->input().keyUp(key);
    driver_.stepFrame();
}

void Harness::tap(Vec2 screen, int pointer) {
    engine_->input().pointerDown(pointer, screen);
    driver_.stepFrame();
    engine_->input().pointerUp(pointer, screen);
    driver_.stepFrame();
}

// With steps = 10 this takes 12 frames: one down, ten moves, one up.
void Harness::drag(Vec2 from, Vec2 to, int steps, int pointer) {
    if (steps < 1) steps = 1;
    engine_->input().pointerDown(pointer, from);
    driver_.stepFrame();
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        engine_->input().pointerMove(pointer, from + (to - from) * t);
        driver_.stepFrame();
    }
    engine_->input().pointerUp(pointer, to);
    driver_.stepFrame();
}

}  // namespace engine
