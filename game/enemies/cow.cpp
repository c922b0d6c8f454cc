#include "game/enemies/cow.h"

#include "engine/core/engine.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_kinds.h"
#include "game/enemies/enemy_rewards.h"
#include "game/player/player.h"

namespace ladderfall {
namespace {

constexpr float kChargeReach = 2;       // it winds up at or below this distance
constexpr float kWindUp = 1;            // seconds before it runs
constexpr float kChargeSeconds = 0.5f;  // the run itself
constexpr float kRecover = 1;           // standing after the run, still a trigger
constexpr Facing kFacing{{-0.83f, 0.9f, 1}, {0.83f, 0.9f, 1}};

}  // namespace

void Cow::firstFrame() {
    if (animator) animator->setBool("Run", true);
}

void Cow::newLife() {
    phase_ = Phase::Chasing;
    if (boxcoll) boxcoll->isTrigger = false;
    if (animator) animator->setBool("Run", true);
}

void Cow::update() {
    refreshTarget();
    if (!Playerobj || !CanMove) return;
    const engine::Vec3 here = transform().position();
    const engine::Vec3 target = Playerobj->transform().position();
    face(kFacing, target.x - here.x < 0);
    if (engine::distance(here.xy(), target.xy()) <= kChargeReach && CanInjurd) {
        if (CandoAtt) {
            if (animator) animator->setBool("Run", false);
            CandoAtt = false;
            CanMove = false;
            phase_ = Phase::WindingUp;
            start(charge());
        }
        return;
    }
    stepToward(target);
}

engine::Sequence Cow::charge() {
    co_await engine::wait(kWindUp);
    phase_ = Phase::Charging;
    if (boxcoll) boxcoll->isTrigger = true;
    if (animator) animator->setTrigger("Att");
    // It runs at where the hero stands as it sets off, not where he goes.
    engine::Vec3 goal = transform().position();
    if (Playerobj) {
        const engine::Vec3 hero = Playerobj->transform().position();
        goal = {hero.x, hero.y, goal.z};
    }
    // A push still running gives way to the run.
    engine::killTweens(object(), engine::TweenKind::Move);
    engine::tweenMove(object(), goal, kChargeSeconds).onComplete([this] {
        phase_ = Phase::Recovering;
        start(recover());
    });
}

engine::Sequence Cow::recover() {
    co_await engine::wait(kRecover);
    if (boxcoll) boxcoll->isTrigger = false;
    CandoAtt = true;
    CanInjurd = true;
    if (animator) animator->setBool("Run", true);
    CanMove = true;
    phase_ = Phase::Chasing;
}

// A charge stands it still from the wind-up to the end of its recovery; nothing else frees it.
void Cow::CanMove_emeny() {
    if (phase_ == Phase::Chasing) CanMove = true;
}

void Cow::pushEnded() {
    if (phase_ == Phase::Chasing) CanMove = true;
}

void Cow::onTriggerEnter(engine::Collider& other) {
    if (!boxcoll || !boxcoll->isTrigger) return;
    engine::SceneObject& hit = other.object();
    if (!hit.compareTag("Player")) return;
    if (Player* player = hit.get<Player>()) player->Injurd(Attack());
}

void Cow::Injurd(int num, bool isCard) {
    const bool running = phase_ == Phase::Charging;
    if (!takeBlow(num, isCard)) return;
    // The push has cut the run short, and with it the tween whose end starts the recovery:
    // it recovers from where the blow left it, or it would stay a trigger and never charge again.
    if (running && !isCard) {
        phase_ = Phase::Recovering;
        start(recover());
    }
    EnemyRewards::rollCard(object(), EnemyRewards::kCowDrop, Is_Main_Ctiy);
}

void Cow::Destory_Enemy() {
    reportTutorialDeath();
    EnemyRewards::payDeath(object(), {.silver = 1, .cellar = 1});
    releaseOver(engine(), Over, transform().position());
    leaveFloor();
}

}  // namespace ladderfall
