#include "game/enemies/bar_scales.h"

#include "engine/core/scene_object.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_kinds.h"
#include "engine/ui/image.h"

namespace ladderfall {

void BarScales::remember(std::initializer_list<engine::Image*> bars) {
    bars_.clear();
    for (engine::Image* bar : bars)
        if (bar) bars_.emplace_back(bar, bar->transform().localScale().x);
}

void BarScales::restore() const {
    for (const auto& [bar, x] : bars_) {
        if (!bar) continue;
        engine::SceneObject& o = bar->object();
        engine::killTweens(o, engine::TweenKind::ScaleX);
        const engine::Vec3 s = o.transform().localScale();
        o.transform().setLocalScale({x, s.y, s.z});
    }
}

}  // namespace ladderfall
