/*
 * Runs the bubble as a single sequence that opens it, types and holds each line in turn, and
 * closes it. Take_Smting stops the running sequence before starting another, so two never write to
 * the text at once.
 */
#include "game/hub/small_take.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/tween/tween_kinds.h"
#include "engine/ui/ui_tweens.h"

namespace ladderfall {

namespace {
constexpr float kOpenWidth = 0.0189f;
constexpr float kOpenSeconds = 0.2f;
constexpr float kTypeSeconds = 0.5f;
constexpr float kShowSeconds = 2;
}  // namespace

void small_Take::Take_Smting(std::vector<std::string> take_mess) {
    stopAllSequences();
    start(say(std::move(take_mess)));
}

// Takes the lines by value because the sequence outlives the call that started it, and a reference
// could dangle across the waits.
engine::Sequence small_Take::say(std::vector<std::string> lines) {
    talking_ = true;
    if (Take) {
        Take->setActive(true);
        engine::tweenScaleX(*Take, kOpenWidth, kOpenSeconds);
    }
    co_await engine::wait(kOpenSeconds);
    for (const std::string& line : lines) {
        if (text) {
            text->text.clear();
            engine::tweenText(*text, line, kTypeSeconds);
        }
        // The wait includes the typing, so a line stands complete for 2 s of its 2.5 s.
        co_await engine::wait(kTypeSeconds + kShowSeconds);
        if (text) text->text.clear();
    }
    if (Take) engine::tweenScaleX(*Take, 0, kOpenSeconds);
    talking_ = false;
}

void small_Take::lateUpdate() {
    if (!Take || !text) return;
    // A bubble turned round with its speaker would mirror the words: keep them readable.
    engine::Vec3 s = text->object().transform().localScale();
    const float sign = Take->transform().lossyScale().x == -1.0f ? -1.0f : 1.0f;
    // Compares signs alone and flips only on a mismatch, so the text keeps its size and does not
    // turn back and forth every frame.
    if (std::signbit(s.x) != std::signbit(sign)) {
        s.x = -s.x;
        text->object().transform().setLocalScale(s);
    }
}

}  // namespace ladderfall
