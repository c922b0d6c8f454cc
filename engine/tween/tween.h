#pragma once
// Tweens: timed changes of a value from where it is now to a goal, on game time.
//
// This header is the generic part: a float, Vec3 or Color tween driven through a getter
// and a setter, and the Tween handle. The ready-made kinds (move, scale, fade, camera
// size ...) live in tween_kinds.h and are built on the same machinery.
//
//   // The health bar's fill drains to 0.4 in 0.3 s, then the hit flash ends.
//   Ref<Image> image = &bar;
//   tweenFloat(bar, [image] { return image->fillAmount; },
//              [image](float v) { image->fillAmount = v; }, 0.4f, 0.3f, TweenKind::FillAmount)
//       .setEase(Ease::Linear)
//       .onComplete([this] { endFlash(); });
//
// Rules every tween keeps:
// - The getter is called once when the tween is made (and again when a delay ends); the
//   setter is called on every advance with the eased value, and last with the goal
//   itself, exactly.
// - A tween runs on game time (the engine's time scale) unless set unscaled, and keeps
//   running while its owner is inactive.
// - Its completion runs exactly once, after the final value is set. A killed tween never
//   completes. Destroying the owner (or, for the Component overloads, the component)
//   kills it without completion, and it never runs again.
// - A zero-length tween reaches its goal and completes on the next advance.
// - A tween made inside a completion starts advancing on the next frame.
// - A throwing completion (or setter) is caught and logged with the owner's name; the
//   other tweens go on.
// - Tweens advance in the order they were made.

#include <cstdint>
#include <functional>

#include "engine/core/math_types.h"
#include "engine/tween/ease.h"

namespace engine {

class Component;
class SceneObject;
class TweenManager;

/// What a tween changes; killTweens(object, kind) stops only tweens of that kind.
enum class TweenKind : std::uint8_t {
    Custom,      ///< a generic tween made through a getter and setter
    Move,        ///< world position
    LocalMove,   ///< local position, whole vector
    LocalMoveX,  ///< local position, one axis (the others stay free for other tweens)
    LocalMoveY,
    LocalMoveZ,
    Scale,   ///< local scale, whole vector
    ScaleX,  ///< local scale, one axis
    ScaleY,
    Rotate,         ///< local euler angles
    Fade,           ///< alpha of a sprite, image or text
    Color,          ///< whole colour of a sprite, image or text
    MaterialFloat,  ///< a named float of a material
    CameraSize,     ///< a camera's orthographic size
    FillAmount,     ///< an interface image's fill amount
    Typewriter,     ///< an interface text revealed letter by letter
};

/// A handle on one tween. A small value, safe to copy and keep after the tween has ended
/// or been killed: every call on a finished tween is a harmless no-op. The setters return
/// the handle so that they chain.
class Tween {
public:
    Tween() = default;

    /// Running (or waiting out its delay): neither finished nor killed.
    bool active() const;
    /// Stops the tween where it is; its completion never runs.
    void kill() const;
    /// Jumps to the final value and runs the completion now (once); then the tween is over.
    void complete() const;

    /// Replaces the completion callback. Has no effect on a finished tween.
    Tween onComplete(std::function<void()> callback) const;
    Tween setEase(Ease ease) const;
    /// Waits this many seconds before moving; the start value is read again when the wait
    /// ends, so a delayed tween starts from wherever the value is by then. Set it before
    /// the tween's first advance.
    Tween setDelay(float seconds) const;
    /// Runs on real time, so it keeps going while the game's time scale is 0 (pause panels).
    Tween setUnscaled(bool unscaled = true) const;
    /// Plays count times in all (-1: for ever); with yoyo every second pass runs backwards.
    /// The completion runs after the last pass.
    Tween setLoops(int count, bool yoyo = false) const;

    explicit operator bool() const { return active(); }

private:
    friend class TweenManager;
    Tween(TweenManager* manager, std::uint32_t slot, std::uint32_t generation)
        : manager_(manager), slot_(slot), generation_(generation) {}
    TweenManager* manager_ = nullptr;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

// ---- Generic tweens ----
// The owner's destruction kills the tween; its engine runs it. The getter and setter must
// stay valid while the owner lives: capture Ref<T> rather than raw pointers, or use the
// Component overloads, which also die with the component.

Tween tweenFloat(SceneObject& owner, std::function<float()> getter, std::function<void(float)> setter, float to,
                 float duration, TweenKind kind = TweenKind::Custom);
Tween tweenVec3(SceneObject& owner, std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 to,
                float duration, TweenKind kind = TweenKind::Custom);
Tween tweenColor(SceneObject& owner, std::function<Color()> getter, std::function<void(Color)> setter, Color to,
                 float duration, TweenKind kind = TweenKind::Color);

/// As above, owned by the component's object and also killed when the component alone is destroyed.
Tween tweenFloat(Component& target, std::function<float()> getter, std::function<void(float)> setter, float to,
                 float duration, TweenKind kind = TweenKind::Custom);
Tween tweenVec3(Component& target, std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 to,
                float duration, TweenKind kind = TweenKind::Custom);
Tween tweenColor(Component& target, std::function<Color()> getter, std::function<void(Color)> setter, Color to,
                 float duration, TweenKind kind = TweenKind::Color);

/// Kills every tween owned by the object (not its children), without completion.
void killTweens(const SceneObject& owner);
/// Kills the object's tweens of one kind, e.g. a running move before a new one starts.
void killTweens(const SceneObject& owner, TweenKind kind);

}  // namespace engine
