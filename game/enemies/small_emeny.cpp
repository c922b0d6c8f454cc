#include "game/enemies/small_emeny.h"

#include "engine/core/engine.h"
#include "engine/services/random.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_kinds.h"
#include "game/enemies/enemy_rewards.h"
#include "game/player/player.h"

namespace ladderfall {
namespace {

constexpr float kBurstReach = 0.1f;  // it bursts on touching the hero
constexpr int kResetHeath = 1;
constexpr int kToughHeath = 2;
constexpr float kToughScale = 0.9f;
constexpr float kToughGrowSeconds = 0.9f;
constexpr Facing kFacing{{-0.69f, 0.69f, 1}, {0.69f, 0.69f, 1}};

}  // namespace

// One in five comes out tougher and a touch bigger.
void Small_Emeny::firstFrame() {
    if (engine().random().range(0, 5) != 0) return;
    Heath = kToughHeath;
    engine::tweenScale(object(), kToughScale, kToughGrowSeconds);
}

// Its growth goes with the last life, not only its push.
void Small_Emeny::newLife() { engine::killTweens(object()); }

void Small_Emeny::Defat() {
    Heath = kResetHeath;
    CanMove = true;
    CanInjurd = true;
}

void Small_Emeny::update() {
    refreshTarget();
    if (!Playerobj || !CanMove) return;
    const engine::Vec3 here = transform().position();
    const engine::Vec3 target = Playerobj->transform().position();
    face(kFacing, target.x - here.x < 0);
    if (engine::distance(here.xy(), target.xy()) <= kBurstReach && CanInjurd) {
        // The burst is its death: the hero pays 1 health, it pays out as a kill.
        if (Player::Instace) Player::Instace->Injurd(1);
        Destory_Enemy();
        return;
    }
    if (animator) animator->setBool("Run", true);
    stepToward(target);
}

void Small_Emeny::Injurd(int num, bool isCard) {
    if (!hurtable()) return;
    Heath -= num;
    start(hitFlash());
    showHurt();
    // Only a push stops it. It has no swing whose end would free it again, so a card's
    // blow that stopped it would leave a tough one frozen for good.
    if (!isCard) {
        CanMove = false;
        knockBack();
    }
    EnemyRewards::rollCard(object(), EnemyRewards::kSmallEmenyDrop, Is_Main_Ctiy);
}

void Small_Emeny::Destory_Enemy() {
    reportTutorialDeath();
    EnemyRewards::payDeath(object(), {.silver = 1, .cellar = 1, .countKill = true, .lifesteal = true});
    releaseOver(engine(), Over, transform().position());
    leaveFloor();
}

}  // namespace ladderfall
