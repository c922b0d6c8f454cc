#include "game/run/autoplay_bot.h"

#include <cmath>
#include <limits>

#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/services/main_thread_queue.h"
#include "engine/services/random.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/cards/card.h"
#include "game/cards/card_manger.h"
#include "game/hub/view_manger.h"
#include "game/player/player.h"
#include "game/run/game_manger.h"
#include "game/run/go_next.h"
#include "game/run/key_show.h"

namespace ladderfall {

namespace {
using engine::Vec2;

constexpr float kStandOff = 1.05f;       // where the blade lands and the enemy's swing falls short
constexpr float kTooClose = 0.95f;       // inside the enemy's swing: step back first
constexpr float kPostSlack = 0.18f;      // near enough to the post to strike
constexpr float kSwingDanger = 1.25f;    // a swing this close may reach after a step
constexpr float kAttackEvery = 0.35f;    // seconds between presses, about one swing
constexpr float kCrowdReach = 1.3f;      // enemies this close count as a crowd
constexpr float kStuckAfter = 0.8f;      // seconds without progress before a detour
constexpr float kDetourLength = 0.6f;

Vec2 flat(engine::Vec3 v) { return {v.x, v.y}; }
}  // namespace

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
}  // namespace

bool AutoplayBot::worthPlaying(const Card_Manger& hand) const {
    const bool enemies = engine().findWithTag("Emeny") != nullptr;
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
    for (engine::SceneObject* enemy : engine().findAllWithTag("Emeny")) {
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
            if (startDrag(*hand)) {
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
    if (ended && !wasEnded_) ++deaths;
    wasEnded_ = ended;
    if (!run || !hero || ended) {
        steer({});
        return;
    }
    if (pressKeyPanel()) return;
    if (playCards()) return;

    const Vec2 me = flat(hero->transform().position());
    attackWait_ -= engine().time().deltaTime;

    // The ladder first: a cleared floor is left at once.
    if (GO_Next* ladder = GO_Next::Go_next; ladder && !ladder->tizi && ladder->CanNext && !ladder->isTiziAnim) {
        // Aim at its middle rung: the trigger sits above the ladder's foot.
        const Vec2 goal = flat(ladder->transform().position()) + Vec2{0, 0.6f};
        steer(unstick(goal - me, me));
        return;
    }

    engine::SceneObject* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    int crowd = 0;
    const std::vector<engine::SceneObject*> enemies = engine().findAllWithTag("Emeny");
    for (engine::SceneObject* enemy : enemies) {
        const float d = (flat(enemy->transform().position()) - me).length();
        if (d < kCrowdReach) ++crowd;
        if (d < best) {
            best = d;
            nearest = enemy;
        }
    }
    if (!nearest) {
        steer(unstick(Vec2{0, -0.5f} - me, me));  // wait in the middle for the next floor
        return;
    }
    const Vec2 enemyAt = flat(nearest->transform().position());
    View_manger* view = View_manger::Instace;

    // Hurt and crowded: sprint away from the nearest enemy.
    if (view && hero->Heath <= 1 && crowd >= 2 && view->Can_Jump && view->Move_button) {
        steer(me - enemyAt);
        view->Move_button->press();
        return;
    }
    // Fight from the side, a sword's length away: the blade reaches further than the
    // enemy's swing, so the bot strikes from just outside it and steps back when pressed.
    const float side = me.x < enemyAt.x ? -1.0f : 1.0f;
    const Vec2 post = enemyAt + Vec2{side * kStandOff, 0};
    const Vec2 toPost = post - me;
    const float gap = (enemyAt - me).length();
    // An enemy winding up a swing nearby: get out of its reach first.
    bool swinging = false;
    for (engine::SceneObject* enemy : enemies) {
        const auto* animator = enemy->get<engine::Animator>();
        if (animator && animator->isInState("attack") &&
            (flat(enemy->transform().position()) - me).length() < kSwingDanger) {
            swinging = true;
            break;
        }
    }
    if (swinging) {
        if (view && view->Can_Jump && view->Move_button && gap < kTooClose) view->Move_button->press();
        steer(me - enemyAt);
        return;
    }
    if (gap < kTooClose) {
        steer(Vec2{side, 0} + Vec2{0, (me.y - enemyAt.y) > 0 ? 0.4f : -0.4f});
        return;
    }
    if (toPost.length() > kPostSlack) {
        steer(unstick(toPost * 2.5f, me));
        return;
    }
    // On the post: face the enemy with a light touch on the stick, and swing.
    steer({-side * 0.12f, 0});
    if (attackWait_ <= 0 && view && view->Att_button) {
        view->Att_button->press();
        attackWait_ = kAttackEvery;
    }
}

}  // namespace ladderfall
