#include "game/run/autoplay_bot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/services/desktop_rewarded_video.h"
#include "engine/input/input.h"
#include "engine/services/main_thread_queue.h"
#include "engine/services/random.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/cards/card.h"
#include "game/cards/card_manger.h"
#include "game/cards/draw_card_manger.h"
#include "game/enemies/chilun_enemy.h"
#include "game/enemies/cow.h"
#include "game/enemies/di_ci.h"
#include "game/enemies/dilei_zz.h"
#include "game/enemies/du_qi_shang_hai.h"
#include "game/enemies/du_su.h"
#include "game/enemies/emeny_ctrl.h"
#include "game/enemies/emeny_ghost.h"
#include "game/enemies/enemy.h"
#include "game/enemies/fire_move.h"
#include "game/enemies/huoqiu.h"
#include "game/enemies/mushroom_boom.h"
#include "game/enemies/pingzi.h"
#include "game/enemies/small_emeny.h"
#include "game/enemies/xu_kong_xianjing.h"
#include "game/hub/view_manger.h"
#include "game/player/player.h"
#include "game/run/game_manger.h"
#include "game/run/go_next.h"
#include "game/run/key_show.h"
#include "game/run/total.h"
#include "game/scenes/title_screen.h"

namespace ladderfall {

namespace {
using engine::Vec2;

constexpr float kStandOff = 1.3f;        // where the blade lands and the enemy's swing falls short
constexpr float kBladeAhead = 1.45f;     // the blade's reach in front, to an enemy's middle
constexpr float kBladeAbove = 0.7f;      // and above or below
constexpr float kAttackEvery = 0.35f;    // seconds between presses, about one swing
constexpr float kCrowdReach = 1.3f;      // enemies this close count as a crowd
constexpr float kStuckAfter = 0.8f;      // seconds without progress before a detour
constexpr float kDetourLength = 0.6f;

constexpr float kEndPanelWatch = 7.0f;   // the panel slides in, the pointer sweeps, the card turns
constexpr float kAdvertPatience = 20.0f; // a requested advert loads and plays within this
constexpr float kTrapReach = 1.15f;      // spikes, mines and void traps reach a hero this close
constexpr float kPathCaution = 0.35f;    // hazards are given this much more room on the way
constexpr float kRimPush = 0.3f;         // the least push out of a danger the hero stands in

Vec2 flat(engine::Vec3 v) { return {v.x, v.y}; }

bool playing(const engine::SceneObject& o, const char* state) {
    const auto* animator = o.get<engine::Animator>();
    return animator && animator->isInState(state);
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
}

void AutoplayBot::playEndPanel(Game_Manger& run) {
    // Real time: the run's clocks are stopped while the panel is up.
    endWait_ += engine().time().unscaledDeltaTime;
    // An advert on screen: watch it to the end, then close it for the reward.
    if (engine::SceneObject* close = engine().find(engine::DesktopRewardedVideo::kCloseButton);
        close && close->activeInHierarchy()) {
        if (auto* button = close->get<engine::Button>()) button->press();
        return;
    }
    if (engine::SceneObject* skip = engine().find(engine::DesktopRewardedVideo::kSkipButton);
        skip && skip->activeInHierarchy())
        return;
    if (endWait_ < kEndPanelWatch || !run.End_Panel) return;
    auto* panel = run.End_Panel->get<Draw_card_Manger>();
    if (!panel) return;
    // The first death of a run is revived through the advert; later ones start over.
    const bool firstDeath = panel->Ad_Num >= Draw_card_Manger::kRevivesPerRun;
    if (firstDeath && !reviveAsked_ && panel->Ad_Contiune && panel->Ad_Contiune->interactable()) {
        reviveAsked_ = true;
        panel->Ad_Contiune->press();
        return;
    }
    if (reviveAsked_ && endWait_ < kEndPanelWatch + kAdvertPatience) return;
    if (panel->Restart) {
        if (Total::total) {
            earlierKills += Total::total->Emeny_num;
            earlierCards += Total::total->Card_num;
        }
        panel->Restart->press();
        endWait_ = -kEndPanelWatch;  // once: the new run loads at the end of the frame
    }
}

void AutoplayBot::addDanger(Vec2 at, float radius, bool sprint) { dangers_.push_back({at, radius, sprint}); }

AutoplayBot::Known AutoplayBot::classify(engine::SceneObject& o) {
    // Looked up once per object: finding a component by type is a search, and the bot
    // looks at every enemy and trap each frame.
    if (auto it = known_.find(&o); it != known_.end() && it->second.object.get() == &o) return it->second;
    Known k{&o, Kind::Other, nullptr};
    if (auto* c = o.get<MushroomBoom>()) k = {&o, Kind::Mushroom, c};
    else if (auto* c2 = o.get<Cow>()) k = {&o, Kind::Bull, c2};
    else if (auto* c3 = o.get<Emeny_Ctrl>()) k = {&o, Kind::Sleeper, c3};
    else if (auto* c4 = o.get<ChilunEnemy>()) k = {&o, Kind::Gear, c4};
    else if (auto* c5 = o.get<Emeny_Ghost>()) k = {&o, Kind::Ghost, c5};
    else if (auto* c6 = o.get<Small_Emeny>()) k = {&o, Kind::Small, c6};
    else if (o.get<地刺>() || o.get<XuKongXianjing>()) k = {&o, Kind::Trap, nullptr};
    else if (o.get<DileiZZ>()) k = {&o, Kind::Mine, nullptr};
    else if (o.get<huoqiu>()) k = {&o, Kind::FallingFire, nullptr};
    else if (o.get<Fire_Move>()) k = {&o, Kind::Fireball, nullptr};
    else if (auto* c7 = o.get<毒素>()) k = {&o, Kind::Glob, c7};
    else if (o.get<毒气伤害>()) k = {&o, Kind::Cloud, nullptr};
    known_[&o] = k;
    return k;
}

void AutoplayBot::gatherDangers(const std::vector<engine::SceneObject*>& enemies,
                                const std::vector<engine::SceneObject*>& hazards) {
    dangers_.clear();
    for (engine::SceneObject* o : enemies) {
        const Known k = classify(*o);
        const Vec2 at = flat(o->transform().position());
        switch (k.kind) {
            case Kind::Mushroom:
                if (lit(static_cast<const MushroomBoom&>(*k.component))) addDanger(at, 2.6f, true);
                break;
            case Kind::Bull:  // winding up or charging: out of the line, fast
                if (!static_cast<const Cow&>(*k.component).CanMove) addDanger(at, 2.8f, true);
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
                addDanger(flat(static_cast<const 毒素&>(*k.component).pointB), 1.4f, false);
                break;
            case Kind::Cloud:
                addDanger(at, 1.3f, false);
                break;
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

void AutoplayBot::steer(Vec2 direction) {
    const float length = direction.length();
    engine().input().setStick(length > 1 ? direction / length : direction);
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
    panel->yes->press();
    return true;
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
constexpr int kBotPointer = 7;          // a finger of its own, apart from the mouse
constexpr int kDragSteps = 12;
constexpr int kHoldFrames = 4;
constexpr float kHandEvery = 2.5f;     // seconds between looks at the hand
constexpr float kSettle = 0.9f;        // a played card fades and the fan closes its gap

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
        if (!o->get<Pingzi>()) out.push_back(o);
    return out;
}
}  // namespace

bool AutoplayBot::worthPlaying(const Card_Manger& hand) const {
    const bool enemies = !foes(engine()).empty();
    const int health = Player::Instace ? Player::Instace->Heath : 0;
    for (const auto& ref : hand.Cards)
        if (const Card* card = ref ? ref->get<Card>() : nullptr; card && useOf(card->card_Catrl, health, enemies) != Use::Keep)
            return true;
    return false;
}

bool AutoplayBot::startDrag(Card_Manger& hand) {
    Player* hero = Player::Instace;
    engine::SceneObject* target = nullptr;
    float best = std::numeric_limits<float>::max();
    for (engine::SceneObject* enemy : foes(engine())) {
        const float d = (enemy->transform().position() - hero->transform().position()).length();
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
        if (use == Use::Keep) continue;
        dragFrom_ = engine::Canvas::canvasToScreen(engine(), engine::RectTransform::of(*cardObject).canvasPosition());
        if (use == Use::OnEnemy)
            dragTo_ = engine::Canvas::worldToScreen(engine(), target->transform().position());
        else if (use == Use::Bin)
            dragTo_ = engine::Canvas::canvasToScreen(engine(), engine::Canvas::referenceToCanvas({120, 120}));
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
    engine::Input& input = engine().input();
    handWait_ -= engine().time().unscaledDeltaTime;
    switch (handPhase_) {
        case HandPhase::Idle:
            if (handWait_ > 0 || hand->Cards.empty() || !hand->New_Cardslist.empty() || hand->Now_Roll_Out ||
                !hand->Cando_Button || !worthPlaying(*hand))
                return false;
            handWait_ = kHandEvery;
            steer({});
            hand->Card_rool_out->press();
            handPhase_ = HandPhase::Opening;
            dragsThisTime_ = 0;
            return true;
        case HandPhase::Opening:
        case HandPhase::Settling:
            if (handPhase_ == HandPhase::Settling && handWait_ > 0) return true;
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
                hand->Card_rool_out->press();
                handPhase_ = HandPhase::Closing;
                handWait_ = 0.5f;
            }
            return true;
        case HandPhase::Dragging: {
            // The finger's moves reach the interface at the start of the next frame, as a
            // real finger's do (input is read before the interface handles it).
            engine::Input* in = &input;
            const Vec2 from = dragFrom_, to = dragTo_;
            if (dragFrame_ == 0) {
                engine().mainThread().post([in, from] { in->pointerDown(kBotPointer, from); });
            } else if (dragFrame_ <= kDragSteps) {
                const Vec2 at = from + (to - from) * (static_cast<float>(dragFrame_) / kDragSteps);
                engine().mainThread().post([in, at] { in->pointerMove(kBotPointer, at); });
            } else if (dragFrame_ == kDragSteps + kHoldFrames) {
                engine().mainThread().post([in, to] { in->pointerUp(kBotPointer, to); });
                handPhase_ = HandPhase::Settling;
                handWait_ = kSettle;
            }
            ++dragFrame_;
            return true;
        }
        case HandPhase::Closing:
            if (hand->Now_Roll_Out && hand->Cando_Button && handWait_ <= 0) {
                hand->Card_rool_out->press();  // the toggle may have been hidden a moment: ask again
                handWait_ = 0.5f;
            }
            if (hand->Now_Roll_Out || !hand->Cando_Button) return true;
            handPhase_ = HandPhase::Idle;
            handWait_ = kHandEvery;
            return false;
    }
    return false;
}

void AutoplayBot::update() {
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
    if (!run || !hero) {
        steer({});
        // On the title screen: start a run.
        if (auto* title = engine().findObjectOfType<TitleScreen>(); title && title->Start_Game &&
                                                                      title->Start_Game->interactable())
            title->Start_Game->press();
        return;
    }
    bestFloor = std::max(bestFloor, run->Now_Level);
    if (pressKeyPanel()) return;
    if (playCards()) return;

    const Vec2 me = flat(hero->transform().position());
    attackWait_ -= engine().time().deltaTime;

    engine::SceneObject* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    int crowd = 0;
    // One look over the scene for both lists: most objects are pooled and asleep.
    static const std::string enemyTag = "Emeny", hazardTag = kHazardTag;
    std::vector<engine::SceneObject*> enemies, hazards;
    for (const auto& object : engine().objects()) {
        if (!object->activeInHierarchy() || object->destroyPending()) continue;
        if (object->compareTag(enemyTag)) enemies.push_back(object.get());
        else if (object->compareTag(hazardTag)) hazards.push_back(object.get());
    }
    gatherDangers(enemies, hazards);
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
        if (k.kind == Kind::Mushroom && lit(static_cast<const MushroomBoom&>(*k.component))) continue;
        const float d = (flat(enemy->transform().position()) - me).length();
        if (d < kCrowdReach) ++crowd;
        if (d < best) {
            best = d;
            nearest = enemy;
        }
    }
    const Vec2 enemyAt = nearest ? flat(nearest->transform().position()) : me;
    // Fight from the side: the blade strikes ahead of the hero and each blow throws the
    // enemy back, so standing and swinging beats stepping in and out.
    const float side = me.x < enemyAt.x ? -1.0f : 1.0f;
    Vec2 goal{0, -0.5f};
    if (ladderUp)
        goal = flat(ladder->transform().position()) + Vec2{0, 0.6f};  // its middle rung: the trigger sits high
    else if (nearest)
        goal = enemyAt + Vec2{side * kStandOff, 0};

    // Standing in a trap's reach, a lit fuse's or a charge's: out before anything else,
    // sliding round toward the goal rather than back and forth across the edge.
    bool inDanger = false, flee = false;
    const Vec2 push = dangerPush(me, 0, inDanger, flee);
    if (inDanger) {
        if (flee && view && view->Can_Jump && view->Move_button) view->Move_button->press();
        steer(unstick(slideOut(push, goal - me), me));
        return;
    }

    if (!ladderUp && nearest) {
        // Hurt and crowded: sprint away from the nearest enemy.
        if (view && hero->Heath <= 1 && crowd >= 2 && view->Can_Jump && view->Move_button) {
            steer(me - enemyAt);
            view->Move_button->press();
            return;
        }
        const float dx = std::abs(enemyAt.x - me.x);
        const float dy = std::abs(enemyAt.y - me.y);
        if (dx < kBladeAhead && dy < kBladeAbove) {
            steer({-side * 0.12f, 0});  // a light touch turns the hero to face it
            if (attackWait_ <= 0 && view && view->Att_button) {
                view->Att_button->press();
                attackWait_ = kAttackEvery;
            }
            return;
        }
    }
    bool nearDanger = false, unused = false;
    const Vec2 caution = dangerPush(me, kPathCaution, nearDanger, unused);
    steer(unstick((goal - me) * 2.5f + caution * 3.0f, me));
}

}  // namespace ladderfall
