/*
 * Runs the player's hand: an ordered list of card objects that is either tucked away at the edge
 * or fanned out for play. Starting the scene deals the start cards or takes back a parked run;
 * after that the toggle button switches between the two layouts, and a flag blocks it while cards
 * are moving. A new card arrives through a popup, and a full hand leads to an overflow choice that
 * either swaps the card in or throws it away. Spending a card removes it from the list at once,
 * while its object lives on until its fade ends. Tween callbacks hold Refs and test them, since
 * cards, popups or the hand may be gone by then.
 */
#include "game/cards/card_manger.h"

#include <algorithm>
#include <string>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/services/debug_log.h"
#include "engine/services/random.h"
#include "engine/tween/tween_kinds.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "game/cards/card.h"
#include "game/cards/drag_ui.h"
#include "game/cards/go_card_pack.h"
#include "game/hub/teaching_take.h"
#include "game/hub/ui_view_cotrl.h"
#include "game/hub/view_manger.h"
#include "game/persistence/save.h"
#include "game/player/player.h"
#include "game/run/game_manger.h"
#include "game/run/scane_mess.h"
#include "game/run/time_manger.h"
#include "game/run/total.h"

namespace ladderfall {

using engine::Ref;
using engine::SceneObject;
using engine::Vec3;

namespace {

constexpr float kRollInMove = 0.4f;
constexpr float kNoAnimTurn = 0.5f;
constexpr float kCameraTime = 0.5f;
// Fanning widens the view from 6 to 7.5, a quarter more, and lowers the camera; rollIn returns it
// to size 6 and height 0, so the two states must be changed together.
constexpr float kRolledOutSize = 7.5f;
constexpr float kRolledOutHeight = -1.23f;
constexpr float kRestSize = 6;

Vec3 turn(float angle) { return {0, 0, angle}; }

// Sideways at the screen's edge a card shows its picture only; its words come back in the fan.
constexpr float kWordsFade = 0.3f;

void showWordsOf(SceneObject& card, bool shown) {
    if (Card* face = card.get<Card>()) face->showWords(shown, kWordsFade);
}

// Run before a card gets a new pose. Without it, a layout that interrupts another would leave two
// tweens writing the same position or angle.
void killPose(SceneObject& card) {
    engine::killTweens(card, engine::TweenKind::LocalMove);
    engine::killTweens(card, engine::TweenKind::Rotate);
}

}  // namespace

// Places for a hand of one to four cards: local position, angle about z, and the limit later
// stored as Limit_Pos. Three cards, for example, turn 33, 10 and -10 degrees. Other counts, zero
// included, give an empty list, which Card_Root_out_Anim takes as the signal to tuck the hand in.
std::vector<Card_Manger::FanSlot> Card_Manger::fanLayout(int count) {
    switch (count) {
        case 1: return {{{-301, -396, 0}, 0, -400}};
        case 2: return {{{-426, -378, 0}, 10, -400}, {{-252, -385, 0}, -10, -400}};
        case 3: return {{{-406, -384, 0}, 33, -400}, {{-258, -336, 0}, 10, -345}, {{-101, -373, 0}, -10, -400}};
        case 4:
            return {{{-509, -395, 0}, 33, -400},
                    {{-358, -336, 0}, 10, -340},
                    {{-162, -330, 0}, -10, -332},
                    {{-6, -396, 0}, -33, -400}};
        default: return {};
    }
}

// Tucked cards share one position, so these angles around 90 degrees are what sets neighbours
// apart. An empty list tells rollIn that there is nothing to turn.
std::vector<float> Card_Manger::rolledInAngles(int count) {
    switch (count) {
        case 1: return {90};
        case 2: return {100, 90};
        case 3: return {100, 80, 90};
        case 4: return {100, 90, 80, 90};
        default: return {};
    }
}

void Card_Manger::onCreate() { Instance = this; }

void Card_Manger::onDestroy() {
    // If another hand has already taken over Instance, destroying this one must not clear it.
    if (Instance == this) Instance = nullptr;
}

void Card_Manger::onStart() {
    Card_All_Index = Card_Catalogue::makeCardAllIndex();
    Card_type_list = Card_Catalogue::cardTypeNames();

    Player_this = Player::Instace;
    if (Card_rool_out) {
        Ref<Card_Manger> self = this;
        Card_rool_out->onClick.addListener([self] {
            if (self) self->Roll_Button();
        });
    }
    // Runs before the early return below, so cards already in the list are numbered in the hub and
    // the tutorial too.
    Card_Updata_Index();
    // The hub holds no hand; the tutorial's hand is the two cards its teacher gives, with
    // no start cards and no parked run that would crowd them out of four places.
    if (IsMainCtiy || Is_Teatching) return;

    Scane_Mess* mess = Scane_Mess::Instate;
    const Game_Manger* gm = Game_Manger::game_Manger;
    // In a time trial the start cards are dealt only in the cellar, and a parked run is not
    // resumed. Outside it, a run is resumed when one is stored; otherwise the start cards are
    // dealt.
    const bool model1 = gm && gm->Is_Model1;
    const bool cellar = gm && gm->Is_Model1 && gm->Is_DiXiaShi;
    // A resume flag with nothing parked (the run was already taken back) deals the start cards.
    const bool resuming = mess && mess->isLoad && !model1 && Save::Instance &&
                          Save::Instance->load_Data_Now_Level().has_value();
    if (mess && !resuming && (!model1 || cellar)) {
        for (const Card_Ctrl kind : {mess->card1, mess->card2, mess->card3})
            if (kind != Card_Ctrl::Noon) Add_Card(kind, false);
    }
    if (resuming) resumeParkedRun();
}

// ---- catalogue

std::optional<Card_Manger::Card_Mess> Card_Manger::Get_Card_enum(Card_Ctrl card_Ctrl) const {
    return Card_Catalogue::Get_Card_enum(card_Ctrl, Images);
}
int Card_Manger::Get_card_index(Card_Ctrl card) const { return Card_Catalogue::Get_card_index(card, Card_type_list); }
int Card_Manger::Get_card_index(const std::string& card) const {
    return Card_Catalogue::Get_card_index(card, Card_type_list);
}
int Card_Manger::GetQua(int index) const { return Card_Catalogue::GetQua(index); }
int Card_Manger::Get_Card_Quality(Card_Ctrl card) const {
    return Card_Catalogue::Get_Card_Quality(card, Card_type_list);
}
int Card_Manger::Get_Card_Quality(const std::string& card) const {
    return Card_Catalogue::Get_Card_Quality(card, Card_type_list);
}

// ---- the parked run

void Card_Manger::resumeParkedRun() {
    // Copies the parked run into `load` first and reads from that copy, so the stored one can be
    // deleted at the end. Level, totals, weapon and health go back before the cards are dealt.
    engine().log().write("载入存档了");
    load = Save::Instance->load_Data_Now_Level();
    if (!load) return;
    const Save_Game& run = *load;
    if (Game_Manger* gm = Game_Manger::game_Manger) gm->Now_Level = run.Level;
    if (View_manger* view = View_manger::Instace) view->SetLevel(run.Level);
    engine().log().write(std::to_string(run.Heath) + "     " + std::to_string(run.Emeny_num) + "   " +
                         std::to_string(run.Card_num));
    if (Total* total = Total::total) {
        total->Emeny_num = run.Emeny_num;
        total->Card_num = run.Card_num;
    }
    restoreWeapon(run.Weapon_type);
    load_he();
    for (const Card_Ctrl kind : run.allCard)
        if (kind != Card_Ctrl::Noon) Add_Card(kind, false);
    // Writes the health a second time 0.3 seconds later, replacing whatever other start-up code
    // may have set in between. It reads the `load` member, which outlives the deletion on the next
    // line.
    start(laterLoadHe());
    Save::Instance->Delet_Now_Level();
    // The run has been taken back; the next run scene starts fresh.
    if (Scane_Mess::Instate) Scane_Mess::Instate->isLoad = false;
}

// Pairs type, slot and attack as Card_Effect does: type 1 is slot 0 with attack 2, type 2 is slot
// 1 with attack 3. Type 0 has no card; it is slot 2 with attack 1. A number outside 0 to 4 changes
// nothing. Durability is not reset here, unlike when the card is played.
void Card_Manger::restoreWeapon(int weaponType) {
    Player* hero = Player_this.get();
    Game_Manger* gm = Game_Manger::game_Manger;
    View_manger* view = View_manger::Instace;
    // Only the kinds that a weapon card hands over are put back; the archer's bow (5) comes
    // with the archer himself.
    if (weaponType >= 0 && weaponType <= 4 && Total::total) Total::total->Weapon_type = weaponType;
    switch (weaponType) {
        case 0:  // the plain sword
            if (hero) hero->Set_Weapon(2);
            if (gm) gm->Att = 1;
            break;
        case 1:  // the gold sword
            if (hero) hero->Set_Weapon(0);
            if (gm) gm->Att = 2;
            break;
        case 2:  // the axe
            if (hero) hero->Set_Weapon(1);
            if (gm) gm->Att = 3;
            break;
        case 3:  // the wooden shield blocks ten hits
            if (hero) {
                hero->Set_D(true);
                hero->Dont_Injure_num = 10;
            }
            if (view) view->Set_Bow(false, Weaspon_Far_Type::Gong);
            break;
        case 4:  // the staff
            if (view) view->Set_Bow(true, Weaspon_Far_Type::Fazhang);
            break;
        default: break;
    }
}

void Card_Manger::load_he() {
    if (!load) return;
    // The hero and the view are each given the health, so both must be written or the display and
    // the real value would differ.
    if (Player_this) Player_this->Heath = load->Heath;
    if (View_manger* view = View_manger::Instace) view->Set_Heath(load->Heath, true);
}

engine::Sequence Card_Manger::laterLoadHe() {
    co_await engine::wait(0.3f);
    load_he();
}

// ---- cards in and out

SceneObject& Card_Manger::makeCard(Card_Ctrl card_Ctrl) {
    // Without a card template the card is still held, as a bare card with no face.
    SceneObject& card = engine().hasTemplate(Card_Perfet) ? engine().instantiate(Card_Perfet, &object())
                                                          : engine().create("Card", &object());
    Card* face = card.get<Card>();
    // A template may come with its own Card component; one is added only when it does not, so code
    // after this point can rely on having a face.
    if (!face) face = &card.add<Card>();
    face->card_Catrl = card_Ctrl;
    card.transform().setLocalScale(kNewCardScale);
    // The newest card goes to the end of the list. Add_Re depends on that order when it looks for
    // the swapped-in card in the last place.
    Cards.push_back(&card);
    Card_Updata_Index();
    return card;
}

// Lays out the whole hand again, not just the new card. Three start cards therefore run rollIn for
// one, two and then three cards, and killPose lets the last layout replace the earlier ones.
void Card_Manger::Add_Card(Card_Ctrl card_Ctrl, bool No_Anim) {
    makeCard(card_Ctrl);
    if (No_Anim)
        Card_GO_Back_No_Anim(cardCount());
    else
        Card_GO_Back(cardCount());
}

void Card_Manger::Add_Card_Re(Card_Ctrl card_Ctrl, int /*num*/) {
    // Kept out of sight until the popup has landed on its place (Add_Re).
    makeCard(card_Ctrl).transform().setLocalScale({0, 0, 0});
}

// Drops cards whose objects are gone, then renumbers, so that Card_index equals the position in
// the list. After the middle of three cards is removed, the last one changes from 2 to 1. Call it
// after a change to Cards, because the layouts dereference the entries directly.
void Card_Manger::Card_Updata_Index() {
    std::erase_if(Cards, [](const Ref<SceneObject>& c) { return !c; });
    for (std::size_t i = 0; i < Cards.size(); ++i)
        if (Card* face = Cards[i]->get<Card>()) face->Card_index = static_cast<int>(i);
}

// Works on two clocks: the card leaves the list at once, so the count and the fan are already
// right, while its object stays for the 0.7-second fade and is destroyed when that completes. With
// `re` true the remaining cards are not fanned again, which leaves their movement to the caller.
void Card_Manger::Card_Des(engine::MaterialRef material, int dex, SceneObject& card, bool re) {
    showToggle(false);
    if (Total::total) ++Total::total->Card_num;
    Card* face = card.get<Card>();
    if (face) face->Des();
    engine().log().write("执行消灭卡了");
    if (!material) material = std::make_shared<engine::Material>();  // the fade still times the removal
    Ref<SceneObject> gone = &card;
    Ref<Card_Manger> self = this;
    engine::tweenMaterialFloat(card, material, engine::material_param::kFadeAmount, 1, 0.7f)
        .onComplete([gone, self] {
            if (!gone) return;
            // The icon is an object of its own, reachable through the card's DragUI, so it has to
            // be destroyed before the card is.
            if (DragUI* drag = gone->get<DragUI>(); drag && drag->Icon) gone->engine().destroy(*drag->Icon);
            gone->engine().destroy(*gone);
            // The toggle lives in the hand's own panel group, which no view change brings back
            // by itself: without it the hand could never be rolled in again.
            if (self) self->settleToggle();
        });
    // The hand's order follows the object, not the number it was given: a stale index
    // must never take out a different card.
    if (dex < 0 || dex >= cardCount() || Cards[static_cast<std::size_t>(dex)].get() != &card) {
        const auto it = std::find_if(Cards.begin(), Cards.end(), [&](const Ref<SceneObject>& c) { return c.get() == &card; });
        // A card that is not in the hand still fades and is destroyed, but the list and the layout
        // stay as they are.
        if (it == Cards.end()) return;
        dex = static_cast<int>(it - Cards.begin());
    }
    Update_Cards(dex, re);
}

void Card_Manger::Update_Cards(int dex, bool Re) {
    // The range check also means there is at least one card, so size() - 1 cannot wrap round. An
    // index out of range removes nothing, yet the hand is still renumbered and, unless Re is set,
    // fanned again.
    if (dex >= 0 && dex < cardCount()) {
        std::vector<Ref<SceneObject>> rest;
        rest.reserve(Cards.size() - 1);
        for (int i = 0; i < cardCount(); ++i)
            if (i != dex) rest.push_back(Cards[static_cast<std::size_t>(i)]);
        Cards = std::move(rest);
    }
    Card_Updata_Index();
    if (!Re) Card_Root_out_Anim(cardCount());
}

// ---- layouts

engine::Image* Card_Manger::toggleGlow() const {
    if (!Card_rool_out) return nullptr;
    // Relies on the glow being the toggle's first child; reordering the children in the scene
    // would fade something else or nothing.
    SceneObject* glow = Card_rool_out->object().child(0);
    return glow ? glow->get<engine::Image>() : nullptr;
}

void Card_Manger::stopCameraTweens() {
    // Only the hand's own zoom and lift: the encounter's glide moves the same camera, and its
    // arrival gives the hero his controls back.
    engine::killTweens(camera->object(), engine::TweenKind::CameraSize);
    engine::killTweens(camera->object(), engine::TweenKind::LocalMoveY);
}

void Card_Manger::Card_Roll_Out(int num) {
    if (Move_UI) Move_UI->setActive(false);
    if (Time_manger::time_Manger) Time_manger::time_Manger->Time_Low(false);
    if (camera) {
        stopCameraTweens();
        engine::tweenOrthoSize(*camera, kRolledOutSize, kCameraTime);
        engine::tweenLocalMoveY(camera->object(), kRolledOutHeight, kCameraTime);
    }
    // Becomes true as the fan starts to open, whereas rollIn clears it for a hand with cards only
    // when the turn has finished. Cando_Button makes Roll_Button ignore presses in between.
    Now_Roll_Out = true;
    Cando_Button = false;
    if (engine::Image* glow = toggleGlow()) {
        engine::killTweens(glow->object(), engine::TweenKind::Fade);
        engine::tweenFade(*glow, 0.5f, 0.5f).setDelay(0.3f);
    }
    Card_Root_out_Anim(num);
}

void Card_Manger::Card_Root_out_Anim(int num) {
    // The layout is chosen by the number of cards really held, so a caller passing too large a
    // count still gets the right fan.
    const int count = std::min(num, cardCount());
    const std::vector<FanSlot> fan = fanLayout(count);
    if (fan.empty()) {
        // Nothing to fan out: the empty hand goes straight back in.
        CanRo(true);
        Cando_Button = true;
        Card_GO_Back(0);
        return;
    }
    Ref<Card_Manger> self = this;
    for (int i = 0; i < count; ++i) {
        SceneObject& card = *Cards[static_cast<std::size_t>(i)];
        const FanSlot slot = fan[static_cast<std::size_t>(i)];
        const bool last = i == count - 1;
        Ref<SceneObject> held = &card;
        showWordsOf(card, true);
        killPose(card);
        engine::tweenLocalMove(card, slot.pos, kFanTime);
        // Position, angle and limit are stored on the card when it has arrived, not when it sets
        // off. The tweens share one duration, so the last card's completion stands for the whole
        // fan and unlocks dragging and the toggle.
        engine::tweenRotate(card, turn(slot.angle), kFanTime).onComplete([self, held, slot, last] {
            if (held) {
                if (Card* face = held->get<Card>()) {
                    face->Pos = slot.pos;
                    face->Angle = slot.angle;
                    face->Limit_Pos = slot.limit;
                }
            }
            if (last && self) {
                self->CanRo(true);
                self->Cando_Button = true;
            }
        });
    }
}

void Card_Manger::Card_GO_Back(int num) { rollIn(num, true); }

void Card_Manger::Card_GO_Back_No_Anim(int num) { rollIn(num, false); }

// Shared by both ways of tucking in. Without animation the camera gets a zero duration and the
// cards are placed directly, but the turn still takes kNoAnimTurn, because its completion is what
// ends the roll. Dragging stays off afterwards; only a finished fan turns it on again.
void Card_Manger::rollIn(int num, bool animated) {
    // A card landing in the fanned hand tucks it in at once: what the fan hid comes back with it.
    if (animated || Now_Roll_Out) showControls(true);
    if (Move_UI) Move_UI->setActive(true);
    if (animated && Card_Mess_game) engine::tweenScale(*Card_Mess_game, 0, 0.3f);
    if (camera) {
        const float t = animated ? kCameraTime : 0;
        stopCameraTweens();
        engine::tweenOrthoSize(*camera, kRestSize, t);
        engine::tweenLocalMoveY(camera->object(), 0, t);
    }
    Cando_Button = false;
    CanRo(false);
    if (engine::Image* glow = toggleGlow()) {
        engine::killTweens(glow->object(), engine::TweenKind::Fade);
        engine::tweenFade(*glow, 0, animated ? 0.3f : 0.0f);
    }

    const int count = std::min(num, cardCount());
    const std::vector<float> angles = rolledInAngles(count);
    if (angles.empty()) {
        Now_Roll_Out = false;
        Cando_Button = true;
        // With no card there is no turn whose completion would restore normal time, so a
        // half-second sequence does it instead.
        start(laterTimeNor());
        return;
    }
    Ref<Card_Manger> self = this;
    for (int i = 0; i < count; ++i) {
        SceneObject& card = *Cards[static_cast<std::size_t>(i)];
        showWordsOf(card, false);
        killPose(card);
        if (animated) {
            engine::tweenLocalMove(card, kRolledIn, kRollInMove);
        } else {
            card.transform().setLocalPosition(kRolledInNoAnim);
        }
        engine::Tween spin = engine::tweenRotate(card, turn(angles[static_cast<std::size_t>(i)]),
                                                 animated ? kFanTime : kNoAnimTurn);
        // One callback on the last card ends the roll for the whole hand; putting it on each card
        // would repeat the reset.
        if (i == count - 1)
            spin.onComplete([self] {
                if (!self) return;
                if (Time_manger::time_Manger) Time_manger::time_Manger->Time_Normal();
                self->Now_Roll_Out = false;
                self->Cando_Button = true;
            });
    }
}

engine::Sequence Card_Manger::laterTimeNor() {
    co_await engine::wait(0.5f);
    Time_Nor();
}

void Card_Manger::CanRo(bool iss) {
    for (const Ref<SceneObject>& card : Cards) {
        // A card can have been destroyed since the last renumbering, so empty Refs are passed over
        // here.
        if (!card) continue;
        if (DragUI* drag = card->get<DragUI>()) drag->setEnabled(iss);
        // The second child is taken as the glow, so the order of children in the card template
        // matters.
        if (SceneObject* glow = card->child(1)) glow->setActive(iss);
    }
}

void Card_Manger::Roll_Button() {
    // The tutorial hears of every press first: before the second goblin falls it is the
    // opening of the hand, after it the closing.
    if (Is_Teatching && Teaching_Take::Instace) {
        if (Teaching_Take::Instace->Types == 0)
            Teaching_Take::Instace->DoTake3();
        else
            Teaching_Take::Instace->DoTake6();
    }
    if (!Cando_Button) return;
    setView(Game_View_Type::Hide_Show_Card);
    if (Now_Roll_Out) {
        setView(Game_View_Type::Normal);
        Card_GO_Back(cardCount());
        showControls(true);
        start(showWait());
    } else {
        setView(Game_View_Type::LaJi);
        Card_Roll_Out(cardCount());
        start(showWait());
        showControls(false);
    }
}

engine::Sequence Card_Manger::showWait() {
    co_await engine::wait(0.8f);
    // Tested after the wait, not before: an overflow choice may open during those 0.8 seconds, and
    // its view must not be replaced by the normal one.
    if (!Beyond) {
        setView(Game_View_Type::Normal);
        setView(Game_View_Type::ZhanKai);
    }
}

// ---- new cards

void Card_Manger::Add_New_Card(SceneObject& pos, Card_Ctrl type) {
    engine().log().write("新卡片list的数量 " + std::to_string(New_Cardslist.size()));
    engine().log().write("卡片的数量" + std::to_string(Cards.size()));
    if (!New_Cardslist.empty() && !New_Cardslist.front()) New_Cardslist.erase(New_Cardslist.begin());
    const int pending = static_cast<int>(New_Cardslist.size());
    const int held = cardCount();
    // Popups in flight count as cards. With four places, two held and one in flight give 3, which
    // still fits. Three held and one in flight give 4, which does not, and the card is dropped.
    // Four held with none in flight is the overflow case, which opens a popup all the same.
    const bool room = pending + held <= kMaxCards - 1;
    const bool overflow = pending == 0 && held == kMaxCards;
    if (!room && !overflow) return;  // no room and a choice already under way: the card is lost
    if (!engine().hasTemplate(New_Card)) return;  // no popup to show it in: the card is lost

    setView(Game_View_Type::New_Card_UI);
    showToggle(false);
    start(showWait());
    // An interface object drops at its own place on the screen; a world object where the camera sees it.
    engine::Vec2 screen;
    if (pos.getInParent<engine::Canvas>())
        screen = engine::RectTransform::of(pos).referencePosition();
    else
        screen = engine::Canvas::canvasToReference(engine::Canvas::worldToCanvas(engine(), pos.transform().position()));
    SceneObject& popup = engine().instantiate(New_Card, object().parent());
    Go_CardPack* pack = popup.get<Go_CardPack>();
    if (!pack) pack = &popup.add<Go_CardPack>();
    // Listed at once, so the next call in the same frame already counts it. Supple_Card_True needs
    // this when it adds several cards in one loop.
    New_Cardslist.push_back(&popup);
    beyond_card = type;
    pack->Go_Cards(screen, type);
}

// ---- the overflow choice

void Card_Manger::Beyond_Cards(SceneObject& beyond) {
    // Remembers the popup for Bey_Card_Do, enlarges it and fans the hand beside it. The message
    // appears only once the popup has reached its place.
    Bey_Card = &beyond;
    if (Go_CardPack* pack = beyond.get<Go_CardPack>(); pack && pack->Delet_Button)
        pack->Delet_Button->object().setActive(true);
    showControls(false);
    Ref<SceneObject> popup = &beyond;
    engine::tweenScale(beyond, {2.4f, 3.1f, 1}, 0.5f);
    engine::tweenLocalMove(beyond, {-150, 100, 0}, 0.5f).onComplete([popup] {
        if (!popup) return;
        if (Go_CardPack* pack = popup->get<Go_CardPack>()) pack->Show_Mess();
    });
    if (Beython_Game) Beython_Game->setActive(true);
    Card_Roll_Out(cardCount());
    // While this is set, showWait leaves the view alone and settleToggle keeps the toggle hidden.
    Beyond = true;
    setView(Game_View_Type::Beyond);
}

void Card_Manger::Hide_Bey_Game() {
    if (Beython_Game) Beython_Game->setActive(false);
    if (Dont_Move_cards) Dont_Move_cards->setActive(true);
}

// Ends the overflow choice by swapping the card in. The held cards move to the first places of the
// full fan while the popup glides towards the last one. When its turn completes, Add_Re reveals
// the real card there and the popup is destroyed.
void Card_Manger::Bey_Card_Do() {
    Ref<Card_Manger> self = this;
    Ref<SceneObject> popup = Bey_Card;
    // The order matters for settleToggle at the end: it keeps the toggle hidden while Beyond is
    // set or a popup is still in flight, so the flag is cleared and the popup destroyed first.
    const auto finish = [self, popup] {
        if (!self) return;
        self->Add_Re();
        self->Beyond = false;
        if (popup) popup->engine().destroy(*popup);
        if (self->Dont_Move_cards) self->Dont_Move_cards->setActive(false);
        self->setView(Game_View_Type::Show_Card_UI);
        self->settleToggle();
    };
    // With no popup to wait for, there is no tween to hang the ending on, so it runs at once.
    if (!popup) {
        Card_Root_out_Anim_Re();
        finish();
        return;
    }
    if (Go_CardPack* pack = popup->get<Go_CardPack>()) pack->End_Mess();
    engine::tweenLocalMove(*popup, {270, -367, 0}, 0.7f);
    engine::tweenScale(*popup, {2.8f, 3.6f, 1}, 0.8f);
    Card_Root_out_Anim_Re();
    engine::tweenRotate(*popup, turn(-33), 0.7f).onComplete(finish);
}

void Card_Manger::Card_Root_out_Anim_Re() {
    // Uses the full-hand layout but moves at most kMaxCards - 1 cards, leaving the last place open
    // for the arriving one. It does not unlock the hand; Add_Re does that.
    const std::vector<FanSlot> fan = fanLayout(kMaxCards);
    const int count = std::min(cardCount(), kMaxCards - 1);
    for (int i = 0; i < count; ++i) {
        SceneObject& card = *Cards[static_cast<std::size_t>(i)];
        const FanSlot slot = fan[static_cast<std::size_t>(i)];
        Ref<SceneObject> held = &card;
        showWordsOf(card, true);
        killPose(card);
        engine::tweenLocalMove(card, slot.pos, kFanTime);
        engine::tweenRotate(card, turn(slot.angle), kFanTime).onComplete([held, slot] {
            if (!held) return;
            if (Card* face = held->get<Card>()) {
                face->Pos = slot.pos;
                face->Angle = slot.angle;
                face->Limit_Pos = slot.limit;
            }
        });
    }
}

void Card_Manger::Add_Re() {
    // A hand that is not full has no card in the last place, so there is nothing to reveal.
    if (cardCount() < kMaxCards) return;
    SceneObject& card = *Cards[kMaxCards - 1];
    const FanSlot slot = fanLayout(kMaxCards)[kMaxCards - 1];
    killPose(card);
    showWordsOf(card, true);
    // Add_Card_Re left the card at scale zero. It now appears in its final place at -20 degrees
    // and turns on to the slot's -33, carrying on the popup's movement.
    card.transform().setLocalScale(kNewCardScale);
    card.transform().setLocalPosition(slot.pos);
    card.transform().setLocalEulerAngles(turn(-20));
    Ref<Card_Manger> self = this;
    Ref<SceneObject> held = &card;
    engine::tweenRotate(card, turn(slot.angle), 0.3f).onComplete([self, held, slot] {
        if (held) {
            if (Card* face = held->get<Card>()) {
                face->Pos = slot.pos;
                face->Angle = slot.angle;
                face->Limit_Pos = slot.limit;
            }
        }
        if (self) {
            self->CanRo(true);
            self->Cando_Button = true;
        }
    });
}

void Card_Manger::Bey_Card_Thrown() { start(laterThrown()); }

engine::Sequence Card_Manger::laterThrown() {
    // As long as the popup's back takes to fade.
    co_await engine::wait(1);
    setView(Game_View_Type::Normal);
    settleToggle();
}

void Card_Manger::settleToggle() {
    // A popup still on its way into the hand shows the toggle when it lands.
    const bool flying = std::any_of(New_Cardslist.begin(), New_Cardslist.end(), [](const Ref<SceneObject>& p) {
        // A popup that was thrown away or is about to be destroyed does not count as flying, so
        // the toggle can return while its object still exists.
        const Go_CardPack* pack = p && !p->destroyPending() ? p->get<Go_CardPack>() : nullptr;
        return pack && !pack->thrown;
    });
    if (!flying && !Beyond) showToggle(true);
}

// ---- supply and small services

void Card_Manger::Supple_Cards() { start(laterSupply()); }

engine::Sequence Card_Manger::laterSupply() {
    co_await engine::wait(1);
    Supple_Card_True();
}

void Card_Manger::Supple_Card_True() {
    // Counted after the one-second wait, so cards gained or spent meanwhile are included. With one
    // card held and no popups, three are added: held plus pending goes 1, 2, 3, and Add_New_Card
    // accepts each.
    const int free = kMaxCards - cardCount();
    const Scane_Mess* mess = Scane_Mess::Instate;
    if (mess && mess->card_type_list && !mess->card_type_list->empty()) {
        const std::vector<Cards_Type>& owned = *mess->card_type_list;
        for (int i = 0; i < free; ++i) {
            // Picks are independent, so the same owned card can come up more than once.
            const int pick = engine().random().range(0, static_cast<int>(owned.size()));
            Add_New_Card(object(), owned[static_cast<std::size_t>(pick)].card_type);
        }
    }
    showControls(true);
}

void Card_Manger::Show_Delet_Obj(bool showed, bool shwoall) {
    if (!Delete_obj) return;
    engine::killTweens(Delete_obj->object(), engine::TweenKind::Fade);
    // Fades to 0 when hidden, whatever the second flag says; when shown, to 0.3, or to 1 if
    // shwoall is set.
    engine::tweenFade(*Delete_obj, !showed ? 0.0f : (shwoall ? 1.0f : 0.3f), 0.5f);
}

void Card_Manger::Cards_Set(Vec3 pos) {
    // Drops the incoming z so that the object stays on the z = 0 plane.
    if (Card222) Card222->transform().setPosition({pos.x, pos.y, 0});
}

void Card_Manger::Dont_Find() {
    if (!No_find) return;
    // Off and on again: a second miss shows the notice for its full time.
    No_find->setActive(false);
    No_find->setActive(true);
}

void Card_Manger::Time_Nor() {
    if (Time_manger::time_Manger) Time_manger::time_Manger->Time_Normal();
    showControls(true);
}

// ---- devil cards

bool Card_Manger::Cards_Now_Have_Devil() const {
    return std::any_of(Cards.begin(), Cards.end(), [](const Ref<SceneObject>& c) {
        const Card* face = c ? c->get<Card>() : nullptr;
        return face && face->card_Catrl == Card_Ctrl::devil;
    });
}

void Card_Manger::Cards_Reduce_Devil() {
    // Concerns the devil cards still held, whereas Cards_Devile_Add_bnuff below concerns
    // Devil_Diyu cards; the two kinds are easily confused.
    for (const Ref<SceneObject>& c : Cards)
        if (Card* face = c ? c->get<Card>() : nullptr; face && face->card_Catrl == Card_Ctrl::devil) face->Devil_Reduce();
}

void Card_Manger::Cards_Devile_Add_bnuff() {
    // Called by Card_Effect when a devil card is played, and raises the buff by one per call.
    for (const Ref<SceneObject>& c : Cards)
        if (Card* face = c ? c->get<Card>() : nullptr; face && face->card_Catrl == Card_Ctrl::Devil_Diyu)
            face->Devil_Add_buff(1);
}

// ---- helpers

void Card_Manger::setView(Game_View_Type type) const {
    // This helper and the two below do nothing when their target is absent, so the hand's logic
    // also runs in a scene without that interface.
    if (UI_View_Cotrl::Instace) UI_View_Cotrl::Instace->Set_Type(type);
}

void Card_Manger::showToggle(bool shown) const {
    if (Card_rool_out) Card_rool_out->object().setActive(shown);
}

void Card_Manger::showControls(bool shown) const {
    if (View_manger::Instace) View_manger::Instace->Hidden_UI(shown);
}

}  // namespace ladderfall
