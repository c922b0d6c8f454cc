#include "game/run/autoplay_bot.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>

#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/services/desktop_rewarded_video.h"
#include "engine/services/main_thread_queue.h"
#include "engine/services/random.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/joystick.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/bosses/fall_move_goone.h"
#include "game/bosses/move_yinfu.h"
#include "game/bosses/tyxc_dotake.h"
#include "game/cards/card.h"
#include "game/cards/card_manger.h"
#include "game/cards/draw_card_manger.h"
#include "game/enemies/chilun_enemy.h"
#include "game/enemies/cow.h"
#include "game/enemies/di_ci.h"
#include "game/enemies/dilei_zz.h"
#include "game/enemies/du_qi_shang_hai.h"
#include "game/enemies/du_su.h"
#include "game/enemies/dun_enemy.h"
#include "game/enemies/emeny_ctrl.h"
#include "game/enemies/emeny_ghost.h"
#include "game/enemies/enemy.h"
#include "game/enemies/fire_move.h"
#include "game/enemies/huoqiu.h"
#include "game/enemies/long_gun_enemy.h"
#include "game/enemies/mage_enemy.h"
#include "game/enemies/mushroom_boom.h"
#include "game/enemies/pingzi.h"
#include "game/enemies/small_emeny.h"
#include "game/enemies/venom.h"
#include "game/enemies/xu_kong_xianjing.h"
#include "game/hub/coming_panel.h"
#include "game/hub/player_main_ctiy.h"
#include "game/hub/ranking.h"
#include "game/hub/start_panel.h"
#include "game/hub/take.h"
#include "game/hub/take_story.h"
#include "game/hub/view_manger.h"
#include "game/meta/yin_coin_manger.h"
#include "game/player/player.h"
#include "game/run/game_manger.h"
#include "game/run/go_next.h"
#include "game/run/key_show.h"
#include "game/run/te_shu_room.h"
#include "game/run/total.h"
#include "game/scenes/scene_indices.h"

namespace ladderfall {

namespace {
using engine::Vec2;

constexpr float kStandOff = 1.3f;     // where the blade lands and the enemy's swing falls short
constexpr float kBladeAhead = 1.45f;  // the blade's reach in front, to an enemy's middle
constexpr float kBladeAbove = 0.7f;   // and above or below
constexpr float kPressShows = 0.1f;   // a press shows in the hero's swing within this
constexpr float kCrowdReach = 1.3f;   // enemies this close count as a crowd
constexpr float kStuckAfter = 0.8f;   // seconds without progress before a detour
constexpr float kDetourLength = 0.6f;

constexpr float kEndPanelWatch = 7.0f;    // the panel slides in, the pointer sweeps, the card turns
constexpr float kAdvertPatience = 20.0f;  // a requested advert loads and plays within this
constexpr float kTrapReach = 1.15f;       // spikes, mines and void traps reach a hero this close
constexpr float kPathCaution = 0.35f;     // hazards are given this much more room on the way
constexpr float kGuardBerth = 1.2f;       // a guarded shield bearer's swing falls short of this
constexpr float kGuardLast = 100;         // a guarded bearer ranks behind every other enemy
constexpr float kArenaRight = 5.0f;       // the arena's pit is wider than the floors' room on the right

// Fingers of its own, apart from the mouse: one on the stick, one for taps, one for cards.
constexpr int kStickFinger = 7;
constexpr int kTapFinger = 8;
constexpr int kCardFinger = 9;
constexpr float kStickDeadZone = 0.05f;  // a push this small lifts the finger
constexpr int kAnswerFrames = 6;         // a control answers a tap within these frames
constexpr float kRimPush = 0.3f;         // the least push out of a danger the hero stands in
constexpr float kStallAfter = 3.0f;      // seconds without getting nearer the goal
constexpr float kWaypointStep = 2.2f;
constexpr Vec2 kRoomMin{-5.0f, -2.5f}, kRoomMax{4.3f, 1.8f};  // where the hero can stand
// The knight's riders: a rider's volume stands 1.7 high however its picture lies, the hero
// 0.9, so its lane hurts him within 1.3 of its height; more is kept clear, for the touch
// is seen a step late.
constexpr float kRiderBand = 1.6f;
constexpr float kRiderPast = 1.2f;    // half a rider and half the hero: it has gone by
constexpr float kRiderSprint = 0.7f;  // seconds: closer than this, the sprint's shelter
constexpr float kHeroPace = 2.5f;     // about what the hero walks a second
// The clown's notes: one blow cuts one down. Those within this reach come before the clown,
// farther ones fly faster than he walks.
constexpr float kNoteReach = 3.5f;
constexpr float kNoteFirst = 3.0f;  // a note counts as this much nearer than anything else
// At a shop, the boosts worth buying first: attack, then health, then speed.
constexpr std::array<int, 3> kShopOrder{2, 0, 1};
constexpr float kShopPatience = 20;  // seconds at a shop before it walks on
constexpr float kOnCard = 0.3f;      // near enough the card's middle to stand on it

// The hub: the talkers of a newcomer's tour, each by the name over him and the flag his
// hint shows by, and the stair gate last.
struct Talker {
    const char* object;
    const bool* near;
};
const std::array<Talker, 3> kTour{{{"国王", &Player_main_Ctiy::Now_Take},
                                   {"城堡骑士", &Player_main_Ctiy::CBqs},
                                   {"牧师神父", &Player_main_Ctiy::mushi}}};
constexpr const char* kStairGate = "开始游戏";
constexpr float kHubNear = 0.3f;        // close enough along an axis to change keys
constexpr float kReadFor = 1.5f;        // seconds a prompt is read before it is answered
constexpr float kTalkPatience = 40.0f;  // a talk still open after this is closed outright
constexpr float kPanelFade = 0.6f;      // the start panel fades in within this

Vec2 flat(engine::Vec3 v) { return {v.x, v.y}; }

/// The whole number a text shows, if it shows one.
std::optional<int> shownNumber(const engine::SceneObject* o) {
    const auto* text = o ? o->get<engine::Text>() : nullptr;
    if (!text) return std::nullopt;
    int value = 0;
    const char* first = text->text.data();
    const char* last = first + text->text.size();
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc{} || end == first) return std::nullopt;
    return value;
}

bool playing(const engine::SceneObject& o, const char* state) {
    const auto* animator = o.get<engine::Animator>();
    return animator && animator->isInState(state);
}

/// A shield bearer with its guard up toward the hero at `me`: the blow would only chip the shield.
bool guarding(const Dun_Enemy& bearer, Vec2 me) {
    const float facing = bearer.transform().localScale().x;
    const float toHero = me.x - bearer.transform().position().x;
    return bearer.NowDun && facing * toHero > 0;
}

/// A lit mushroom blows soon: its fuse is out by touch, or its clip is swelling.
bool lit(const MushroomBoom& mushroom) {
    const engine::SceneObject* bomb = mushroom.emenybens.get();
    return mushroom.iszbBoom || (bomb && playing(*bomb, "fuse"));
}
}  // namespace

