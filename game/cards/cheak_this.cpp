/*
 * Switches between a start page and three quality pages, and opens or closes the whole panel by
 * scaling it. The buttons are bound once, each passing Show the index of its page.
 */
#include "game/cards/cheak_this.h"

#include <array>

#include "engine/tween/tween_kinds.h"
#include "engine/ui/key_shortcut.h"

namespace ladderfall {

void Cheak_This::onStart() {
    if (bound_) return;
    bound_ = true;
    if (Nor_mal_Btn) Nor_mal_Btn->onClick.addListener([this] { Show(0); });
    if (Rate_Btn) Rate_Btn->onClick.addListener([this] { Show(1); });
    if (Epic_Btn) Epic_Btn->onClick.addListener([this] { Show(2); });
    if (Close_Btn) {
        Close_Btn->onClick.addListener([this] { Close(); });
        engine::addKeyShortcut(*Close_Btn, {engine::Key::Backspace});
    }
}

void Cheak_This::Open() {
    object().setActive(true);
    // Each visit starts from the page of choices.
    for (auto* page : {&Nor_mal_Panel, &Rate_Panel, &Epic_Panel})
        if (*page) (*page)->setActive(false);
    if (Start_panelk) Start_panelk->setActive(true);
    // A shrink still running from Close would pull against the growth, so it is stopped first;
    // Close does the same the other way round.
    engine::killTweens(object(), engine::TweenKind::Scale);
    engine::tweenScale(object(), 1, 0.3f);
}

void Cheak_This::Show(int quality) {
    if (Start_panelk) Start_panelk->setActive(false);
    const std::array<engine::SceneObject*, 3> pages{Nor_mal_Panel.get(), Rate_Panel.get(), Epic_Panel.get()};
    // The array's order is the quality number: Show(1) turns on the second page and turns off the
    // others. A number outside 0 to 2 hides all three.
    for (std::size_t i = 0; i < pages.size(); ++i)
        if (pages[i]) pages[i]->setActive(static_cast<int>(i) == quality);
}

void Cheak_This::Close() {
    engine::killTweens(object(), engine::TweenKind::Scale);
    engine::tweenScale(object(), 0, 0.3f);
}

}  // namespace ladderfall
