/*
 * Steps an enemy's layered bars when a blow lands and can put their widths back. show and step are
 * static and work on the images handed to them, while remember and restore share bars_. remember
 * has to run before the first step, or restore would bring back an already shortened width.
 */
#include "game/enemies/bar_scales.h"

#include "engine/core/scene_object.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_kinds.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"

namespace ladderfall {

namespace {
constexpr float kShow = 0.01f;
constexpr float kFillSeconds = 0.1f;
constexpr float kBufferSeconds = 0.2f;

engine::Tween stepX(engine::Image& bar, float by, float seconds) {
    engine::SceneObject& o = bar.object();
    // The step is counted from the present width: at 1, a step of -0.25 aims for 0.75.
    return engine::tweenScaleX(o, o.transform().localScale().x + by, seconds);
}
}  // namespace

void BarScales::show(engine::Image* back, engine::Image* buffer, engine::Image* fill) {
    for (engine::Image* bar : {back, buffer, fill})
        if (bar) engine::tweenFade(*bar, 1, kShow);
}

void BarScales::step(engine::Image* back, engine::Image* buffer, engine::Image* fill, float by, float fadeSeconds) {
    // Held as Refs because fadeAway can run 0.2 s later, when a bar may have been destroyed.
    const std::array<engine::Ref<engine::Image>, 3> bars{back, buffer, fill};
    const auto fadeAway = [bars, fadeSeconds] {
        for (const auto& bar : bars) {
            if (!bar) continue;
            bar->color.a = 1;
            engine::tweenFade(*bar, 0, fadeSeconds);
        }
    };
    if (fill) stepX(*fill, by, kFillSeconds);
    // The fade waits for the buffer, the slower of the two; without a buffer it starts at once.
    if (buffer)
        stepX(*buffer, by, kBufferSeconds).onComplete(fadeAway);
    else
        fadeAway();
}

void BarScales::remember(std::initializer_list<engine::Image*> bars) {
    bars_.clear();
    for (engine::Image* bar : bars)
        if (bar) bars_.emplace_back(bar, bar->transform().localScale().x);
}

void BarScales::restore() const {
    for (const auto& [bar, x] : bars_) {
        if (!bar) continue;
        engine::SceneObject& o = bar->object();
        // A step still running would overwrite the restored width.
        engine::killTweens(o, engine::TweenKind::ScaleX);
        const engine::Vec3 s = o.transform().localScale();
        o.transform().setLocalScale({x, s.y, s.z});
    }
}

}  // namespace ladderfall
