#include "game/run/autoplay_bot.h"

#include <cmath>
#include <limits>

#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/services/random.h"
#include "engine/ui/button.h"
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