void AutoplayBot::onCreate() {
    // It plays on through restarts and back from the end panel.
    engine().keepAcrossLoads(object());
    startScene_ = engine().sceneIndex();
}

bool AutoplayBot::watchAdvert() {
    if (engine::SceneObject* close = engine().find(engine::DesktopRewardedVideo::kCloseButton);
        close && close->activeInHierarchy()) {
        tap(close);
        return true;
    }
    const engine::SceneObject* skip = engine().find(engine::DesktopRewardedVideo::kSkipButton);
    return skip && skip->activeInHierarchy();
}

void AutoplayBot::playEndPanel(Game_Manger& run) {
    // Real time: the run's clocks are stopped while the panel is up.
    endWait_ += engine().time().unscaledDeltaTime;
    // An advert on screen: watch it to the end, then close it for the reward.
    if (watchAdvert()) return;
    if (endWait_ < kEndPanelWatch || !run.End_Panel) return;
    auto* panel = run.End_Panel->get<Draw_card_Manger>();
    if (!panel) return;
    // The first death of a run is revived through the advert; later ones start over.
    const bool firstDeath = panel->Ad_Num >= Draw_card_Manger::kRevivesPerRun;
    if (firstDeath && !reviveAsked_ && panel->Ad_Contiune && tap(&panel->Ad_Contiune->object())) {
        reviveAsked_ = true;
        return;
    }
    if (reviveAsked_ && endWait_ < kEndPanelWatch + kAdvertPatience) return;
    // Over for good: back to the hub, where the next run starts from the stair gate.
    const engine::Ref<engine::Button>& next = sawHub_ && panel->Exit ? panel->Exit : panel->Restart;
    if (next && tap(&next->object())) endWait_ = -kEndPanelWatch;  // once
}

// Between runs (in the hub, or while the next loads) the last run's figures are as last seen.
int AutoplayBot::totalKills() const { return earlierKills + (tally_ ? tally_->Emeny_num : lastKills_); }

int AutoplayBot::totalCards() const { return earlierCards + (tally_ ? tally_->Card_num : lastCards_); }

void AutoplayBot::holdKey(std::optional<engine::Key> key) {
    if (key == keyHeld_) return;
    // Fed at the start of the next frame, as the window's key events are.
    engine::Input* input = &engine().input();
    const std::optional<engine::Key> up = keyHeld_;
    engine().mainThread().post([input, up, key] {
        if (up) input->keyUp(*up);
        if (key) input->keyDown(*key);
    });
    keyHeld_ = key;
}

void AutoplayBot::walkKeys(Vec2 goal, Vec2 me) {
    const Vec2 d = goal - me;
    if (std::abs(d.x) < kHubNear && std::abs(d.y) < kHubNear) {
        holdKey(std::nullopt);
        return;
    }
    // One key at a time, the larger way first; the one held is kept while it still leads
    // somewhere, so the hero does not turn back and forth on the diagonal.
    const bool across = keyHeld_ == engine::Key::A || keyHeld_ == engine::Key::D;
    const bool keepAcross = across && std::abs(d.x) >= kHubNear;
    const bool keepUpDown = keyHeld_ && !across && std::abs(d.y) >= kHubNear;
    const bool horizontal = keepAcross || (!keepUpDown && std::abs(d.x) >= std::abs(d.y));
    holdKey(horizontal ? (d.x > 0 ? engine::Key::D : engine::Key::A) : (d.y > 0 ? engine::Key::W : engine::Key::S));
}

bool AutoplayBot::closeComingPanels() {
    // A panel the talk opened over the hub (the castle knight's daily reward, a system still
    // to come): its own button closes it.
    for (ComingPanel* panel : engine().findObjectsOfType<ComingPanel>()) {
        if (!panel->object().activeInHierarchy() || !panel->close) continue;
        if (panel->transform().localScale().x > 0.3f) tap(&panel->close->object());
        return true;
    }
    return false;
}

bool AutoplayBot::talkDone() {
    Take* take = Take::Instance;
    if (!take) return true;
    // A prompt with a choice: read it, then "不用了".
    for (const auto& group : take->shoeTake_s) {
        const Take_Story* story = group ? group->get<Take_Story>() : nullptr;
        if (!story || !group->activeInHierarchy() || !story->No_button) continue;
        if (hubWait_ >= kReadFor && touchable(&story->No_button->object())) {
            tap(&story->No_button->object());
            hubWait_ = 0;
        }
        return false;
    }
    // A saying or a story: typed to its end, then its close control shows.
    if (take->Close_button && touchable(take->Close_button.get())) {
        tap(take->Close_button.get());
        return false;
    }
    if (hubWait_ > kTalkPatience && take->ALL_Close && tap(&take->ALL_Close->object())) return false;
    if (closeComingPanels()) return false;
    // Shrunk away, and the hub's controls back.
    View_manger* view = View_manger::Instace;
    return take->transform().localScale().x < 0.01f && !Take::closeing && view && touchable(view->Att.get());
}

