#include "game/enemies/chilun_enemy.h"

#include <cmath>
#include <exception>
#include <string>

#include "engine/core/engine.h"
#include "engine/render/sprite_renderer.h"
#include "engine/services/debug_log.h"
#include "engine/services/random.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_kinds.h"
#include "game/enemies/enemy_rewards.h"
#include "game/player/player.h"
#include "game/player/pool_manger.h"
#include "game/run/game_manger.h"

namespace ladderfall {
namespace {

constexpr float kFlashDelay = 0.08f;
constexpr float kFlashLength = 0.01f;

}  // namespace

void ChilunEnemy::registerEvents() {
    onAnimationEvent("Att", [this] { Att(); });
    onAnimationEvent("CanMove_emeny", [this] { CanMove_emeny(); });
}

namespace {
constexpr float kGrindReach = 0.5f;
constexpr float kShrinkTo = 0.9f;   // the tougher one in five is a little smaller
constexpr float kShrinkSeconds = 0.9f;
constexpr engine::Vec3 kFaceLeft{-0.69f, 0.69f, 1};
constexpr engine::Vec3 kFaceRight{0.69f, 0.69f, 1};
}  // namespace

void ChilunEnemy::firstFrame() {
    if (engine().random().range(0, 5) == 0) {
        Heath = 2;
        engine::tweenScale(object(), kShrinkTo, kShrinkSeconds);
    }
}

void ChilunEnemy::update() {
    refreshTarget();
    if (!Playerobj || !CanMove) return;
    const engine::Vec3 here = transform().position();
    const engine::Vec3 target = Playerobj->transform().position();
    transform().setLocalScale(target.x - here.x < 0 && CanInjurd ? kFaceLeft : kFaceRight);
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
    if (!CanInjurd || !object().activeInHierarchy()) return;
    Heath -= num;
    start(hitFlash());
    CanMove = false;
    if (!isCard) knockBack();
    EnemyRewards::rollCard(object(), EnemyRewards::kChilunDrop, Is_Main_Ctiy);
}

engine::Sequence ChilunEnemy::hitFlash() {
    co_await engine::wait(kFlashDelay);
    flashOnce();
    co_await engine::wait(kFlashLength);
    flashOff();
    if (Heath <= 0) Destory_Enemy();
}

void ChilunEnemy::Destory_Enemy() {
    // Tutorial progress (Teaching_Take.DoTake5 for role 1, Teach.Do_Die for role 0) is reported here once the tutorial exists.
    EnemyRewards::payDeath(object(), {.silver = 1, .cellar = 1});
    releaseOver(engine(), Over, transform().position());
    engine::killTweens(object(), engine::TweenKind::Move);
    object().setActive(false);
}

}  // namespace ladderfall
