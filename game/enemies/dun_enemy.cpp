#include "game/enemies/dun_enemy.h"

#include "engine/core/engine.h"
#include "engine/render/sprite_renderer.h"
#include "game/enemies/enemy_rewards.h"
#include "game/meta/xiao_cat.h"
#include "game/player/player.h"

namespace ladderfall {
namespace {

constexpr float kReach = 1;
constexpr int kResetHeath = 3;
constexpr int kResetShield = 10;
constexpr Facing kFacing{{-0.83f, 0.9f, 1}, {0.83f, 0.9f, 1}};

constexpr float kFlashDelay = 0.08f;
constexpr float kShieldFlashLength = 0.05f;
// After a blow the bars fade away again, the shield's a little slower.
constexpr float kHealthFadeSeconds = 5;
constexpr float kShieldFadeSeconds = 6;

}  // namespace

void Dun_Enemy::registerEvents() {
    onAnimationEvent("DO_True", [this] { DO_True(); });
    onAnimationEvent("Can_Trun_Set_True", [this] { Can_Trun_Set_True(); });
}

void Dun_Enemy::created() {
    if (!dunmat && Dun)
        if (auto* sprite = Dun->get<engine::SpriteRenderer>()) dunmat = sprite->ownMaterial();
    bars_.remember({boold.get(), boold_huanchong.get(), dun[1].get(), dun[2].get()});
}

void Dun_Enemy::newLife() {
    Can_Trun = true;
    if (dunmat) dunmat->set(engine::material_param::kFlashAmount, 0);
}

void Dun_Enemy::Defet() {
    if (Dun) Dun->setActive(true);
    for (auto& image : dun)
        if (image) image->object().setActive(true);
    NowDun = true;
    Dun_num = kResetShield;
    Heath = kResetHeath;
    CanMove = true;
    // Full health and shield show as full bars again.
    bars_.restore();
}

void Dun_Enemy::update() { chaseAndSwing(kReach, kFacing); }

// It keeps its guard where it is while swinging: no turning until the swing allows it.
void Dun_Enemy::face(const Facing& facing, bool heroOnLeft) {
    if (CanInjurd && Can_Trun) transform().setLocalScale(heroOnLeft ? facing.left : facing.right);
}

void Dun_Enemy::swing() {
    Can_Trun = false;
    EnemyLife::swing();
}

void Dun_Enemy::cooledDown() {
    EnemyLife::cooledDown();
    Can_Trun = true;
    CanMove = true;
}

void Dun_Enemy::Can_Trun_Set_True() { Can_Trun = true; }

bool Dun_Enemy::facesHero() const {
    if (!Player::Instace || !Player::Instace->Player_Obj) return false;
    const float scaleX = transform().localScale().x;
    const float dx = Player::Instace->Player_Obj->transform().position().x - transform().position().x;
    return (scaleX > 0 && dx > 0) || (scaleX < 0 && dx < 0);
}

void Dun_Enemy::Injurd(int num, bool isCard) {
    if (!hurtable()) return;
    if (isCard) {
        // Cards go past the shield, and do not stop it.
        Heath -= num;
        start(hitFlash());
        showHurt();
        return;
    }
    if (facesHero() && NowDun) {
        start(shieldFlash());
        Dun_num -= 1;
        return;
    }
    Heath -= num;
    start(hitFlash());
    CanMove = false;
    showHurt();
    // With the shield up the blow came from behind and throws it forward.
    const float scaleX = transform().localScale().x;
    knockBackTo(transform().position().x + (NowDun ? scaleX : -scaleX));
}

// The health flash shows the health bar and steps it.
void Dun_Enemy::flashStarted() { BarScales::show(back.get(), boold_huanchong.get(), boold.get()); }

void Dun_Enemy::flashEnded() {
    BarScales::step(back.get(), boold_huanchong.get(), boold.get(), kHealthBarStep, kHealthFadeSeconds);
    EnemyLife::flashEnded();
}

engine::Sequence Dun_Enemy::shieldFlash() {
    BarScales::show(dun[0].get(), dun[1].get(), dun[2].get());
    co_await engine::wait(kFlashDelay);
    if (dunmat) dunmat->set(engine::material_param::kFlashAmount, 1);
    co_await engine::wait(kShieldFlashLength);
    if (dunmat) dunmat->set(engine::material_param::kFlashAmount, 0);
    // The shield bar is background, buffer, fill.
    BarScales::step(dun[0].get(), dun[1].get(), dun[2].get(), kShieldBarStep, kShieldFadeSeconds);
    if (Dun_num <= 0) {
        NowDun = false;
        for (auto& bar : dun)
            if (bar) bar->object().setActive(false);
        if (Dun) Dun->setActive(false);
    }
}

void Dun_Enemy::Destory_Enemy() {
    XiaoCat::dropAt(object(), maoliang);  // cat food comes first
    EnemyRewards::rollCard(object(), EnemyRewards::kDunEnemyDrop, Is_Main_Ctiy);
    EnemyRewards::payDeath(object(), {.silver = 2, .cellar = 2, .countKill = true, .lifesteal = true});
    releaseOver(engine(), Over, transform().position());
    leaveFloor();
}

}  // namespace ladderfall
