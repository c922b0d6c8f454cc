#include "game/run/game_manger.h"

#include <algorithm>
#include <exception>

#include "engine/core/engine.h"
#include "engine/services/debug_log.h"
#include "engine/input/input.h"
#include "engine/services/debug_log.h"
#include "engine/services/random.h"
#include "engine/tween/tween_kinds.h"
#include "engine/ui/joystick.h"
#include "engine/ui/key_shortcut.h"
#include "game/cards/card_catalogue.h"
#include "game/cards/card_manger.h"
#include "game/cards/draw_card_manger.h"
#include "game/hub/game_view_type.h"
#include "game/hub/music_ctrl.h"
#include "game/hub/ui_view_cotrl.h"
#include "game/hub/view_manger.h"
#include "game/meta/gold_ledger.h"
#include "game/meta/xiao_cat.h"
#include "game/persistence/save.h"
#include "game/persistence/value_text.h"
#include "game/player/player.h"
#include "game/player/weaspon_far_type.h"
#include "game/run/scane_mess.h"
#include "game/run/te_shu_room.h"
#include "game/run/time_manger.h"
#include "game/run/total.h"

namespace ladderfall {

namespace {
constexpr int kHubScene = 0;
constexpr int kSecondMap = 4;
constexpr int kBowWeapon = 5;       // the run tally's weapon kind of the bow
constexpr float kEndPanelIn = 100;  // the end panel's local x once it has slid in
}  // namespace

// The kinds' names in kind order; the catalogue keeps the one list.
const std::vector<std::string>& Game_Manger::cardKindNames() { return Card_Catalogue::cardTypeNames(); }

Save* Game_Manger::store() { return Save::Instance; }

bool Game_Manger::inHub() const { return engine().sceneIndex() == kHubScene; }

ladderfall::Player* Game_Manger::hero() const {
    if (Player_scritp) return Player_scritp.get();
    return Player ? Player->get<ladderfall::Player>() : nullptr;
}

void Game_Manger::show(const engine::Ref<engine::SceneObject>& target, bool shown) const {
    if (target) target->setActive(shown);
}

void Game_Manger::onCreate() {
    game_Manger = this;
    NormSpeed = Speed;
    Nor_Add_Speed = Add_Speed;
}

void Game_Manger::onDestroy() {
    if (game_Manger == this) game_Manger = nullptr;
}

void Game_Manger::onStart() {
    if (Player) {
        if (!Player_Anim) Player_Anim = Player->getInChildren<engine::Animator>(true);
        if (!Player_Sprite) Player_Sprite = Player->getInChildren<engine::SpriteRenderer>(true);
    }
    if (!Player_scritp && Player) Player_scritp = Player->get<ladderfall::Player>();
    Save* save = store();
    if (save) unlock_Player = save->load_Player_list();
    if (Gold) Set_Gold(Scane_Mess::Instate ? Scane_Mess::Instate->Gold : 0);
    if (XiaoCat::gensui && Player && !xiaomao.empty()) {
        // The kitten set to follow comes along; a run that cannot make it goes on without it.
        try {
            engine().instantiate(xiaomao, Player->transform().position(), {0, 0, Player->transform().rotationZ()});
        } catch (const std::exception& e) {
            engine().log().write(e.what());
        }
    }
    Card_all_list = cardKindNames();
    // One second later, once the hand has built its index, the kinds are sorted into the five quality lists.
    start(fillCardLists());
    if (save) {
        FixJoy = save->load_Joy_Static() != "0";
        Change_Player(save->load_Player_Type());
    } else {
        Change_Player(Player_Type::NorMal_Player);
    }
}

engine::Sequence Game_Manger::fillCardLists() {
    co_await engine::wait(1);
    Card_Manger* cards = Card_Manger::Instance;
    if (!cards) co_return;  // a scene without a hand keeps the lists empty
    Card_Catalogue::fillQualityLists(Card_all_list, cards->Card_All_Index, cards->Card_type_list, Nor_card_list,
                                     RareList, Epic_list, Luck_list, Devil_list);
}

// ---- gold

void Game_Manger::Set_Gold(int num) {
    if (Scane_Mess::Instate) Scane_Mess::Instate->Gold = num;
    if (Save* save = store()) save->Save_Data_Gold(num);
    if (Gold) Gold->text = integerText(num);
}

void Game_Manger::Add_Gold(int num) {
    GoldLedger::earn(num);
    Set_Gold(Get_Gold_Num() + num);
}

void Game_Manger::Remove_Gold(int num) {
    GoldLedger::spend(num);
    Set_Gold(Get_Gold_Num() - num);
}

int Game_Manger::Get_Gold_Num() const { return Scane_Mess::Instate ? Scane_Mess::Instate->Gold : 0; }

// ---- characters

void Game_Manger::Change_Player(Player_Type type) {
    if (Scane_Mess::Instate) Scane_Mess::Instate->player_Type = type;
    if (type == Player_Type::Bow_Player && !inHub()) {
        if (Total::total) Total::total->Weapon_type = kBowWeapon;
        if (View_manger::Instace) View_manger::Instace->Set_Bow(true, Weaspon_Far_Type::Gong);
    }
    if (inHub() && View_manger::Instace) View_manger::Instace->Only_Set_Weaspon(type);
    if (ladderfall::Player* p = hero()) p->player_Type = type;
    if (Save* save = store()) save->Save_Player(type);
    if (Player_Anim) {
        Player_Anim->setInteger("Player_Type", type == Player_Type::Bow_Player ? 1 : 0);
        Player_Anim->setTrigger("Change_Player");
    }
}

bool Game_Manger::Get_Player_Type(int type) const {
    return std::find(unlock_Player.begin(), unlock_Player.end(), type) != unlock_Player.end();
}

// ---- backdrops

void Game_Manger::Game_Change_Scance() {
    engine::Random& random = engine().random();
    if (random.range(0, 10) == 9) {
        // The second map, about one floor in ten; it may come twice running.
        show(xianzhi2, true);
        show(xianzhi1, false);
        for (const auto& backdrop : Scance) show(backdrop, false);
        show(fool1, false);
        show(fool2, true);
        show(Map2_Scane, true);
        lowindex = kSecondMap;
        return;
    }
    show(xianzhi1, true);
    show(xianzhi2, false);
    int i = random.range(0, 3);
    for (const auto& backdrop : Scance) show(backdrop, false);
    show(fool1, true);
    show(fool2, false);
    show(Map2_Scane, false);
    // An ordinary floor never shows the ordinary backdrop of the floor before it.
    if (i == lowindex) i = (i + 1) % 3;
    lowindex = i;
    Scan = Scance[static_cast<std::size_t>(i)];
    show(Scan, true);
}

// ---- the run's end

void Game_Manger::End_Game() {
    if (Die_End) return;  // the run has already ended; a second end would run the panel twice
    Die_End = true;
    // The hand and any card in the hero's fingers make way for the end panel.
    if (Card_Manger* hand = Card_Manger::Instance) hand->Put_Away();
    if (UI_View_Cotrl::Instace) UI_View_Cotrl::Instace->Set_Type(Game_View_Type::End_UI);
    // A dead hero's run cannot be parked; a failure in hiding the button never stops the end.
    try {
        if (View_manger* view = View_manger::Instace)
            if (view->Save_Button) view->Save_Button->object().setActive(false);
    } catch (const std::exception& e) {
        engine().log().write(e.what());
    }
    if (Time_manger::time_Manger) Time_manger::time_Manger->Time_End(true, false);
    if (!End_Panel) return;
    if (Draw_card_Manger* draw = End_Panel->get<Draw_card_Manger>()) {
        draw->CheakAD();
        draw->Ready_Gold();
    }
    // The draw runs once the panel is in; a panel gone by then (the scene left) draws nothing.
    engine::Ref<engine::SceneObject> panel = End_Panel;
    engine::killTweens(*End_Panel, engine::TweenKind::LocalMoveX);
    engine::tweenLocalMoveX(*End_Panel, kEndPanelIn, 1).onComplete([panel] {
        if (!panel) return;
        if (Draw_card_Manger* draw = panel->get<Draw_card_Manger>()) draw->Draw_Reward();
    });
}

// ---- cards

bool Game_Manger::Get_Luck(Card_Ctrl type) { return type == Card_Ctrl::Luck_sanye; }

bool Game_Manger::Get_Luck(int type) { return type == static_cast<int>(Card_Ctrl::Luck_sanye); }

bool Game_Manger::Get_Devil(int type) {
    return type == static_cast<int>(Card_Ctrl::devil) || type == static_cast<int>(Card_Ctrl::Devil_Att) ||
           type == static_cast<int>(Card_Ctrl::Devil_Diyu);
}

bool Game_Manger::Cheak_ISre(Card_Ctrl type) const {
    const Scane_Mess* mess = Scane_Mess::Instate;
    if (!mess || !mess->card_type_list) return false;
    const auto& cards = *mess->card_type_list;
    return std::any_of(cards.begin(), cards.end(), [type](const Cards_Type& c) { return c.card_type == type; });
}

void Game_Manger::Add_Devil(int num) {
    Save* save = store();
    if (!save) return;
    save->Save_Data_Devile(parseIntegerText(save->load_Data_Devil()) + num);
}

Card_Ctrl Game_Manger::GetCard_Ctrl(int num) {
    if (num < 0 || num >= kLastCardKind) return Card_Ctrl::Noon;
    return static_cast<Card_Ctrl>(num + 1);
}

// ---- the hero's movement input

engine::Joystick* Game_Manger::activeJoystick() const { return FixJoy ? Fix_joy.get() : joystick.get(); }

void Game_Manger::update() {
    if (const ladderfall::Player* p = hero()) {
        Can_L = !p->rbody;
        Can_R = !p->lbody;
        Can_U = !p->LUbody;
        Can_D = !p->lfoot;
    }
    // While the special encounter's glide runs the hero takes no input.
    if (TeShuRoom::zhuanyiAnim) return;

    // The keyboard is a second stick: W A S D push it all the way, through the same wall
    // probes and on the hero's own clock. It moves the hero only while a finger could touch
    // the stick (not while the hand is out or a panel covers it).
    const engine::Joystick* stick = activeJoystick();
    float h = stick ? stick->horizontal() : 0.0f;
    float v = stick ? stick->vertical() : 0.0f;
    const engine::Input& input = engine().input();
    const float keyH = static_cast<float>(input.key(engine::Key::D)) - static_cast<float>(input.key(engine::Key::A));
    const float keyV = static_cast<float>(input.key(engine::Key::W)) - static_cast<float>(input.key(engine::Key::S));
    // Whether the stick could be touched is a walk over every graphic, so it is asked only
    // while a key is held.
    if (h == 0 && v == 0 && (keyH != 0 || keyV != 0) && (!stick || engine::touchable(stick->object()))) {
        h = keyH;
        v = keyV;
        // A diagonal reaches as far as the stick's rim does, not further.
        if (h != 0 && v != 0) {
            constexpr float kRim = 0.70710678f;
            h *= kRim;
            v *= kRim;
        }
    }
    if (h < 0 && Can_L) movePlayer(Player_Move::Left, h, v);
    if (h > 0 && Can_R) movePlayer(Player_Move::Right, h, v);
    if (v > 0 && Can_U) movePlayer(Player_Move::Up, h, v);
    if (v < 0 && Can_D) movePlayer(Player_Move::Down, h, v);
    if (Player_Anim) Player_Anim->setBool("Run", h != 0 || v != 0);

    // J is the attack button's key (View_manger); T ends a main run (the hub and the arenas
    // have ends of their own).
    if (engine().input().key(engine::Key::T) && !inHub() && !Is_Model1) End_Game();
}

void Game_Manger::Move_Player(Player_Move dir) {
    const engine::Joystick* stick = activeJoystick();
    if (!stick) return;
    movePlayer(dir, stick->horizontal(), stick->vertical());
}

void Game_Manger::movePlayer(Player_Move dir, float h, float v) {
    if (!Player) return;
    // The hero's own clock, so slow time and the freeze's counterpart reach him too.
    const float t = Player_TimeLine ? Player_TimeLine->deltaTime() : engine::Clock::deltaTimeOf(*Player);
    engine::Transform& body = Player->transform();
    engine::Vec3 p = body.localPosition();
    switch (dir) {
    case Player_Move::Up:
    case Player_Move::Down:
        p.y += v * t * Speed;
        body.setLocalPosition(p);
        break;
    case Player_Move::Left:
    case Player_Move::Right:
        p.x += h * t * Speed;
        body.setLocalPosition(p);
        Change_Player_Dir(dir == Player_Move::Left ? -1 : 1);
        break;
    }
}

void Game_Manger::Player_Att() {
    const char* swing = Now_Dun ? "DunAtt" : "Att";
    // A held key asks every frame; the swing's sound goes with the swing's start only.
    if (Music_Ctrl::music && !(Player_Anim && Player_Anim->getBool(swing))) Music_Ctrl::music->Player_Music(1);
    if (Player_Anim) Player_Anim->setBool(swing, true);
}

void Game_Manger::Change_Player_Dir(int dir) {
    if (!Player) return;
    const ladderfall::Player* p = hero();
    const float s = static_cast<float>(dir);
    // A turn while he grows or shrinks into the giant takes effect at once: the growth
    // would otherwise keep him facing the way he faced when it began.
    if ((Player->transform().localScale().x < 0) != (s < 0)) engine::killTweens(*Player, engine::TweenKind::Scale);
    if (p && p->Is_Tank)
        Player->transform().setLocalScale({3 * s, 3, 1});
    else
        Player->transform().setLocalScale({s, 1, 1});
}

}  // namespace ladderfall
