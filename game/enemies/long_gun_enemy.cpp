#include "game/enemies/long_gun_enemy.h"

#include "engine/core/engine.h"
#include "game/enemies/enemy_rewards.h"

namespace ladderfall {
namespace {

constexpr float kReach = 1.6f;
// It leans a little differently each way.
constexpr Facing kFacing{{-1, 1.080544f, 1}, {1, 1.08544f, 1}};

}  // namespace

void LongGunEnemy::registerEvents() {
    onAnimationEvent("DO_True", [this] { DO_True(); });
}

void LongGunEnemy::update() { chaseAndSwing(kReach, kFacing); }

void LongGunEnemy::Defet() { Heath = 5; }

void LongGunEnemy::Destory_Enemy() {
    reportTutorialDeath();
    EnemyRewards::payDeath(object(), {.silver = 0, .cellar = 2});
    releaseOver(engine(), Over, transform().position());
    leaveFloor();
}

void LongGunEnemy::Injurd(int num, bool isCard) { takeBlow(num, isCard); }

void LongGunEnemy::flashEnded() {
    if (Heath > 0) return;
    Destory_Enemy();
    // Its card falls where it died, once it has left the floor.
    EnemyRewards::rollCard(object(), EnemyRewards::kLongGunDrop, Is_Main_Ctiy);
}

}  // namespace ladderfall
