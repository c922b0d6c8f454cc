#include "game/hub/dixiashi_start.h"

#include "engine/core/engine.h"
#include "engine/tween/tween_kinds.h"
#include "engine/ui/key_shortcut.h"
#include "engine/ui/ui_tweens.h"
#include "game/cards/init_cards.h"
#include "game/hub/ctrl_view_show.h"
#include "game/hub/view_manger.h"
#include "game/hub/view_type.h"
#include "game/persistence/save.h"
#include "game/persistence/value_text.h"
#include "game/run/scane_mess.h"
#include "game/run/timer.h"
#include "game/scenes/scene_indices.h"

namespace ladderfall {

namespace {
constexpr float kCoverFade = 0.3f;
}  // namespace

void DixiaShi_Start::onCreate() { Instace = this; }

void DixiaShi_Start::onDestroy() {
    if (Instace == this) Instace = nullptr;
}

void DixiaShi_Start::onStart() {
    if (Close_button) {
        Close_button->onClick.addListener([this] {
            // Put away once shrunk, so the next visit opens it afresh with the hub's keys on it.
            engine::tweenScale(object(), 0, 0.3f).onComplete([panel = engine::Ref<engine::SceneObject>(&object())] {
                if (panel) panel->setActive(false);
            });
            if (View_manger::Instace) View_manger::Instace->Hidden_UI(true);
        });
        engine::addKeyShortcut(*Close_button, {engine::Key::Backspace});
    }
    if (Initial)
        Initial->onClick.addListener([this] {
            if (Ctrl_View_Show::Instate) Ctrl_View_Show::Instate->Set_Type(View_Type::Init);
            Init_Cards* slots = init_card ? init_card->get<Init_Cards>() : Init_Cards::init_Cards;
            if (slots) slots->Open();
        });
    if (Devil_Shop)
        Devil_Shop->onClick.addListener([this] {
            if (!Shop) return;
            Shop->setActive(true);
            // Depth kept at 1: a flat scale would leave the shop's buttons with no area to tap.
            engine::tweenScale(*Shop, {0.9f, 0.9f, 1}, 0.3f);
        });
    if (Start_Game) {
        Start_Game->onClick.addListener([this] { startPressed(); });
        engine::addKeyShortcut(*Start_Game, {engine::Key::Enter});
    }
    // The tutorial button of this panel has no action.

    // One free entry a calendar day: the stored date of the last one is not today's.
    Save* save = Save::Instance;
    RuChangJuan = save && save->usedToday(save->load_Data_Devil_ADTime()) ? 0 : 1;
    showTickets();
}

void DixiaShi_Start::onEnable() {
    // The panel has the keys while it is up; its close gives the hub's controls back.
    if (View_manger::Instace) View_manger::Instace->Hidden_UI(false);
}

void DixiaShi_Start::showTickets() {
    if (RCJ_Num) RCJ_Num->text = integerText(RuChangJuan);
}

void DixiaShi_Start::Updata_View_RCJ() {
    RuChangJuan = Save::Instance ? parseIntegerText(Save::Instance->load_Data_Devil()) : 0;
    showTickets();
}

void DixiaShi_Start::fadeAll(float alpha, float seconds) {
    for (const auto& image : images)
        if (image) engine::tweenFade(*image, alpha, seconds);
    for (const auto& text : Tests)
        if (text) engine::tweenFade(*text, alpha, seconds);
}

void DixiaShi_Start::Start_Animt() { fadeAll(1, 0.4f); }

void DixiaShi_Start::Hide_Animt() {
    fadeAll(0, 0.3f);
    start(hideLater());
}

engine::Sequence DixiaShi_Start::hideLater() {
    co_await engine::wait(0.5f);
    object().setActive(false);
    if (View_manger::Instace) View_manger::Instace->Hidden_UI(true);
}

void DixiaShi_Start::startPressed() {
    if (starting_) return;  // one way down, however fast the presses
    if (RuChangJuan <= 0) {
        if (Ruchang_Tanchuang) {
            Ruchang_Tanchuang->setActive(true);
            engine::tweenScale(*Ruchang_Tanchuang, {0.3f, 0.3f, 0.3f}, 0.3f);
        }
        return;
    }
    starting_ = true;
    if (Guodu_Image) Guodu_Image->setActive(true);
    --RuChangJuan;  // the panel's count only: tokens from the advert stay stored
    showTickets();
    Timer::timeSpend = 0;  // the cellar's clock starts from nothing
    if (Scane_Mess* record = Scane_Mess::Instate) {
        record->isLoad = false;
        // Drops deal from the pool, which is otherwise built only by a climb's start.
        if (record->Can_card_list.empty()) record->Set_Can_List();
    }
    start(goDown());
}

engine::Sequence DixiaShi_Start::goDown() {
    if (engine::Image* cover = Guodu_Image ? Guodu_Image->get<engine::Image>() : nullptr)
        engine::tweenFade(*cover, 1, kCoverFade);
    co_await engine::wait(kCoverFade);
    // Entering marks the day's free entry as used, whichever ticket was taken.
    if (Save::Instance) Save::Instance->Save_Data_Devil_AdDay();
    engine().loadScene(kCellarScene);
}

}  // namespace ladderfall
