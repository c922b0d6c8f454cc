#include "game/enemies/cow.h"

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

void Cow::registerEvents() {
    onAnimationEvent("CanMove_emeny", [this] { CanMove_emeny(); });
}

namespace {
constexpr float kChargeReach = 2;       // it winds up at or below this distance
constexpr float kWindUp = 1;            // seconds before it runs
constexpr float kChargeSeconds = 0.5f;  // the run itself
constexpr float kRecover = 1;           // standing after the run, still a trigger
constexpr engine::Vec3 kFaceLeft{-0.83f, 0.9f, 1};
constexpr engine::Vec3 kFaceRight{0.83f, 0.9f, 1};
}  // namespace

void Cow::firstFrame() {
    if (animator) animator->setBool("Run", true);
}

void Cow::newLife() {
    if (boxcoll) boxcoll->isTrigger = false;
    if (animator) animator->setBool("Run", true);
}

void Cow::update() {
    refreshTarget();
    if (!Playerobj || !CanMove) return;
    const engine::Vec3 here = transform().position();
    const engine::Vec3 target = Playerobj->transform().position();
    transform().setLocalScale(target.x - here.x < 0 && CanInjurd ? kFaceLeft : kFaceRight);
    if (engine::distance(here.xy(), target.xy()) <= kChargeReach && CanInjurd) {
        if (CandoAtt) {
            if (animator) animator->setBool("Run", false);
            CandoAtt = false;
            CanMove = false;
            start(charge());
        }
        return;
    }
    stepToward(target);
}

engine::Sequence Cow::charge() {
    co_await engine::wait(kWindUp);
    if (boxcoll) boxcoll->isTrigger = true;
    if (animator) animator->setTrigger("Att");
    // It runs at where the hero stands as it sets off, not where he goes.
    engine::Vec3 goal = transform().position();
    if (Playerobj) {
        const engine::Vec3 hero = Playerobj->transform().position();
        goal = {hero.x, hero.y, goal.z};
    }
    engine::tweenMove(object(), goal, kChargeSeconds).onComplete([this] { start(recover()); });
}

engine::Sequence Cow::recover() {
    co_await engine::wait(kRecover);
    if (boxcoll) boxcoll->isTrigger = false;
    CandoAtt = true;
    CanInjurd = true;
    if (animator) animator->setBool("Run", true);
    CanMove = true;
}

void Cow::onTriggerEnter(engine::Collider& other) {
    if (!boxcoll || !boxcoll->isTrigger) return;
    engine::SceneObject& hit = other.object();
    if (!hit.compareTag("Player")) return;
    if (Player* player = hit.get<Player>()) player->Injurd(Attack());
}

void Cow::Injurd(int num, bool isCard) {
    if (!CanInjurd || !object().activeInHierarchy()) return;
    Heath -= num;
    start(hitFlash());
    CanMove = false;
    if (!isCard) knockBack();
    EnemyRewards::rollCard(object(), EnemyRewards::kCowDrop, Is_Main_Ctiy);
}

engine::Sequence Cow::hitFlash() {
    co_await engine::wait(kFlashDelay);
    flashOnce();
    co_await engine::wait(kFlashLength);
    flashOff();
    if (Heath <= 0) Destory_Enemy();
}

void Cow::Destory_Enemy() {
    // Tutorial progress (Teaching_Take.DoTake5 for role 1, Teach.Do_Die for role 0) is reported here once the tutorial exists.
    EnemyRewards::payDeath(object(), {.silver = 1, .cellar = 1});
    releaseOver(engine(), Over, transform().position());
    engine::killTweens(object(), engine::TweenKind::Move);
    object().setActive(false);
}

}  // namespace ladderfall
