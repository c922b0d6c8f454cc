#include "game/hub/view_manger.h"

#include <string>

#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "engine/services/debug_log.h"
#include "engine/tween/tween_kinds.h"
#include "engine/ui/image.h"
#include "engine/ui/key_shortcut.h"
#include "game/enemies/baoxiang.h"
#include "game/hub/coming_panel.h"
#include "game/hub/ctrl_view_show.h"
#include "game/hub/do_rote.h"
#include "game/hub/music_ctrl.h"
#include "game/hub/player_main_ctiy.h"
#include "game/hub/ranking.h"
#include "game/hub/special_start_panel.h"
#include "game/hub/start_panel.h"
#include "game/hub/take.h"
#include "game/meta/kami.h"
#include "game/meta/xiao_cat.h"
#include "game/persistence/save.h"
#include "game/player/aim_angle.h"
#include "game/player/bow.h"
#include "game/player/player.h"
#include "game/player/weapon_nai_jiu_manger.h"
#include "game/run/game_manger.h"
#include "game/run/time_manger.h"
#include "game/run/timer.h"
#include "game/run/total.h"

namespace ladderfall {
namespace {

void show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

void show(const engine::Ref<engine::Button>& button, bool shown) {
    if (button) button->object().setActive(shown);
}

// The display sizes the portrait and the floor number rest at and pulse from.
constexpr engine::Vec3 kDisplayRest{0.529f, 0.5664f, 0};
constexpr engine::Vec3 kPortraitPulse{0.809f, 0.8664f, 0};
constexpr engine::Vec3 kLevelPulse{0.7992f, 0.8554f, 0};
constexpr float kPulseHalf = 0.5f;

/// A panel another system brings, or its place holder that says it is coming.
void openComing(const engine::Ref<engine::SceneObject>& panel) {
    if (!panel) return;
    if (auto* coming = panel->get<ComingPanel>())
        coming->Open();
    else
        panel->setActive(true);
}

// Weapon kinds that never wear: the plain sword and the bow.
constexpr int kPlainSword = 0;
constexpr int kBowWeapon = 5;

}  // namespace

void View_manger::onCreate() { Instace = this; }

void View_manger::onDestroy() {
    if (Instace == this) Instace = nullptr;
}

void View_manger::onStart() {
    if (kamiPanel && Game_Manger::game_Manger)
        if (Kami* kami = kamiPanel->get<Kami>()) kami->InstallGoldButton(Game_Manger::game_Manger->Gold);

    if (is_Game_Scane) {
        // The stick chosen last time, read here too so that the choice is applied the same
        // whichever first frame runs first: this one must not store a stale mode over it.
        if (Save::Instance) {
            try {
                Game_Manger::FixJoy = Save::Instance->load_Joy_Static() != "0";
            } catch (const SaveError& e) {
                // An unusable joystick file keeps the mode in use; the file stays as it is.
                engine().log().write(e.what());
            }
        }
        setIcon(Joy_button, Joy_sprites, Game_Manger::FixJoy ? 0 : 1);
        Set_Joy_Type(Game_Manger::FixJoy ? 1 : 0);
    }

    if (Mao_button) Mao_button->onClick.addListener([this] { catButtonPressed(); });

    applyStoredMusic();
    if (Player_gameobj) player_true = Player_gameobj->get<Player>();
    if (!player_true) player_true = Player::Instace;

    // Only the main run parks: the arenas have no floor to come back to.
    if (Game_Manger::game_Manger && Game_Manger::game_Manger->Is_Model1) show(Save_Button, false);
    bindButtons();
}

void View_manger::update() {
    if (Is_bow && !isMainCtiy) aimRangedWeapon();
}

// ---------------------------------------------------------------- health and floor

Player* View_manger::hero() const {
    if (player_true) return player_true.get();
    return Player::Instace;
}

void View_manger::pulse(const engine::Ref<engine::SceneObject>& display, engine::Vec3 big) {
    if (!display) return;
    engine::killTweens(*display, engine::TweenKind::Scale);
    engine::Ref<engine::SceneObject> target = display;
    engine::tweenScale(*display, big, kPulseHalf).onComplete([target] {
        if (target) engine::tweenScale(*target, kDisplayRest, kPulseHalf);
    });
}

void View_manger::SetHeatd(int num) {
    if (Heath) Heath->text = std::to_string(num);
    pulse(touxiang, kPortraitPulse);
}

void View_manger::Set_Heath(int num, bool isMax) {
    if (Heath) Heath->text = std::to_string(num);
    if (!isMax && Add_Heath_UI) {
        // Off and on again, so that a second heal replays the effect from its start.
        Add_Heath_UI->setActive(false);
        Add_Heath_UI->setActive(true);
    }
}

void View_manger::Add_Heath(int num) {
    if (Add_Heath_UI) {
        Add_Heath_UI->setActive(false);
        Add_Heath_UI->setActive(true);
    }
    Player* player = hero();
    if (!player) return;
    if (player->Heath < MaxHeather) {
        // Only a hero already at the cap is held there: a heal from just below may pass it.
        player->Heath += num;
        if (Heath) Heath->text = std::to_string(player->Heath);
    } else if (Heath) {
        Heath->text = std::to_string(player->Heath) + "/" + std::to_string(MaxHeather);
    }
}

void View_manger::Remove_Heath(int num) {
    if (Player* player = hero()) player->Injurd(num);
}

void View_manger::SetLevel(int num) {
    if (Level) Level->text = std::to_string(num);
    pulse(Levle_Ui, kLevelPulse);
}

// ---------------------------------------------------------------- controls

void View_manger::Hidden_UI(bool shown) {
    show(Game_Manger::FixJoy ? Fix_Joy : Joy, shown);
    show(Game_Manger::FixJoy ? Joy : Fix_Joy, false);
    show(Is_bow ? Bow_Att_Joy : Att, shown);
    show(Move_Supper, shown);
}

void View_manger::Set_View_True() {
    for (std::size_t i = 0; i < All_Views.size(); ++i) {
        if (i == 0)
            show(All_Views[i], !Game_Manger::FixJoy);
        else if (i == 5)
            show(All_Views[i], Game_Manger::FixJoy);
        else
            show(All_Views[i], true);
    }
    setIcon(Joy_button, Joy_sprites, Game_Manger::FixJoy ? 1 : 0);
}

void View_manger::Set_Joy_Type(int type) {
    if (type != 0 && type != 1) return;
    const bool fixed = type == 1;
    Game_Manger::FixJoy = fixed;
    show(Joy, !fixed);
    show(Fix_Joy, fixed);
    if (Save::Instance) Save::Instance->Save_Joy_Static(type);
}

void View_manger::Set_Bow(bool b, Weaspon_Far_Type w) {
    Now_Far = w;
    if (w == Weaspon_Far_Type::Fazhang) {
        Is_bow = b;
        show(Att, !b);
        show(Bow_Att_Joy, b);
        show(Bow_obj, !b);
        show(Fazhang, b);
        show(Normal_Weaspon, !b);
        setAimIcon(1);
    } else {
        Is_bow = b;
        show(Att, !b);
        show(Fazhang, !b);
        show(Bow_Att_Joy, b);
        show(Bow_obj, b);
        show(Normal_Weaspon, !b);
        setAimIcon(0);
    }
    if (!b) {
        // Putting a ranged weapon away always ends with the melee weapon and the attack button.
        Is_bow = false;
        show(Att, true);
        show(Fazhang, false);
        show(Bow_Att_Joy, false);
        show(Bow_obj, false);
        show(Normal_Weaspon, true);
        setAimIcon(0);
    }
}

void View_manger::Only_Set_Weaspon(Player_Type type) {
    const bool archer = type == Player_Type::Bow_Player;
    show(Bow_obj, archer);
    show(Normal_Weaspon, !archer);
}

void View_manger::showButton() {
    if (All_Views.size() > 7) show(All_Views[7], true);
    show(Music_button, true);
    show(Joy_button, true);
}

void View_manger::hideButton() {
    if (All_Views.size() > 7) show(All_Views[7], false);
    show(Music_button, false);
    show(Joy_button, false);
}

void View_manger::showMaoButton() { show(Mao_button, true); }
void View_manger::hideMaoButton() { show(Mao_button, false); }
void View_manger::Set_Luck(bool on) { show(Lucking, on); }
void View_manger::showMiaoliangShow() { show(maoliangShow, true); }

void View_manger::SetMiaoliangShowNum(int num) {
    if (!maoliangShow) return;
    if (engine::SceneObject* number = maoliangShow->child(0))
        if (auto* text = number->get<engine::Text>()) text->text = std::to_string(num);
}

void View_manger::ShowWeaponNaijiuPanel() { show(WeaponNaiJiuPanel, true); }
void View_manger::HideWeaponNaijiuPanel() { show(WeaponNaiJiuPanel, false); }
void View_manger::Open_Loading() { show(Loading_Obj, true); }

void View_manger::Card_Do_Yaoji() {
    show(Card_Buff_UI, true);
    if (Card_Buff_UI)
        if (auto* banner = Card_Buff_UI->get<Do_Rote>()) banner->Do_Am();
}

void View_manger::Open_Change_Player_UI() {
    if (!Change_Player_UI_Panel) return;
    Change_Player_UI_Panel->setActive(true);
    engine::tweenScale(*Change_Player_UI_Panel, 1, 0.3f);
}

// ---------------------------------------------------------------- the hub's interact button

namespace {

void grow(const engine::Ref<engine::SceneObject>& panel, engine::Vec3 to, float seconds) {
    if (!panel) return;
    panel->setActive(true);
    engine::killTweens(*panel, engine::TweenKind::Scale);
    engine::tweenScale(*panel, to, seconds);
}

}  // namespace

void View_manger::interactInHub() {
    Take* take = Take::Instance;
    const bool closing = Take::closeing;
    auto setView = [](View_Type type) {
        if (Ctrl_View_Show::Instate) Ctrl_View_Show::Instate->Set_Type(type);
    };
    auto portrait = [this](std::size_t i) {
        return i < Main_Ctiy_Sprites.size() ? Main_Ctiy_Sprites[i] : engine::SpriteRef{};
    };
    // The dialogue panel opens to (0.84, 0.2) in 0.5 s.
    auto openTalk = [this]() -> engine::Tween {
        if (!Take_Panel) return {};
        Take_Panel->setActive(true);
        engine::killTweens(*Take_Panel, engine::TweenKind::Scale);
        return engine::tweenScale(*Take_Panel, {0.84f, 0.2f, 1}, 0.5f);
    };

    if (Player_main_Ctiy::Now_Take && !closing) {
        if (take) take->Set_Take(portrait(0), "失落的国王");
        setView(View_Type::Take);
        openTalk().onComplete([] {
            if (Take::Instance) Take::Instance->Take_sm();
        });
        Hidden_UI(false);
        return;
    }
    if (Player_main_Ctiy::CBqs && !closing) {
        setView(View_Type::Day);
        if (take) take->Set_Take(portrait(1), "城堡骑士");
        openTalk();
        Hidden_UI(false);
        if (take) take->Show_Take_Y_ir_N(1);
        // The castle knight also offers the daily advert reward, once a day: when his talk
        // is over, so that the offer never stands over what he says.
        const std::string stored = Save::Instance ? Save::Instance->load_Data_ADTime() : "0";
        engine::tweenScale(object(), {0.35f, 0.35f, 0}, 0.4f);
        const bool claimedToday = Save::Instance && Save::Instance->usedToday(stored);
        if (!claimedToday) {
            auto offer = [panel = Ad_Gameee] { grow(panel, {0.37f, 0.37f, 1}, 0.4f); };
            if (take)
                take->afterTalk(offer);
            else
                offer();
        }
        return;
    }
    if (Player_main_Ctiy::mushi && !closing) {
        setView(View_Type::Total);
        if (take) take->Set_Take(portrait(2), "牧师神父");
        openTalk();
        Hidden_UI(false);
        if (take) take->Show_Take_Y_ir_N(2);
        return;
    }
    if (Player_main_Ctiy::Xiaomiaomiao && !closing) {
        setView(View_Type::Cat);
        engine().log().write("执行了");
        if (take) take->Set_Take(portrait(3), "小喵喵");
        // The kitten meows first; its panel comes as the answer to the talk (a pat).
        openTalk();
        Hidden_UI(false);  // the talk, then the kitten's panel, have the keys until they close
        if (take) take->Show_Take_Y_ir_N(3);
    }
    if (ranking::ChouJiang) {
        setView(View_Type::Luck);
        grow(ChouJiang_Machine, {1, 1, 1}, 0.4f);
    }
    if (ranking::DiXiaShi && Save::Instance && Save::Instance->load_Data_DiXiaShi_Key())
        grow(DiXiaShi_Panel, {0.58521f, 0.58521f, 1}, 0.3f);
    if (ranking::Dijiao && Save::Instance && Save::Instance->load_Data_Key()) {
        if (auto* special = Model_Panel ? Model_Panel->get<SpecialStartPanel>() : nullptr) {
            // The panel's close gives the controls back.
            special->Show_this();
            Hidden_UI(false);
        } else {
            openComing(Model_Panel);
        }
    }
    if (ranking::ZhanShiGui) setView(View_Type::BossTujian);
    if (ranking::ShuGui) setView(View_Type::ShuGui);
    if (ranking::NowStart) {
        // A parked run is offered for resuming before a fresh start.
        const bool parked = Save::Instance && Save::Instance->load_Data_Now_Level().has_value();
        if (!parked) {
            if (Start_Panel) {
                Start_Panel->setActive(true);
                if (auto* panel = Start_Panel->get<ladderfall::Start_Panel>()) panel->Start_Animt();
            }
            Hidden_UI(false);
            return;
        }
        openComing(Load_Save);
    }
    if (ranking::NowGonggao) {
        setView(View_Type::GG);
        Hidden_UI(false);
        return;
    }
    if (ranking::Change_Player_UI) Open_Change_Player_UI();
    if (Game_Manger::game_Manger) Game_Manger::game_Manger->Player_Att();
}

void View_manger::openCatPanel() { grow(XiaomiaomiaoPanel, {0.5f, 0.5f, 1}, 0.5f); }

// ---------------------------------------------------------------- icons

void View_manger::setIcon(const engine::Ref<engine::Button>& button, const std::vector<engine::SpriteRef>& icons,
                          std::size_t index) {
    if (!button || index >= icons.size()) return;
    // A button with a picture on its face changes the picture (its first child) and keeps
    // the face; a button that is all picture changes itself.
    engine::Image* image = nullptr;
    if (engine::SceneObject* icon = button->object().child(0)) image = icon->get<engine::Image>();
    if (!image) image = dynamic_cast<engine::Image*>(button->targetGraphic.get());
    if (!image) image = button->object().get<engine::Image>();
    if (image) image->sprite = icons[index];
}

void View_manger::setAimIcon(std::size_t index) {
    if (index >= far_sp.size()) return;
    // The knob carries the weapon's picture; a stick without a knob shows it on itself.
    engine::Image* image = nullptr;
    if (bow && bow->handle) image = bow->handle->object().get<engine::Image>();
    if (!image && Bow_Att_Joy) image = Bow_Att_Joy->get<engine::Image>();
    if (image) image->sprite = far_sp[index];
}

// ---------------------------------------------------------------- ranged aiming

float View_manger::aimAngle() const {
    const bool stick = bow && (bow->horizontal() != 0 || bow->vertical() != 0);
    if (!stick && keyAiming_) return keyAim_;
    if (!bow) return 0;
    return ladderfall::aimAngle(bow->horizontal(), bow->vertical());
}

bool View_manger::aimByKey() {
    // A keyboard has no aim stick: the attack key shoots as the stick would, and only while
    // a finger could reach the stick (no panel over it).
    if (!engine().input().key(engine::Key::J) || !Bow_Att_Joy || !engine::touchable(*Bow_Att_Joy)) return false;
    Player* p = hero();
    if (!p) return false;
    const engine::Vec3 from = Bow_obj ? Bow_obj->transform().position() : p->transform().position();
    engine::Vec2 toward{p->transform().localScale().x < 0 ? -1.0f : 1.0f, 0};
    if (Now_Far == Weaspon_Far_Type::Gong && Bow::Instance && Bow::Instance->Lock_Enemy) {
        const engine::Vec3 at = Bow::Instance->Lock_Enemy->transform().position();
        toward = {at.x - from.x, at.y - from.y};
    }
    keyAim_ = ladderfall::aimAngle(toward.x, toward.y);
    return true;
}

void View_manger::aimRangedWeapon() {
    const bool stick = bow && (bow->horizontal() != 0 || bow->vertical() != 0);
    keyAiming_ = !stick && aimByKey();
    const float a = aimAngle();
    // A stick held exactly level reads as centred and rests; the key fires whatever its aim.
    const bool firing = keyAiming_ || a != 0;
    Ctrl_Obj = Now_Far == Weaspon_Far_Type::Fazhang ? Fazhang : Bow_obj;
    if (Bow_obj) {
        engine::Vec3 euler = Bow_obj->transform().localEulerAngles();
        euler.z = a;
        Bow_obj->transform().setLocalEulerAngles(euler);
    }
    if (!Ctrl_Obj) return;

    auto* sprite = Ctrl_Obj->getInChildren<engine::SpriteRenderer>();
    auto* animator = Ctrl_Obj->getInChildren<engine::Animator>();
    if (!firing) {
        // A centred stick: the weapon rests and stops firing.
        if (sprite) sprite->flipX = false;
        if (animator) animator->setBool("Att", false);
        return;
    }
    const bool right = a > -90 && a < 90;
    if (Game_Manger::game_Manger) Game_Manger::game_Manger->Change_Player_Dir(right ? 1 : -1);
    if (sprite) sprite->flipX = !right;
    // The weapon's clip fires through an animation event for as long as the flag stays set.
    if (animator) animator->setBool("Att", true);
}

// ---------------------------------------------------------------- music

void View_manger::applyStoredMusic() {
    std::string stored = "1";
    if (Save::Instance) {
        try {
            stored = Save::Instance->load_Data_Music();
        } catch (const SaveError& e) {
            // An unusable music file plays music, as a fresh installation does; the file stays as it is.
            engine().log().write(e.what());
        }
    }
    if (stored == "1") {
        Music = true;
        if (Music_Ctrl::music) Music_Ctrl::music->Mute_model(false);
    } else {
        if (Music_Ctrl::music) Music_Ctrl::music->Mute_model(true);
        Music = false;
        start(showMusicOffMarkLater());
    }
}

engine::Sequence View_manger::showMusicOffMarkLater() {
    co_await engine::wait(3);
    // Turned back on in the meantime: the mark would be wrong.
    if (!Music) show(zt, true);
}

void View_manger::musicPressed() {
    // At the hub's chest the same button opens the gold panel instead.
    if (isMainCtiy && Baoxiang::startKey) {
        if (Kami* kami = kamiPanel ? kamiPanel->get<Kami>() : nullptr)
            kami->OpenSupport(false);
        else
            openComing(kamiPanel);
        return;
    }
    if (!Music) {
        engine().log().write("执行这里了");
        show(zt, false);
        Music = true;
        if (Save::Instance) Save::Instance->Save_Data_Music(1);
        if (Music_Ctrl::music) Music_Ctrl::music->Mute_model(false);
    } else {
        if (Save::Instance) Save::Instance->Save_Data_Music(0);
        if (Music_Ctrl::music) Music_Ctrl::music->Mute_model(true);
        show(zt, true);
        Music = false;
    }
}

// ---------------------------------------------------------------- buttons

void View_manger::bind(const engine::Ref<engine::Button>& button, void (View_manger::*handler)()) {
    // A button the scene does not have is skipped; the others are bound all the same.
    if (button) button->onClick.addListener([this, handler] { (this->*handler)(); });
}

void View_manger::bindButtons() {
    bind(Music_button, &View_manger::musicPressed);
    bind(Att_button, &View_manger::attackPressed);
    bind(Move_button, &View_manger::sprintPressed);
    bind(Joy_button, &View_manger::joystickPressed);
    bind(Save_Button, &View_manger::savePressed);
    bind(Main_button, &View_manger::exitPressed);
    bind(Stop_Button, &View_manger::pausePressed);
    bind(Counit_button, &View_manger::continuePressed);
    bind(Exit_Yes, &View_manger::exitYesPressed);
    bind(Exit_No, &View_manger::exitNoPressed);
    bindKeys();
}

void View_manger::bindKeys() {
    // On the desktop every control has a key (a gamepad's A, B and Start arrive as J, K and
    // P); a key presses its control only while a finger could, never through a panel.
    auto keys = [](const engine::Ref<engine::Button>& button, std::initializer_list<engine::Key> k) {
        if (button) engine::addKeyShortcut(*button, k);
    };
    keys(Att_button, {engine::Key::J});
    // The hub's interact button: Enter too, and X, which the cellar door's hint names.
    if (isMainCtiy) keys(Att_button, {engine::Key::Enter, engine::Key::X});
    keys(Move_button, {engine::Key::K});
    // Pause only opens the panel: an interrupted game waits for the player to carry on.
    keys(Stop_Button, {engine::Key::P, engine::Key::Pause});
    // Under the pause panel P (and Enter, or a pad's A) carries on.
    keys(Counit_button, {engine::Key::P, engine::Key::Enter, engine::Key::J});
    keys(Exit_Yes, {engine::Key::Enter, engine::Key::J});
    keys(Exit_No, {engine::Key::Backspace, engine::Key::K});
}

void View_manger::attackPressed() {
    if (isMainCtiy) {
        interactInHub();
        return;
    }
    const int weapon = Total::total ? Total::total->Weapon_type : kPlainSword;
    if (weapon != kPlainSword && weapon != kBowWeapon && WeaponNaiJiuManger::instante) {
        try {
            WeaponNaiJiuManger::instante->ReduceNaiJiu();
        } catch (const std::exception& e) {
            // Worn weapon or not, the swing goes ahead.
            engine().log().write(e.what());
        }
    }
    if (Game_Manger::game_Manger) Game_Manger::game_Manger->Player_Att();
}

void View_manger::sprintPressed() {
    if (!Can_Jump) return;
    if (Player* player = hero()) player->Sprint();
}

void View_manger::joystickPressed() {
    if (Game_Manger::FixJoy) {
        setIcon(Joy_button, Joy_sprites, 1);
        Set_Joy_Type(0);
    } else {
        engine().log().write("按钮点击了");
        setIcon(Joy_button, Joy_sprites, 0);
        Set_Joy_Type(1);
    }
}

void View_manger::stopClocks() {
    if (Time_manger::time_Manger) {
        Time_manger::time_Manger->Time_End(true, false);
    } else {
        // A scene without a time manager still pauses.
        engine().worldClock().timeScale = 0;
        engine().heroClock().timeScale = 0;
    }
}

void View_manger::resumeClocks() {
    if (Time_manger::time_Manger) {
        Time_manger::time_Manger->Time_End(false, true);
    } else {
        engine().worldClock().timeScale = 1;
        engine().heroClock().timeScale = 1;
    }
}

void View_manger::exitPressed() {
    stopClocks();
    show(Exit_Panel, true);
    Hidden_UI(false);
}

void View_manger::savePressed() {
    // The park button sits on the pause panel: the park panel takes its place, and its
    // "no" plays on at full speed, so the game is no longer paused under it.
    show(ZTPanel, false);
    setIcon(Stop_Button, stop_sprite, 1);
    Stop = false;
    stopClocks();
    engine().log().write("按钮点击了");
    show(Save_Panel, true);
}

void View_manger::exitYesPressed() {
    if (engine().sceneName().find("Model_Type1") != std::string::npos) {
        engine().log().write("执行清空时间操作");
        Timer::timeSpend = 0;
    }
    show(Exit_Panel, false);
    engine().loadScene(0);
}

void View_manger::exitNoPressed() {
    show(Exit_Panel, false);
    resumeClocks();
    Hidden_UI(true);
}

void View_manger::pausePressed() {
    if (Stop) {
        resumeClocks();
        // The game runs again, so the pause panel goes with it.
        show(ZTPanel, false);
        setIcon(Stop_Button, stop_sprite, 1);
        Stop = false;
    } else {
        stopClocks();
        setIcon(Stop_Button, stop_sprite, 0);
        show(ZTPanel, true);
        Stop = true;
    }
}

void View_manger::continuePressed() {
    show(ZTPanel, false);
    resumeClocks();
    setIcon(Stop_Button, stop_sprite, 1);
    Stop = false;
}

void View_manger::catButtonPressed() {
    XiaoCat::gensui = false;
    if (Save::Instance) Save::Instance->save_MaoGensui(0);
    show(Mao_button, false);
}

}  // namespace ladderfall
