/*
 * Fills the notice panel with fixed texts, grows it whenever it is enabled, and hands the hub its
 * controls back on closing.
 */
#include "game/hub/gong_gao.h"

#include "engine/core/engine.h"
#include "engine/tween/tween_kinds.h"
#include "game/hub/view_manger.h"

namespace ladderfall {

void GongGao::onStart() {
    if (title) title->text = "公告";
    if (content) content->text = "暂无公告";
    if (buttonText) buttonText->text.clear();
    if (closeButton) closeButton->onClick.addListener([this] { GG_Close(); });
}

void GongGao::onEnable() { StartAnimt(); }

void GongGao::StartAnimt() {
    // Ends a scale tween still running, so that growing and shrinking don't pull the scale two
    // ways.
    engine::killTweens(object(), engine::TweenKind::Scale);
    engine::tweenScale(object(), {6.97f, 9.18f, 1}, 0.6f);
}

void GongGao::HideAnimt() {
    engine::killTweens(object(), engine::TweenKind::Scale);
    engine::tweenScale(object(), 0, 0.6f);
}

void GongGao::GG_Close() {
    HideAnimt();
    if (View_manger::Instace) View_manger::Instace->Hidden_UI(true);
    object().setActive(false);
}

}  // namespace ladderfall
