#include "game/hub/coming_panel.h"

#include "engine/core/engine.h"
#include "engine/tween/tween_kinds.h"
#include "engine/ui/key_shortcut.h"
#include "game/hub/take.h"
#include "game/hub/view_manger.h"

namespace ladderfall {

std::string ComingPanel::noteFor(const std::string& what) { return "「" + what + "」即将开放，敬请期待"; }

void ComingPanel::onStart() {
    if (note) note->text = message.empty() ? noteFor(what) : message;
    if (close) {
        close->onClick.addListener([this] { Close(); });
        // Its keys close it and nothing under it: the start panel's Backspace waits its turn.
        engine::addKeyShortcut(*close, {engine::Key::Enter, engine::Key::Backspace});
    }
}

void ComingPanel::onEnable() {
    if (note) note->text = message.empty() ? noteFor(what) : message;
    // Over whatever opened it (the start panel's tutorial button opens it from that panel).
    object().setAsLastSibling();
    engine::killTweens(object(), engine::TweenKind::Scale);
    transform().setLocalScale({0, 0, 1});
    engine::tweenScale(object(), openScale, 0.3f);
}

void ComingPanel::Open() {
    if (object().activeSelf())
        onEnable();
    else
        object().setActive(true);
}

void ComingPanel::Close() {
    engine::killTweens(object(), engine::TweenKind::Scale);
    object().setActive(false);
    // A talk still open keeps the controls away until it closes.
    const bool talking = Take::Instance && Take::Instance->object().activeInHierarchy() &&
                         Take::Instance->transform().localScale().x > 0.01f;
    if (!talking && View_manger::Instace) View_manger::Instace->Hidden_UI(true);
}

}  // namespace ladderfall
