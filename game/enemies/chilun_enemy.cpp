/*
 * Runs an enemy that walks up to the hero and grinds him at close range. Each update turns it to
 * the target and sets either Att or Run; the damage comes from the clip's Att event, not from
 * update. Injurd hands blows to takeBlow, and Destory_Enemy pays out the death.
 */
#include "game/enemies/chilun_enemy.h"

#include "engine/core/engine.h"
#include "engine/services/random.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_kinds.h"
#include "game/enemies/enemy_rewards.h"
#include "game/player/player.h"

namespace ladderfall {
namespace {

constexpr float kGrindReach = 0.5f;
constexpr float kShrinkTo = 0.9f;  // the tougher one in five is a little smaller
constexpr float kShrinkSeconds = 0.9f;
constexpr Facing kFacing{{-0.69f, 0.69f, 1}, {0.69f, 0.69f, 1}};

}  // namespace

void ChilunEnemy::registerEvents() {
    onAnimationEvent("Att", [this] { Att(); });
}

void ChilunEnemy::firstFrame() {
    if (engine().random().range(0, 5) == 0) {
        Heath = 2;
        engine::tweenScale(object(), kShrinkTo, kShrinkSeconds);
    }
}

void ChilunEnemy::update() {
    refreshTarget();
    // Without a target or leave to move it keeps its facing and its last animation.
    if (!Playerobj || !CanMove) return;
    const engine::Vec3 here = transform().position();
    const engine::Vec3 target = Playerobj->transform().position();
    face(kFacing, target.x - here.x < 0);
    // While CanInjurd is false it keeps walking, even within reach.
    if (engine::distance(here.xy(), target.xy()) <= kGrindReach && CanInjurd) {
        if (animator) {
            animator->setBool("Att", true);
            animator->setBool("Run", false);
        }
        return;
    }
    if (animator) {
        animator->setBool("Run", true);
        animator->setBool("Att", false);
    }
    stepToward(target);
}

void ChilunEnemy::Att() {
    if (Player::Instace) Player::Instace->Injurd(1);
}

void ChilunEnemy::Defat() { Heath = 1; }

void ChilunEnemy::Injurd(int num, bool isCard) {
    if (takeBlow(num, isCard)) EnemyRewards::rollCard(object(), EnemyRewards::kChilunDrop, Is_Main_Ctiy);
}

void ChilunEnemy::Destory_Enemy() {
    reportTutorialDeath();
    EnemyRewards::payDeath(object(), {.silver = 1, .cellar = 1});
    releaseOver(engine(), Over, transform().position());
    // Left until last, since the reward and the Over effect still use this object and its
    // position.
    leaveFloor();
}

}  // namespace ladderfall
