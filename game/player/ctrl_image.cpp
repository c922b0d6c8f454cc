#include "game/player/ctrl_image.h"

#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_kinds.h"

namespace ladderfall {
namespace {

constexpr float kShownAlpha = 0.7f;
constexpr float kFadeSeconds = 0.3f;

void fadeTo(const engine::Ref<engine::SpriteRenderer>& hint, float alpha) {
    if (!hint) return;
    // A new fade replaces one still running, so leaving mid-fade never ends shown.
    engine::killTweens(hint->object(), engine::TweenKind::Fade);
    engine::tweenFade(*hint, alpha, kFadeSeconds);
}

}  // namespace

void Ctrl_Image::onTriggerEnter(engine::Collider& other) {
    if (other.object().compareTag("Player")) fadeTo(x, kShownAlpha);
}

void Ctrl_Image::onTriggerExit(engine::Collider& other) {
    if (other.object().compareTag("Player")) fadeTo(x, 0);
}

}  // namespace ladderfall