void AutoplayBot::playHub(View_manger& view) {
    if (hub_.get() != &view) {
        // A hub it has not walked yet: from the opening logo (or a run's end) to the gate.
        hub_ = &view;
        hubStep_ = HubStep::Walk;
        hubWait_ = 0;
        shopping_.newVisit(engine());
    }
    sawHub_ = true;
    hubWait_ += engine().time().unscaledDeltaTime;
    const engine::SceneObject* hero = view.Player_gameobj.get();
    // The controls show once the opening logo has gone.
    if (!hero || !touchable(view.Att.get())) {
        if (hubStep_ == HubStep::Walk) {
            holdKey(std::nullopt);
            return;
        }
    }
    const Vec2 me = flat(hero ? hero->transform().position() : engine::Vec3{});
    // A talk it did not mean to open (a wandering talker came by as it pressed): out of it.
    if (const Take* take = Take::Instance;
        hubStep_ != HubStep::Talk && hubStep_ != HubStep::Shop && take && take->transform().localScale().x > 0.01f) {
        holdKey(std::nullopt);
        talkDone();
        return;
    }
    switch (hubStep_) {
        case HubStep::Walk: {
            const bool touring = tourNext_ < kTour.size();
            if (!touring && shopping_.busy()) {
                hubStep_ = HubStep::Shop;
                return;
            }
            const char* place = touring ? kTour[tourNext_].object : kStairGate;
            const engine::SceneObject* goal = engine().find(place);
            if (!goal) {  // a hub without that place: on to the next
                ++tourNext_;
                return;
            }
            const bool there = touring ? *kTour[tourNext_].near : ranking::NowStart;
            Vec2 at = flat(goal->transform().position());
            // Another talker's hint up as well: the interact button would go to the first in
            // its order, so on round to the side of this one away from him.
            bool crowded = false;
            for (const Talker& other : kTour) {
                const engine::SceneObject* o = engine().find(other.object);
                if (o == goal || !o || !*other.near) continue;
                const Vec2 away = at - flat(o->transform().position());
                at = at + (away.length() > 1e-3f ? away * (1.2f / away.length()) : Vec2{1.2f, 0});
                crowded = true;
            }
            if (!there || crowded) {
                // The talkers stand at their zones' middles; the gate's zone lies in front of it.
                walkKeys(at, me);
                return;
            }
            holdKey(std::nullopt);
            if (tap(view.Att.get())) {
                hubStep_ = touring ? HubStep::Talk : HubStep::Start;
                hubWait_ = 0;
                if (touring) talkedTo.emplace_back(place);
            }
            return;
        }
        case HubStep::Talk:
            if (hubWait_ > 0.6f && talkDone()) {
                ++tourNext_;
                hubStep_ = HubStep::Walk;
                hubWait_ = 0;
            }
            return;
        case HubStep::Shop:
            if (!shopping_.step(view, me, engine().time().unscaledDeltaTime)) {
                hubStep_ = HubStep::Walk;
                hubWait_ = 0;
            }
            return;
        case HubStep::Start: {
            auto* start = view.Start_Panel ? view.Start_Panel->get<Start_Panel>() : nullptr;
            if (!start || !start->Start_Game) return;
            if (hubWait_ < kPanelFade) return;
            if (!start->object().activeInHierarchy()) {
                // It did not open (the gate was left a moment early): walk on and try again.
                if (hubWait_ > 3) hubStep_ = HubStep::Walk;
                return;
            }
            // The seal and the start cards are chosen here, before the way up.
            if (shopping_.atStartPanel(*start, engine().time().unscaledDeltaTime)) {
                hubWait_ = kPanelFade;
                return;
            }
            tap(&start->Start_Game->object());  // the run loads behind the cover
            return;
        }
    }
}

bool AutoplayBot::arenaFight() { return Game_Manger::game_Manger && Game_Manger::game_Manger->Is_Model1; }

void AutoplayBot::addDanger(Vec2 at, float radius, bool sprint) { dangers_.push_back({at, radius, sprint}); }

AutoplayBot::Known AutoplayBot::classify(engine::SceneObject& o) {
    // Looked up once per object: finding a component by type is a search, and the bot
    // looks at every enemy and trap each frame.
    if (auto it = known_.find(&o); it != known_.end() && it->second.object.get() == &o) return it->second;
    Known k{&o, Kind::Other, nullptr};
    if (auto* c = o.get<MushroomBoom>())
        k = {&o, Kind::Mushroom, c};
    else if (auto* c2 = o.get<Cow>())
        k = {&o, Kind::Bull, c2};
    else if (auto* c3 = o.get<Emeny_Ctrl>())
        k = {&o, Kind::Sleeper, c3};
    else if (auto* c4 = o.get<ChilunEnemy>())
        k = {&o, Kind::Gear, c4};
    else if (auto* c5 = o.get<Emeny_Ghost>())
        k = {&o, Kind::Ghost, c5};
    else if (auto* c6 = o.get<Small_Emeny>())
        k = {&o, Kind::Small, c6};
    else if (auto* c10 = o.get<Dun_Enemy>())
        k = {&o, Kind::Shield, c10};
    else if (o.get<地刺>() || o.get<XuKongXianjing>())
        k = {&o, Kind::Trap, nullptr};
    else if (o.get<DileiZZ>())
        k = {&o, Kind::Mine, nullptr};
    else if (o.get<huoqiu>())
        k = {&o, Kind::FallingFire, nullptr};
    else if (o.get<Fire_Move>())
        k = {&o, Kind::Fireball, nullptr};
    else if (auto* c7 = o.get<毒素>())
        k = {&o, Kind::Glob, c7};
    else if (o.get<毒气伤害>())
        k = {&o, Kind::Cloud, nullptr};
    else if (auto* c8 = o.get<Move_Yinfu>())
        k = {&o, Kind::Note, c8};
    else if (auto* c9 = o.get<Fall_Move_Goone>())
        k = {&o, Kind::Rider, c9};
    else if (auto* c11 = o.get<LongGunEnemy>())
        k = {&o, Kind::Spear, c11};
    else if (o.get<mage_Enemy>() || o.get<venom>())
        k = {&o, Kind::Caster, nullptr};
    known_[&o] = k;
    return k;
}

