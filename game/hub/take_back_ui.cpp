/*
 * Folds and unfolds a row of buttons by sliding them along local x, and remembers the state in the
 * preferences. A click goes through TakeBackUICz, which reads the stored value to choose the
 * direction; the two slide methods write it back, so the preference is the only record of the
 * state.
 */
#include "game/hub/take_back_ui.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/services/prefs.h"
#include "engine/tween/tween_kinds.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace ladderfall {

namespace {
constexpr float kSlide = 0.3f;

// Where each button stands unfolded, by the name it carries.
struct Place {
    const char* key;
    float x;
};
// Matched as substrings of the object's name: one containing "主菜单" slides to x = -47. A button
// matching no key is shown again but gets no slide.
constexpr Place kPlaces[] = {{"主菜单", -47}, {"平板适配", -265}, {"手柄切换", -157}};
constexpr float kFoldButtonX = -376;
}  // namespace

bool TakeBackUI::folded() const { return engine().prefs().getInt(kFoldedKey, 0) == 1; }

void TakeBackUI::onStart() {
    if (auto* button = object().get<engine::Button>()) button->onClick.addListener([this] { TakeBackUICz(); });
    // Only a stored fold needs replaying; otherwise the buttons keep the places the scene gave
    // them.
    if (folded()) TakeBackUI_();
}

void TakeBackUI::setIcon(const engine::SpriteRef& icon) {
    // The icon sits on the button's face, as its first child with a picture.
    for (engine::SceneObject* child : object().children())
        if (auto* image = child->get<engine::Image>()) {
            image->sprite = icon;
            return;
        }
}

void TakeBackUI::TakeBackUICz() {
    if (folded())
        TakeShowUI();
    else
        TakeBackUI_();
}

void TakeBackUI::TakeBackUI_() {
    // Without a marker the buttons gather at x = 0.
    const float x = posUI ? posUI->transform().localPosition().x : 0;
    for (const auto& ui : uis) {
        if (!ui) continue;
        engine::Ref<engine::SceneObject> target = ui;
        // A slide still under way is dropped first, so two tweens don't pull x to different
        // places.
        engine::killTweens(*ui, engine::TweenKind::LocalMoveX);
        // Hiding waits for the slide's end so the movement can be seen; the Ref guards against a
        // button destroyed meanwhile.
        engine::tweenLocalMoveX(*ui, x, kSlide).onComplete([target] {
            if (target) target->setActive(false);
        });
    }
    if (posUI) posUI->setActive(false);
    engine::killTweens(object(), engine::TweenKind::LocalMoveX);
    engine::tweenLocalMoveX(object(), x, kSlide);
    setIcon(dakai);
    engine().prefs().setInt(kFoldedKey, 1);
}

void TakeBackUI::TakeShowUI() {
    for (const auto& ui : uis) {
        if (!ui) continue;
        ui->setActive(true);
        engine::killTweens(*ui, engine::TweenKind::LocalMoveX);
        for (const Place& p : kPlaces)
            if (ui->name().find(p.key) != std::string::npos) engine::tweenLocalMoveX(*ui, p.x, kSlide);
    }
    if (posUI) posUI->setActive(true);
    engine::killTweens(object(), engine::TweenKind::LocalMoveX);
    engine::tweenLocalMoveX(object(), kFoldButtonX, kSlide);
    setIcon(shouhui);
    engine().prefs().setInt(kFoldedKey, 0);
}

}  // namespace ladderfall
