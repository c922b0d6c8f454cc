#include "game/enemies/emeny_ctrl.h"

#include "engine/core/engine.h"
#include "game/enemies/enemy_rewards.h"
#include "game/meta/xiao_cat.h"

namespace ladderfall {
namespace {

constexpr float kReach = 1;
constexpr float kNapSeconds = 3;
constexpr int kResetHeath = 3;
constexpr Facing kFacing{{-1, 1, 1}, {1, 1, 1}};

}  // namespace

void Emeny_Ctrl::registerEvents() {
    onAnimationEvent("DO_True", [this] { DO_True(); });
}

// A nap its last life was in the middle of ended with that life.
void Emeny_Ctrl::newLife() { Speed = false; }

void Emeny_Ctrl::Defet() {
    Heath = kResetHeath;
    CanInjurd = true;
    Speed = false;
    CanMove = true;
    CandoAtt = true;
}

void Emeny_Ctrl::update() {
    if (!Speed) {
        chaseAndSwing(kReach, kFacing);
        return;
    }
    refreshTarget();  // asleep it stays put, but keeps what it chases current
}

void Emeny_Ctrl::Injurd(int num, bool isCard) { takeBlow(num, isCard); }

void Emeny_Ctrl::flashEnded() {
    if (Heath <= 0) {
        // This kind counts its kill here, before its death runs.
        EnemyRewards::countKill();
        Destory_Enemy();
        return;
    }
    if (Heath == 2 || Heath == 1) start(nap());
}

engine::Sequence Emeny_Ctrl::nap() {
    if (animator) animator->setTrigger("Sleep");
    CanInjurd = false;
    Speed = true;
    co_await engine::wait(kNapSeconds);
    if (animator) animator->setTrigger("Run");
    CanInjurd = true;
    Speed = false;
}

void Emeny_Ctrl::Destory_Enemy() {
    XiaoCat::dropAt(object(), maoliang);  // cat food comes first
    EnemyRewards::rollCard(object(), EnemyRewards::kEmenyCtrlDrop, Is_Main_Ctiy);
    // The kill was counted by the flash; it pays no silver coin and shows no death effect.
    EnemyRewards::payDeath(object(), {.silver = 0, .cellar = 1, .countKill = false, .lifesteal = true});
    leaveFloor();
}

}  // namespace ladderfall