void AutoplayBot::gatherDangers(const std::vector<engine::SceneObject*>& enemies,
                                const std::vector<engine::SceneObject*>& hazards, Vec2 me) {
    dangers_.clear();
    riders_.clear();
    // A guarded shield bearer is kept at arm's length while anything else is there to fight;
    // alone on a floor (the last before the ladder) it is worn down where it stands.
    const auto fightable = [this](engine::SceneObject* o) { return classify(*o).kind != Kind::Shield; };
    // In an arena the fight keeps out of a raised shield's swing itself.
    const bool others = !arenaFight() && std::any_of(enemies.begin(), enemies.end(), fightable);
    for (engine::SceneObject* o : enemies) {
        const Known k = classify(*o);
        const Vec2 at = flat(o->transform().position());
        switch (k.kind) {
            case Kind::Shield:
                if (others && guarding(static_cast<const Dun_Enemy&>(*k.component), me))
                    addDanger(at, kGuardBerth, false);
                break;
            case Kind::Mushroom:
                if (lit(static_cast<const MushroomBoom&>(*k.component))) addDanger(at, 2.6f, true);
                break;
            case Kind::Bull:  // winding up or charging: out of the line, fast (in an arena the fight sees to it)
                if (!arenaFight() && !static_cast<const Cow&>(*k.component).CanMove) addDanger(at, 2.8f, true);
                break;
            case Kind::Sleeper:  // napping it cannot be hurt, and it wakes swinging
                if (static_cast<const Emeny_Ctrl&>(*k.component).Speed) addDanger(at, 0.9f, false);
                break;
            case Kind::Gear:
                if (const auto& saw = static_cast<const ChilunEnemy&>(*k.component).Chilunwuq;
                    saw && saw->activeInHierarchy())
                    addDanger(flat(saw->transform().position()), 0.75f, false);
                break;
            default:
                break;
        }
    }
    for (engine::SceneObject* o : hazards) {
        const Known k = classify(*o);
        const Vec2 at = flat(o->transform().position());
        switch (k.kind) {
            case Kind::Trap:
                addDanger(at, kTrapReach, false);
                break;
            case Kind::Mine:
                addDanger(at, playing(*o, "fuse") ? 2.4f : kTrapReach, playing(*o, "fuse"));
                break;
            case Kind::FallingFire:
                for (float below = 0; below < 2.5f; below += 0.8f) addDanger(at - Vec2{0, below}, 0.7f, false);
                break;
            case Kind::Fireball:
                addDanger(at, 0.8f, false);
                break;
            case Kind::Glob:
                addDanger(flat(static_cast<const 毒素&>(*k.component).pointB), 1.45f, false);
                break;
            case Kind::Cloud:  // its 0.8 circle reaches the hero's box corner from 1.35 off
                addDanger(at, 1.45f, false);
                break;
            case Kind::Rider: {
                // It gallops along its own up axis, the way its `dir` says.
                const auto& rider = static_cast<const Fall_Move_Goone&>(*k.component);
                const float a = o->transform().rotationZ() * std::numbers::pi_v<float> / 180.0f;
                riders_.push_back({at, -std::sin(a) * static_cast<float>(rider.dir) * rider.speed});
                break;
            }
            default:
                break;
        }
    }
}

Vec2 AutoplayBot::slideOut(Vec2 push, Vec2 toGoal) {
    const float pushLength = push.length(), goalLength = toGoal.length();
    if (pushLength < 1e-4f) return push;
    const Vec2 out = push * (1 / pushLength);
    if (goalLength < 1e-4f) return out;
    Vec2 g = toGoal * (1 / goalLength);
    // Of the way to the goal, only what does not lead back in.
    const float in = g.x * out.x + g.y * out.y;
    if (in < 0) g = g - out * in;
    return out * 0.7f + g;
}

Vec2 AutoplayBot::dangerPush(Vec2 me, float margin, bool& inside, bool& sprint) const {
    Vec2 push{};
    inside = false;
    sprint = false;
    for (const Danger& d : dangers_) {
        const float reach = d.radius + margin;
        const Vec2 away = me - d.at;
        const float dist = away.length();
        if (dist >= reach) continue;
        if (dist < d.radius) {
            inside = true;
            sprint = sprint || d.sprint;
        }
        const Vec2 dir = dist > 1e-4f ? away * (1 / dist) : Vec2{0, 1};
        // Inside, a danger pushes at least this hard: on its rim the closeness weight
        // alone fades to nothing, and the hero stood there for good.
        const float weight = (reach - dist) / reach;
        push = push + dir * (dist < d.radius ? std::max(weight, kRimPush) : weight);
    }
    return push;
}

void AutoplayBot::post(engine::PointerEvent::Type type, int finger, Vec2 at) {
    // Fed at the start of the next frame, before the interface reads the input, as the
    // window's events are.
    engine::Input* input = &engine().input();
    engine().mainThread().post([input, type, finger, at] {
        switch (type) {
            case engine::PointerEvent::Type::Down:
                input->pointerDown(finger, at);
                break;
            case engine::PointerEvent::Type::Move:
                input->pointerMove(finger, at);
                break;
            case engine::PointerEvent::Type::Up:
                input->pointerUp(finger, at);
                break;
        }
    });
}

namespace {
/// The middle of a widget, in screen pixels.
Vec2 centreOf(const engine::SceneObject& o) {
    const auto* rect = o.get<engine::RectTransform>();
    if (!rect) return {};
    Vec2 sum{};
    for (const Vec2 corner : rect->canvasCorners()) sum = sum + corner;
    return sum * 0.25f;
}

bool within(const engine::SceneObject* o, const engine::SceneObject& ancestor) {
    for (; o; o = o->parent())
        if (o == &ancestor) return true;
    return false;
}
}  // namespace

bool AutoplayBot::touchable(const engine::SceneObject* control) const {
    if (!control || !control->activeInHierarchy() || control->destroyPending()) return false;
    if (const auto* button = control->get<engine::Button>(); button && !button->interactable()) return false;
    // What a finger at its middle would touch: the control, or a panel over it.
    const Vec2 at = engine::Canvas::canvasToScreen(engine(), centreOf(*control));
    const engine::Graphic* hit = engine().events().raycast(at);
    return hit && within(&hit->object(), *control);
}

bool AutoplayBot::tap(const engine::SceneObject* control) {
    if (tapDown_ || !touchable(control)) return false;
    tapAt_ = engine::Canvas::canvasToScreen(engine(), centreOf(*control));
    post(engine::PointerEvent::Type::Down, kTapFinger, tapAt_);
    tapDown_ = true;  // lifted on the next frame
    return true;
}

void AutoplayBot::liftStick() {
    if (!stickDown_) return;
    post(engine::PointerEvent::Type::Up, kStickFinger, stickAt_);
    stickDown_ = false;
    stickHeld_ = {};
}

