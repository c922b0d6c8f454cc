#include "game/hub/special_start_panel.h"

#include <cmath>
#include <cstdio>

#include "engine/core/engine.h"
#include "engine/ui/key_shortcut.h"
#include "engine/ui/ui_tweens.h"
#include "game/hub/view_manger.h"
#include "game/persistence/save.h"
#include "game/run/scane_mess.h"
#include "game/run/timer.h"
#include "game/scenes/scene_indices.h"

namespace ladderfall {

namespace {
constexpr float kFade = 0.3f;
}  // namespace

std::string SpecialStartPanel::bestTimeText(float seconds) {
    const long whole = static_cast<long>(std::floor(seconds));
    char text[32];
    std::snprintf(text, sizeof text, "%02ld:%02ld:%02ld", whole / 3600, whole % 3600 / 60, whole % 60);
    return text;
}

void SpecialStartPanel::onStart() {
    if (close_button) close_button->onClick.addListener([this] { hideAnim(); });
    if (startGameBut) startGameBut->onClick.addListener([this] { startGame(); });
    // On the desktop Enter goes in and Backspace closes, while the panel is up to be touched.
    if (startGameBut) engine::addKeyShortcut(*startGameBut, {engine::Key::Enter});
    if (close_button) engine::addKeyShortcut(*close_button, {engine::Key::Backspace});
}

void SpecialStartPanel::fadeAll(float alpha, float seconds) {
    for (const auto& image : images)
        if (image) engine::tweenFade(*image, alpha, seconds);
    for (const auto& text : texts)
        if (text) engine::tweenFade(*text, alpha, seconds);
}

void SpecialStartPanel::Show_this() {
    stopAllSequences();
    object().setActive(true);
    fadeAll(1, kFade);
    start(showTimeLater());
}

engine::Sequence SpecialStartPanel::showTimeLater() {
    co_await engine::wait(kFade);
    const float best = Save::Instance ? Save::Instance->load_Model_Max_time() : 0;
    const long whole = static_cast<long>(std::floor(best));
    hour = static_cast<int>(whole / 3600);
    minute = static_cast<int>(whole % 3600 / 60);
    second = static_cast<int>(whole % 60);
    millisecond = 0;
    if (Max_time) Max_time->text = bestTimeText(best);
}

void SpecialStartPanel::hideAnim() {
    stopAllSequences();
    fadeAll(0, kFade);
    start(hideLater());
}

engine::Sequence SpecialStartPanel::hideLater() {
    co_await engine::wait(0.2f);
    object().setActive(false);
    if (View_manger::Instace) View_manger::Instace->Hidden_UI(true);
}

void SpecialStartPanel::startGame() {
    if (starting_) return;  // one start, however fast the presses
    starting_ = true;
    // A clock left over from an arena run that ended some other way starts from nothing.
    Timer::timeSpend = 0;
    // The card bar deals from the drop pool, which is otherwise built only by a climb's start.
    if (Scane_Mess* record = Scane_Mess::Instate) {
        record->isLoad = false;
        if (record->Can_card_list.empty()) record->Set_Can_List();
    }
    engine().loadScene(kTimeTrialScene);
}

}  // namespace ladderfall
