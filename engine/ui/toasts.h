#pragma once
// Toasts: short messages any system may show the player ("存档失败 ..."), a few seconds each,
// stacked at the bottom of the screen over everything else. They run on real time, so a
// message still goes away while the world clock is slowed or stopped. The overlay is made
// of ordinary interface objects (a canvas kept across scene loads), so every presentation
// draws it and tests read it like any other widget. Main thread only: another thread posts
// its message through the engine's main-thread queue.

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

class Engine;
class SceneObject;

class Toasts {
public:
    static constexpr float kDefaultSeconds = 2.5f;
    /// Older messages give way when a fourth arrives.
    static constexpr std::size_t kMaxVisible = 3;
    /// The overlay's canvas sorts above every scene's canvases.
    static constexpr int kSortingOrder = 30000;

    struct Toast {
        std::string text;
        float remaining;  ///< real seconds left on screen
    };

    explicit Toasts(Engine& engine);
    Toasts(const Toasts&) = delete;
    Toasts& operator=(const Toasts&) = delete;

    /// Shows a message for `seconds` of real time (at least one frame) and writes it to the
    /// debug log.
    void show(const std::string& text, float seconds = kDefaultSeconds);
    /// What is on screen now, oldest first.
    const std::deque<Toast>& visible() const { return visible_; }
    /// Every message shown since the engine started, oldest first.
    const std::vector<std::string>& shown() const { return shown_; }

    /// Counts real time down and lays the overlay out; the engine calls it once a frame.
    void advance(float realSeconds);

private:
    void ensureOverlay();
    void layout();

    Engine& engine_;
    std::deque<Toast> visible_;
    std::vector<std::string> shown_;
    Ref<SceneObject> overlay_;
    std::vector<Ref<SceneObject>> slots_;  // one backdrop with its text per visible message
};

}  // namespace engine