void AutoplayBot::steer(Vec2 direction) {
    View_manger* view = View_manger::Instace;
    const float length = direction.length();
    if (!view || length < kStickDeadZone) {
        liftStick();
        return;
    }
    // The stick in use is the one that shows: the fixed ring, or the floating stick's area.
    engine::SceneObject* stick = nullptr;
    for (engine::SceneObject* o : {view->Fix_Joy.get(), view->Joy.get()})
        if (o && o->activeInHierarchy()) stick = o;
    auto* joystick = stick ? stick->get<engine::Joystick>() : nullptr;
    if (stickDown_ && (!joystick || stick != stickHeld_.get() || !joystick->held())) {
        // The stick went away under the finger (the hand hides it) or never took the touch.
        liftStick();
        return;
    }
    if (!stickDown_) {
        if (!joystick || !touchable(stick)) return;
        stickCentre_ = centreOf(*stick);
        stickAt_ = engine::Canvas::canvasToScreen(engine(), stickCentre_);
        post(engine::PointerEvent::Type::Down, kStickFinger, stickAt_);
        stickDown_ = true;
        stickHeld_ = stick;
    }
    // Pushed most of the way to the ring's edge: the stick reads the share of its radius.
    const engine::RectTransform& ring = joystick->base ? *joystick->base : engine::RectTransform::of(*stick);
    const float radius = ring.size.x * 0.5f;
    const Vec2 unit = length > 1 ? direction / length : direction;
    const Vec2 at = engine::Canvas::canvasToScreen(engine(), stickCentre_ + unit * radius);
    if ((at - stickAt_).length() < 0.5f) return;
    stickAt_ = at;
    post(engine::PointerEvent::Type::Move, kStickFinger, at);
}

bool AutoplayBot::pressKeyPanel() {
    // The floor-20 key panel stops time until it is confirmed. It is looked up again
    // only while none is known, about twice a second.
    if (!keyPanel_ && --keyPanelSearch_ <= 0) {
        keyPanel_ = engine().findObjectOfType<Key_Show>(true);
        keyPanelSearch_ = 30;
    }
    Key_Show* panel = keyPanel_.get();
    if (!panel || !panel->yes || !panel->object().activeInHierarchy() || panel->transform().localScale().x < 0.99f)
        return false;
    steer({});
    tap(&panel->yes->object());
    return true;
}

Vec2 AutoplayBot::pastStall(Vec2 goal, Vec2 me) {
    // Two traps either side of the way hold the hero on their rims, each push undoing the
    // other: he moves all the time and gets nowhere.
    const float dt = engine().time().deltaTime;
    const float distance = (goal - me).length();
    if ((goal - watchedGoal_).length() > 0.5f) {
        watchedGoal_ = goal;
        bestDistance_ = distance;
        stallTime_ = 0;
    } else if (distance < bestDistance_ - 0.2f) {
        bestDistance_ = distance;
        stallTime_ = 0;
        stalls_ = 0;
    } else {
        stallTime_ += dt;
    }
    if (bypassTime_ > 0) {
        bypassTime_ -= dt;
        return crossing_ ? goal : waypoint_;
    }
    crossing_ = false;
    if (stallTime_ < kStallAfter || distance < 0.5f) return goal;
    stallTime_ = 0;
    bestDistance_ = distance;
    // First round them by the side, then, if that fails too, across.
    if (++stalls_ % 2 == 1) {
        const Vec2 along = (goal - me) * (1 / distance);
        const Vec2 across = engine().random().range(0, 2) == 0 ? Vec2{-along.y, along.x} : Vec2{along.y, -along.x};
        waypoint_ = me + across * kWaypointStep;
        const Vec2 low = room_ + kRoomMin, high = room_ + kRoomMax;
        waypoint_ = {std::clamp(waypoint_.x, low.x, high.x), std::clamp(waypoint_.y, low.y, high.y)};
        bypassTime_ = 1.5f;
        return waypoint_;
    }
    crossing_ = true;
    bypassTime_ = 1.2f;
    return goal;
}

Vec2 AutoplayBot::unstick(Vec2 wanted, Vec2 heroPosition) {
    const float dt = engine().time().deltaTime;
    if (detourTime_ > 0) {
        detourTime_ -= dt;
        lastPosition_ = heroPosition;
        return detour_;
    }
    if (wanted.length() > 0.3f && (heroPosition - lastPosition_).length() < 0.02f * std::max(dt * 60, 1.0f)) {
        stuckTime_ += dt;
        if (stuckTime_ > kStuckAfter) {
            // Slide along whatever holds us: a quarter turn either way.
            const bool left = engine().random().range(0, 2) == 0;
            detour_ = left ? Vec2{-wanted.y, wanted.x} : Vec2{wanted.y, -wanted.x};
            detourTime_ = kDetourLength;
            stuckTime_ = 0;
        }
    } else {
        stuckTime_ = 0;
    }
    lastPosition_ = heroPosition;
    return wanted;
}

namespace {
constexpr int kDragSteps = 12;
constexpr int kHoldFrames = 4;
constexpr float kHandEvery = 2.5f;  // seconds between looks at the hand
constexpr float kSettle = 0.9f;     // a played card fades and the fan closes its gap
constexpr double kRefusedFor = 20;  // seconds before a card that came back is tried again

enum class Use { Keep, Anywhere, OnEnemy, Bin };

Use useOf(Card_Ctrl kind, int health, bool enemies) {
    switch (kind) {
        case Card_Ctrl::Add_Heath_Card:
        case Card_Ctrl::Add_Heath_Super:
            return health < 3 ? Use::Anywhere : Use::Keep;
        case Card_Ctrl::Att_Card:
        case Card_Ctrl::Att_Super:
        case Card_Ctrl::Devil_Att:
        case Card_Ctrl::Flame:
            return enemies ? Use::OnEnemy : Use::Keep;
        case Card_Ctrl::Go_next:
        case Card_Ctrl::Die_all:
        case Card_Ctrl::cold:
        case Card_Ctrl::TimeLow:
            return enemies ? Use::Anywhere : Use::Keep;
        case Card_Ctrl::Gold_Sword:
        case Card_Ctrl::Iron_Axe:
        case Card_Ctrl::Protect:
        case Card_Ctrl::Speedup:
        case Card_Ctrl::Giant_tanks:
        case Card_Ctrl::Nojurct:
        case Card_Ctrl::Supplement:
            return Use::Anywhere;
        default:  // the bow and staff, teleport, clover and the devil's cards: not its game
            return Use::Bin;
    }
}

/// What is worth a card: the enemies, not the room's jars.
std::vector<engine::SceneObject*> foes(const engine::Engine& e) {
    std::vector<engine::SceneObject*> out;
    for (engine::SceneObject* o : e.findAllWithTag("Emeny"))
        if (!o->get<Pingzi>() && !o->get<Move_Yinfu>()) out.push_back(o);  // a note falls to one blow
    return out;
}
}  // namespace

