/*
 * Feeds scripted input to the engine and steps it in fixed frames. script_ is sorted by time from
 * next_ on, and next_ marks the first input not yet fed; schedule() inserts at or behind that mark
 * and stepFrame() moves it forward.
 */
#include "engine/headless/headless_driver.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace engine {

// An input whose time has already passed lands among the pending ones and goes out with the next
// frame.
void HeadlessDriver::schedule(ScriptedInput input) {
    const auto at = std::upper_bound(script_.begin() + static_cast<long>(next_), script_.end(), input.at,
                                     [](double t, const ScriptedInput& s) { return t < s.at; });
    script_.insert(at, std::move(input));
}

void HeadlessDriver::feed(const ScriptedInput& in) {
    Input& input = engine_.input();
    switch (in.kind) {
        case ScriptedInput::Kind::KeyDown: input.keyDown(in.key); break;
        case ScriptedInput::Kind::KeyUp: input.keyUp(in.key); break;
        case ScriptedInput::Kind::PointerDown: input.pointerDown(in.pointer, in.position); break;
        case ScriptedInput::Kind::PointerMove: input.pointerMove(in.pointer, in.position); break;
        case ScriptedInput::Kind::PointerUp: input.pointerUp(in.pointer, in.position); break;
        case ScriptedInput::Kind::Text: input.typeText(in.text); break;
        case ScriptedInput::Kind::Stick: input.setStick(in.position); break;
    }
}

// The frame's end comes from the counter, not a running sum, so rounding does not build up. An
// input at exactly 1/60 s belongs to the second frame.
void HeadlessDriver::stepFrame() {
    // The frame about to run covers [now, now + 1/60): inputs due before its end are fed.
    const double frameEnd = static_cast<double>(frames_ + 1) / 60.0;
    while (next_ < script_.size() && script_[next_].at < frameEnd - 1e-9) feed(script_[next_++]);
    if (next_ == script_.size() && next_ > 0) {
        script_.clear();
        next_ = 0;
    }
    engine_.step(kFrameSeconds);
    ++frames_;
}

void HeadlessDriver::stepFrames(std::int64_t count) {
    for (std::int64_t i = 0; i < count; ++i) stepFrame();
}

void HeadlessDriver::stepSeconds(double seconds) {
    // Checked before the cast below, because converting NaN or an out-of-range value to an integer
    // is undefined.
    if (std::isnan(seconds) || seconds > kMaxSeconds)
        throw std::invalid_argument("cannot step " + std::to_string(seconds) + " seconds: at most " +
                                    std::to_string(kMaxSeconds) + " can be counted in frames");
    if (seconds <= 0) return;
    // 0.51 s is 30.6 frames and steps 31; the small subtraction keeps a rounding error from adding
    // a frame.
    const auto count = static_cast<std::int64_t>(std::ceil(seconds * 60.0 - 1e-9));
    stepFrames(count);
}

}  // namespace engine
