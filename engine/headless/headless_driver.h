#pragma once
// The fixed-step driver: 1/60 s frames, input scripted against simulated time. Tests,
// autoplay and benchmarks drive the engine through it; nothing is drawn.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/input/input.h"

namespace engine {

/// One scripted input, fed at the start of the first frame whose time reaches `at`.
struct ScriptedInput {
    enum class Kind { KeyDown, KeyUp, PointerDown, PointerMove, PointerUp, Text, Stick };
    double at = 0;  ///< simulated seconds since the driver started
    Kind kind = Kind::KeyDown;
    Key key = Key::Space;
    int pointer = kMousePointer;
    Vec2 position;
    std::string text;

    static ScriptedInput keyDown(double at, Key key) { return make(at, Kind::KeyDown, key); }
    static ScriptedInput keyUp(double at, Key key) { return make(at, Kind::KeyUp, key); }
    static ScriptedInput pointerDown(double at, int id, Vec2 p) { return make(at, Kind::PointerDown, Key::Space, id, p); }
    static ScriptedInput pointerMove(double at, int id, Vec2 p) { return make(at, Kind::PointerMove, Key::Space, id, p); }
    static ScriptedInput pointerUp(double at, int id, Vec2 p) { return make(at, Kind::PointerUp, Key::Space, id, p); }
    static ScriptedInput typed(double at, std::string utf8) {
        ScriptedInput s = make(at, Kind::Text);
        s.text = std::move(utf8);
        return s;
    }
    static ScriptedInput stick(double at, Vec2 value) { return make(at, Kind::Stick, Key::Space, kMousePointer, value); }

private:
    static ScriptedInput make(double at, Kind kind, Key key = Key::Space, int id = kMousePointer, Vec2 p = {}) {
        ScriptedInput s;
        s.at = at;
        s.kind = kind;
        s.key = key;
        s.pointer = id;
        s.position = p;
        return s;
    }
};

class HeadlessDriver {
public:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;
    /// The longest stretch stepSeconds takes: about 31 years of game time, 6e10 frames,
    /// well inside the frame counter; a longer one could not be counted in frames at all.
    static constexpr double kMaxSeconds = 1e9;

    explicit HeadlessDriver(Engine& engine) : engine_(engine) {}

    /// Queues an input; inputs due at the same time keep the order they were queued in.
    void schedule(ScriptedInput input);
    /// Feeds the inputs that are due, then steps one frame.
    void stepFrame();
    void stepFrames(std::int64_t count);
    /// Steps whole frames until at least this many simulated seconds have passed (none for
    /// 0 or less). Throws std::invalid_argument for NaN or more than kMaxSeconds.
    void stepSeconds(double seconds);

    std::int64_t frames() const { return frames_; }
    double simulatedSeconds() const { return static_cast<double>(frames_) / 60.0; }
    std::size_t pendingInputs() const { return script_.size() - next_; }
    Engine& engine() { return engine_; }

private:
    void feed(const ScriptedInput& input);
    Engine& engine_;
    std::vector<ScriptedInput> script_;  // sorted by time, stable
    std::size_t next_ = 0;
    std::int64_t frames_ = 0;
};

}  // namespace engine