HubHands AutoplayBot::hubHands() {
    HubHands hands;
    hands.tap = [this](const engine::SceneObject* control) { return tap(control); };
    hands.touchable = [this](const engine::SceneObject* control) { return touchable(control); };
    hands.walk = [this](Vec2 goal, Vec2 me) { walkKeys(goal, me); };
    hands.halt = [this] { holdKey(std::nullopt); };
    hands.talkDone = [this] { return talkDone(); };
    hands.plays = [](Card_Ctrl kind) { return useOf(kind, 1, true) != Use::Bin; };
    return hands;
}

bool AutoplayBot::refused(Card_Ctrl kind) const {
    const auto it = refusedUntil_.find(static_cast<int>(kind));
    return it != refusedUntil_.end() && engine().time().realtimeSinceStartup < it->second;
}

bool AutoplayBot::worthPlaying(const Card_Manger& hand) const {
    const bool enemies = !foes(engine()).empty();
    const int health = Player::Instace ? Player::Instace->Heath : 0;
    for (const auto& ref : hand.Cards)
        if (const Card* card = ref ? ref->get<Card>() : nullptr;
            card && !refused(card->card_Catrl) && useOf(card->card_Catrl, health, enemies) != Use::Keep)
            return true;
    return false;
}

bool AutoplayBot::startDrag(Card_Manger& hand) {
    Player* hero = Player::Instace;
    engine::SceneObject* target = nullptr;
    float best = std::numeric_limits<float>::max();
    for (engine::SceneObject* enemy : foes(engine())) {
        float d = (enemy->transform().position() - hero->transform().position()).length();
        // A card goes past a raised shield, where a blow does not.
        if (const auto* bearer = enemy->get<Dun_Enemy>(); bearer && bearer->NowDun) d -= kGuardLast;
        if (d < best) {
            best = d;
            target = enemy;
        }
    }
    for (const auto& ref : hand.Cards) {
        engine::SceneObject* cardObject = ref.get();
        const Card* card = cardObject ? cardObject->get<Card>() : nullptr;
        if (!card) continue;
        const Use use = useOf(card->card_Catrl, hero->Heath, target != nullptr);
        if (use == Use::Keep || refused(card->card_Catrl)) continue;
        dragKind_ = card->card_Catrl;
        usedBefore_ = Total::total ? Total::total->Card_num : 0;
        dragFrom_ = engine::Canvas::canvasToScreen(engine(), engine::RectTransform::of(*cardObject).canvasPosition());
        if (use == Use::OnEnemy)
            dragTo_ = engine::Canvas::worldToScreen(engine(), target->transform().position());
        else if (use == Use::Bin)
            // The bin's picture, on the left above the fan's cancel line (it takes any card let
            // go within 300 by 600 pixels of the reference screen's lower-left corner).
            dragTo_ = engine::Canvas::canvasToScreen(engine(), engine::Canvas::referenceToCanvas({150, 400}));
        else
            dragTo_ = engine::Canvas::canvasToScreen(engine(), {0, 150});
        dragFrame_ = 0;
        return true;
    }
    return false;
}

bool AutoplayBot::playCards() {
    Card_Manger* hand = Card_Manger::Instance;
    if (!hand || !hand->Card_rool_out) return false;
    handWait_ -= engine().time().unscaledDeltaTime;
    switch (handPhase_) {
        case HandPhase::Idle:
            if (handWait_ > 0 || hand->Cards.empty() || !hand->New_Cardslist.empty() || hand->Now_Roll_Out ||
                !hand->Cando_Button || !worthPlaying(*hand))
                return false;
            steer({});
            if (!tap(&hand->Card_rool_out->object())) return false;
            handWait_ = kHandEvery;
            handPhase_ = HandPhase::Opening;
            openFrames_ = 0;
            dragsThisTime_ = 0;
            return true;
        case HandPhase::Opening:
        case HandPhase::Settling:
            if (handPhase_ == HandPhase::Settling && handWait_ > 0) return true;
            if (handPhase_ == HandPhase::Settling && Total::total && Total::total->Card_num == usedBefore_) {
                // It came back to the hand: not that card again for a while, or the bot
                // would spend the run in slowed time offering it.
                refusedUntil_[static_cast<int>(dragKind_)] = engine().time().realtimeSinceStartup + kRefusedFor;
            }
            // The tap lands a frame after it is made; a hand that has not opened by then
            // never took it.
            if (handPhase_ == HandPhase::Opening && !hand->Now_Roll_Out && ++openFrames_ < kAnswerFrames) return true;
            if (!hand->Now_Roll_Out) {  // rolled back in by itself (the last card went)
                handPhase_ = HandPhase::Idle;
                handWait_ = kHandEvery;
                return false;
            }
            if (!hand->Cando_Button) return true;  // the fan is still opening
            // A card that will not go where it is dragged comes back: a few tries, then on with the fight.
            if (dragsThisTime_ < Card_Manger::kMaxCards && startDrag(*hand)) {
                ++dragsThisTime_;
                handPhase_ = HandPhase::Dragging;
            } else {
                tap(&hand->Card_rool_out->object());
                handPhase_ = HandPhase::Closing;
                handWait_ = 0.5f;
            }
            return true;
        case HandPhase::Dragging: {
            const Vec2 from = dragFrom_, to = dragTo_;
            if (dragFrame_ == 0) {
                post(engine::PointerEvent::Type::Down, kCardFinger, from);
            } else if (dragFrame_ <= kDragSteps) {
                post(engine::PointerEvent::Type::Move, kCardFinger,
                     from + (to - from) * (static_cast<float>(dragFrame_) / kDragSteps));
            } else if (dragFrame_ == kDragSteps + kHoldFrames) {
                post(engine::PointerEvent::Type::Up, kCardFinger, to);
                handPhase_ = HandPhase::Settling;
                handWait_ = kSettle;
            }
            ++dragFrame_;
            return true;
        }
        case HandPhase::Closing:
            if (hand->Now_Roll_Out && hand->Cando_Button && handWait_ <= 0) {
                tap(&hand->Card_rool_out->object());  // the toggle may have been hidden a moment: again
                handWait_ = 0.5f;
            }
            if (hand->Now_Roll_Out || !hand->Cando_Button) return true;
            handPhase_ = HandPhase::Idle;
            handWait_ = kHandEvery;
            return false;
    }
    return false;
}

