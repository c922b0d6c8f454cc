/*
 * Drives the panel from which a run begins: onStart wires the buttons, and Start_Animt fades the
 * panel in with the current hero's picture. Closing and starting each begin a fade and leave the
 * final step to a short sequence. Closing ends with the panel off and the hub's controls back;
 * starting prepares the run's record and ends by loading the run scene. Buttons, pictures and
 * target panels may each be unset.
 */
#include "game/hub/start_panel.h"

#include "engine/core/engine.h"
#include "engine/services/prefs.h"
#include "engine/tween/tween_kinds.h"
#include "engine/ui/key_shortcut.h"
#include "engine/ui/ui_tweens.h"
#include "game/cards/init_cards.h"
#include "game/hub/coming_panel.h"
#include "game/hub/ctrl_view_show.h"
#include "game/hub/view_manger.h"
#include "game/meta/yin_coin_manger.h"
#include "game/run/scane_mess.h"
#include "game/scenes/scene_indices.h"

namespace ladderfall {

namespace {
// A panel with a ComingPanel or, failing that, an Init_Cards is opened through that component's
// own Open; any other is just switched on.
void open(const engine::Ref<engine::SceneObject>& panel) {
    if (!panel) return;
    if (auto* coming = panel->get<ComingPanel>())
        coming->Open();
    else if (auto* startCards = panel->get<Init_Cards>())
        startCards->Open();
    else
        panel->setActive(true);
}
}  // namespace

void Start_Panel::onStart() {
    if (Close_button) Close_button->onClick.addListener([this] { Hide_Animt(); });
    if (Start_Game) Start_Game->onClick.addListener([this] { startRun(); });
    // On the desktop Enter starts and Backspace closes, while the panel is up to be touched.
    if (Start_Game) engine::addKeyShortcut(*Start_Game, {engine::Key::Enter});
    if (Close_button) engine::addKeyShortcut(*Close_button, {engine::Key::Backspace});
    if (Initial)
        Initial->onClick.addListener([this] {
            if (Ctrl_View_Show::Instate) Ctrl_View_Show::Instate->Set_Type(View_Type::Init);
            open(init_card);
        });
    if (Change_Player_Btn)
        Change_Player_Btn->onClick.addListener([] {
            if (View_manger::Instace) View_manger::Instace->Open_Change_Player_UI();
        });
    if (PaiZu_Btn)
        PaiZu_Btn->onClick.addListener([this] {
            if (!PaiZu_Obj) return;
            PaiZu_Obj->setActive(true);
            // This panel is not opened through open(). Its ComingPanel is given full size as the
            // open scale, the same size the tween below grows it to.
            if (auto* coming = PaiZu_Obj->get<ComingPanel>()) coming->openScale = {1, 1, 1};
            engine::tweenScale(*PaiZu_Obj, 1, 0.3f);
        });
    // The tutorial has a scene of its own to come; until then its button says so.
    if (Teaching) Teaching->onClick.addListener([this] { open(Teaching_Obj); });
}

void Start_Panel::fadeAll(float alpha, float seconds) {
    for (const auto& image : images)
        if (image) engine::tweenFade(*image, alpha, seconds);
    for (const auto& text : Tests)
        if (text) engine::tweenFade(*text, alpha, seconds);
}

// Sprite 1 is for the bow player and sprite 0 for any other type or when there is no record. If
// the list is too short for the index, the picture stays as it was.
void Start_Panel::Update_PLayer_Image() {
    if (!Player_Image) return;
    const std::size_t who = Scane_Mess::Instate && Scane_Mess::Instate->player_Type == Player_Type::Bow_Player ? 1 : 0;
    if (who < sprites.size()) Player_Image->sprite = sprites[who];
}

void Start_Panel::Start_Animt() {
    // A close may still be waiting in hideLater; left running, it would switch off the panel that
    // has just been shown again.
    stopAllSequences();
    fadeAll(1, 0.4f);
    Update_PLayer_Image();
}

void Start_Panel::Hide_Animt() {
    fadeAll(0, 0.3f);
    // Drops the countdown of an earlier press, so closing twice leaves one hideLater, timed from
    // the last press.
    stopAllSequences();
    start(hideLater());
}

engine::Sequence Start_Panel::hideLater() {
    // Outlasts the 0.3 s fade by 0.2 s, so the panel is already invisible when it is switched off.
    co_await engine::wait(0.5f);
    object().setActive(false);
    if (View_manger::Instace) View_manger::Instace->Hidden_UI(true);
}

void Start_Panel::startRun() {
    if (starting_) return;  // one start, however fast the presses
    starting_ = true;
    engine().prefs().setInt(YinCoinManger::kYinCoinKey, 0);
    if (Guodu_Image) {
        // Switched on fully transparent, so the fade below starts from 0 whatever alpha the cover
        // held before.
        Guodu_Image->object().setActive(true);
        Guodu_Image->color.a = 0;
    }
    if (Scane_Mess* record = Scane_Mess::Instate) {
        record->isLoad = false;
        record->Set_Can_List();
        record->Use_Saved_Cards();
    }
    if (Guodu_Image) engine::tweenFade(*Guodu_Image, 1, 0.3f);
    start(loadRunLater());
}

engine::Sequence Start_Panel::loadRunLater() {
    // As long as the cover's fade, so the scene changes once the cover has had time to become
    // opaque.
    co_await engine::wait(0.3f);
    engine().loadScene(kMainRunScene);
}

}  // namespace ladderfall