void AutoplayBot::strike(View_manger& view, const Player& hero) {
    // The next blow as soon as the last swing is done: a press during a swing is lost. With
    // the shield up the swing is the shield's own.
    const bool shield = Game_Manger::game_Manger && Game_Manger::game_Manger->Now_Dun;
    const bool swinging = hero.Player_Anim && hero.Player_Anim->getBool(shield ? "DunAtt" : "Att");
    if (attackWait_ <= 0 && !swinging && tap(view.Att.get())) attackWait_ = kPressShows;
}

Vec2 AutoplayBot::roomOffset() const {
    // The screen's middle: the main room's, or the encounter's arena, which lies beside it at
    // the same height (its camera rests a little lower, at the hero's place there).
    const engine::Rect view = engine::Canvas::viewport(engine());
    const engine::Vec3 middle =
        engine::Canvas::screenToWorld(engine(), {view.x + view.width * 0.5f, view.y + view.height * 0.5f});
    return {std::round(middle.x), 0};
}

std::optional<float> AutoplayBot::riderEscape(Vec2 me, float& soonest) const {
    // The seconds until the soonest rider still to pass whose lane's band holds height y.
    auto threat = [this, &me](float y) {
        float first = std::numeric_limits<float>::infinity();
        for (const Rider& r : riders_) {
            if (std::abs(r.vx) < 0.1f || std::abs(r.at.y - y) >= kRiderBand) continue;
            const float ahead = (me.x - r.at.x) * (r.vx > 0 ? 1.0f : -1.0f);  // along its way
            if (ahead < -kRiderPast) continue;                                // gone by
            first = std::min(first, std::max(0.0f, ahead - kRiderPast) / std::abs(r.vx));
        }
        return first;
    };
    soonest = threat(me.y);
    bool any = !std::isinf(soonest);
    // The height that no rider reaches soonest; of equals, the nearest.
    float best = me.y, bestTime = soonest;
    for (float y = room_.y + kRoomMin.y; y <= room_.y + kRoomMax.y; y += 0.1f) {
        const float t = threat(y);
        any = any || !std::isinf(t);
        const bool clearer = t > bestTime + 0.05f;
        const bool asClearNearer = std::abs(t - bestTime) <= 0.05f && std::abs(y - me.y) < std::abs(best - me.y);
        if (clearer || asClearNearer) {
            best = y;
            bestTime = t;
        }
    }
    if (!any) return std::nullopt;
    return best;
}

bool AutoplayBot::shopGoal(Vec2 me, Vec2& goal) {
    YinCoinManger* shop = YinCoinManger::instance;
    const Game_Manger* run = Game_Manger::game_Manger;
    if (!shop || !run || shopDoneFloor_ == run->Now_Level) return false;
    // The boosts on offer stand in the room with their prices under them.
    const std::optional<int> coins = shownNumber(shop->object().child(0));
    engine::SceneObject* pick = nullptr;
    for (const int i : kShopOrder) {
        engine::SceneObject* card = shop->BuffCard[static_cast<std::size_t>(i)].get();
        engine::SceneObject* tag = card && card->activeInHierarchy() ? card->child(0) : nullptr;
        if (!tag || !tag->activeInHierarchy()) continue;
        const std::optional<int> price = shownNumber(tag->child(0));
        if (coins && price && *coins >= *price) {
            pick = card;
            break;
        }
    }
    if (!pick) return false;
    if (shopFloor_ != run->Now_Level) {
        shopFloor_ = run->Now_Level;
        shopTime_ = 0;
    }
    shopTime_ += engine().time().deltaTime;
    if (shopTime_ > kShopPatience) {
        shopDoneFloor_ = run->Now_Level;  // kept from it too long: on up the ladder
        return false;
    }
    goal = flat(pick->transform().position());
    // On the card the buy button shows; one purchase closes every card.
    if ((goal - me).length() < kOnCard && touchable(shop->BuyButton.get())) {
        steer({});
        if (tap(shop->BuyButton.get())) shopDoneFloor_ = run->Now_Level;
    }
    return true;
}

void AutoplayBot::update() {
    if (tapDown_) {
        post(engine::PointerEvent::Type::Up, kTapFinger, tapAt_);
        tapDown_ = false;
    }
    // A new run (from the hub or a restart): the one before counts in its tally.
    if (Total* now = Total::total; now != tally_.get()) {
        if (tally_.get() == nullptr && now) {
            earlierKills += lastKills_;
            earlierCards += lastCards_;
            lastKills_ = lastCards_ = 0;
        }
        if (now) ++runs;
        tally_ = now;
    }
    if (tally_) {
        lastKills_ = tally_->Emeny_num;
        lastCards_ = tally_->Card_num;
    }
    // The tutorial's steps come before the run's end, which the lesson itself shows; an
    // arena ends in a panel of its own.
    if (tutorial_.play(*this) || arena_.play(*this)) {
        holdKey(std::nullopt);
        return;
    }
    Game_Manger* run = Game_Manger::game_Manger;
    Player* hero = Player::Instace;
    const bool ended = run && run->Die_End;
    if (ended && !wasEnded_) {
        ++deaths;
        endWait_ = 0;
        reviveAsked_ = false;
    }
    wasEnded_ = ended;
    if (ended) {
        steer({});
        playEndPanel(*run);
        return;
    }
    if (View_manger* view = View_manger::Instace; view && view->isMainCtiy) {
        steer({});
        // Sent into the tutorial or an arena, it plays that to its end and rests in the hub.
        if (startScene_ == kTutorialScene || startScene_ == kTimeTrialScene || startScene_ == kCellarScene) {
            holdKey(std::nullopt);
            return;
        }
        playHub(*view);
        return;
    }
    holdKey(std::nullopt);
    if (!run || !hero) {
        steer({});
        return;
    }
    bestFloor = std::max(bestFloor, run->Now_Level);
    if (pressKeyPanel()) return;
    // While the clown speaks both clocks stand still, and a glide to or from the encounter's
    // arena ignores the stick: a player watches (a card already on its way is let go).
    const bool speech = TYXC_Dotake::Instance && TYXC_Dotake::Instance->speaking();
    if ((speech || TeShuRoom::zhuanyiAnim) && handPhase_ != HandPhase::Dragging) {
        steer({});
        return;
    }
    if (playCards()) return;
    room_ = roomOffset();

    attackWait_ -= engine().time().deltaTime;

    engine::SceneObject* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    int crowd = 0;
    // One look over the scene for both lists: most objects are pooled and asleep.
    static const std::string enemyTag = "Emeny", hazardTag = kHazardTag;
    std::vector<engine::SceneObject*> enemies, hazards;
    for (const auto& object : engine().objects()) {
        if (!object->activeInHierarchy() || object->destroyPending()) continue;
        if (object->compareTag(enemyTag))
            enemies.push_back(object.get());
        else if (object->compareTag(hazardTag))
            hazards.push_back(object.get());
    }
    const Vec2 me = flat(hero->transform().position());
    gatherDangers(enemies, hazards, me);
    View_manger* view = View_manger::Instace;

    // Where it wants to be: at the ladder once the floor is cleared, else beside the nearest
    // enemy worth a blow, else in the middle of the room.
    GO_Next* ladder = GO_Next::Go_next;
    const bool ladderUp = ladder && !ladder->tizi && ladder->CanNext && !ladder->isTiziAnim;
    for (engine::SceneObject* enemy : enemies) {
        // Nothing to gain from a ghost between its pulses, a napping sleeper or a lit mushroom.
        const Known k = classify(*enemy);
        if (k.kind == Kind::Ghost && !static_cast<const Emeny_Ghost&>(*k.component).CanInjurd) continue;
        if (k.kind == Kind::Sleeper && static_cast<const Emeny_Ctrl&>(*k.component).Speed) continue;
        const bool guarded = k.kind == Kind::Shield && guarding(static_cast<const Dun_Enemy&>(*k.component), me);
        if (guarded && arenaFight()) continue;
        if (k.kind == Kind::Mushroom && lit(static_cast<const MushroomBoom&>(*k.component))) continue;
        const Vec2 at = flat(enemy->transform().position());
        // Thrown into the arena's wall by a blow, it is out of the blade's reach until it
        // walks out again (and a spear still reaches from there).
        if (arenaFight() && (at.x < room_.x + kRoomMin.x || at.x > room_.x + kArenaRight)) continue;
        const float d = (at - me).length();
        // The clown's notes within reach come first: each costs a health on touch.
        const bool note = k.kind == Kind::Note;
        if (note && d > kNoteReach) continue;
        if (d < kCrowdReach) ++crowd;
        const float rank = note ? d - kNoteFirst : guarded ? d + kGuardLast : d;
        if (rank < best) {
            best = rank;
            nearest = enemy;
        }
    }
    // In an arena whom to strike, and whether to strike now at all, is the arena fight's: it
    // may take the hero out of a swing's reach instead.
    if (arenaFight() && !ladderUp) {
        engine::SceneObject* target = nullptr;
        if (arena_.fight(*this, enemies, hazards, me, target)) return;
        nearest = target;
        best = target ? (flat(target->transform().position()) - me).length() : std::numeric_limits<float>::max();
    }
    const Vec2 enemyAt = nearest ? flat(nearest->transform().position()) : me;
    // Fight from the side: the blade strikes ahead of the hero and each blow throws the
    // enemy back, so standing and swinging beats stepping in and out.
    const float side = me.x < enemyAt.x ? -1.0f : 1.0f;
    // At a shop, first onto the boost card it can pay for.
    Vec2 goal = room_ + Vec2{0, -0.5f};
    const bool shopping = shopGoal(me, goal);
    if (!shopping && ladderUp)
        goal = flat(ladder->transform().position()) + Vec2{0, 0.6f};  // its middle rung: the trigger sits high
    else if (!shopping && nearest)
        goal = enemyAt + Vec2{side * kStandOff, 0};

    // While shadow riders are still to pass, the goal keeps to a height clear of their lanes.
    float soonest = 0;
    const std::optional<float> clear = riderEscape(me, soonest);
    if (clear) goal.y = *clear;

    // Kept from the goal for long: by a waypoint to the side, or straight across the traps.
    const Vec2 wanted = pastStall(goal, me);
    if (crossing_) std::erase_if(dangers_, [](const Danger& d) { return !d.sprint; });

    // Inside a lane's band: up or down out of it before anything else, and the sprint's
    // shelter when the rider is too close to walk clear.
    if (clear && !std::isinf(soonest)) {
        const Vec2 way{std::clamp(wanted.x - me.x, -0.4f, 0.4f), *clear - me.y};
        const bool tooClose = std::abs(*clear - me.y) / kHeroPace > soonest;
        if (tooClose && soonest < kRiderSprint && view && view->Can_Jump && touchable(view->Move_Supper.get())) {
            steer(way * 3.0f);
            tap(view->Move_Supper.get());
            return;
        }
        steer(way * 3.0f);
        return;
    }

    // Standing in a trap's reach, a lit fuse's or a charge's: out before anything else,
    // sliding round toward the goal rather than back and forth across the edge.
    bool inDanger = false, flee = false;
    const Vec2 push = dangerPush(me, 0, inDanger, flee);
    if (inDanger) {
        if (flee && view && view->Can_Jump) tap(view->Move_Supper.get());
        steer(unstick(slideOut(push, wanted - me), me));
        return;
    }

    if (!ladderUp && nearest) {
        // Hurt and crowded (in an arena one is a crowd: more are on their way): sprint away
        // from the nearest enemy.
        if (view && hero->Heath <= 1 && crowd >= (arenaFight() ? 1 : 2) && view->Can_Jump &&
            touchable(view->Move_Supper.get())) {
            steer(me - enemyAt);
            tap(view->Move_Supper.get());
            return;
        }
        const float dx = std::abs(enemyAt.x - me.x);
        const float dy = std::abs(enemyAt.y - me.y);
        if (dx < kBladeAhead && dy < kBladeAbove) {
            stallTime_ = 0;             // at its goal
            steer({-side * 0.12f, 0});  // a light touch turns the hero to face it
            if (view) strike(*view, *hero);
            return;
        }
    }
    bool nearDanger = false, unused = false;
    const Vec2 caution = dangerPush(me, kPathCaution, nearDanger, unused);
    steer(unstick((wanted - me) * 2.5f + caution * 3.0f, me));
}

}  // namespace ladderfall
