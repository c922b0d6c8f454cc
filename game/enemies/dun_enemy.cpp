#include "game/enemies/dun_enemy.h"

#include <functional>
#include <utility>

#include "engine/core/engine.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_kinds.h"
#include "engine/ui/ui_tweens.h"
#include "game/enemies/enemy_rewards.h"
#include "game/player/player.h"

namespace ladderfall {
namespace {

constexpr float kReach = 1;
constexpr int kResetHeath = 3;
constexpr int kResetShield = 10;
constexpr Facing kFacing{{-0.83f, 0.9f, 1}, {0.83f, 0.9f, 1}};

// The bars light up for a moment on each hit, step by a fixed amount whatever the
// damage, and fade away again.
constexpr float kBarShowSeconds = 0.01f;
constexpr float kFlashDelay = 0.08f;
constexpr float kShieldFlashLength = 0.05f;
constexpr float kFillSeconds = 0.1f;
constexpr float kBufferSeconds = 0.2f;
constexpr float kHealthFadeSeconds = 5;
constexpr float kShieldFadeSeconds = 6;

void setAlpha(engine::Image* image, float alpha) {
    if (!image) return;
    image->color.a = alpha;
}

void stepScaleX(engine::Image* image, float by, float seconds, std::function<void()> done) {
    if (!image) {
        if (done) done();
        return;
    }
    engine::SceneObject& bar = image->object();
    engine::Tween tween = engine::tweenScaleX(bar, bar.transform().localScale().x + by, seconds);
    if (done) tween.onComplete(std::move(done));
}

}  // namespace

void Dun_Enemy::registerEvents() {
    onAnimationEvent("DO_True", [this] { DO_True(); });
    onAnimationEvent("CanMove_emeny", [this] { CanMove_emeny(); });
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
    // With the shield up the blow came from behind and throws it forward.
    const float scaleX = transform().localScale().x;
    knockBackTo(transform().position().x + (NowDun ? scaleX : -scaleX));
}

// The health flash shows the health bar and steps it.
void Dun_Enemy::flashStarted() {
    engine::Image* bars[] = {back.get(), boold.get(), boold_huanchong.get()};
    for (engine::Image* bar : bars)
        if (bar) engine::tweenFade(*bar, 1, kBarShowSeconds);
}

void Dun_Enemy::flashEnded() {
    stepScaleX(boold.get(), kHealthBarStep, kFillSeconds, nullptr);
    stepScaleX(boold_huanchong.get(), kHealthBarStep, kBufferSeconds, [this] {
        engine::Image* shown[] = {back.get(), boold.get(), boold_huanchong.get()};
        for (engine::Image* bar : shown) {
            if (!bar) continue;
            setAlpha(bar, 1);
            engine::tweenFade(*bar, 0, kHealthFadeSeconds);
        }
    });
    EnemyLife::flashEnded();
}

engine::Sequence Dun_Enemy::shieldFlash() {
    for (auto& bar : dun)
        if (bar) engine::tweenFade(*bar, 1, kBarShowSeconds);
    co_await engine::wait(kFlashDelay);
    if (dunmat) dunmat->set(engine::material_param::kFlashAmount, 1);
    co_await engine::wait(kShieldFlashLength);
    if (dunmat) dunmat->set(engine::material_param::kFlashAmount, 0);
    // The shield bar is background, buffer, fill.
    stepScaleX(dun[2].get(), kShieldBarStep, kFillSeconds, nullptr);
    stepScaleX(dun[1].get(), kShieldBarStep, kBufferSeconds, [this] {
        for (auto& bar : dun) {
            if (!bar) continue;
            setAlpha(bar.get(), 1);
            engine::tweenFade(*bar, 0, kShieldFadeSeconds);
        }
    });
    if (Dun_num <= 0) {
        NowDun = false;
        for (auto& bar : dun)
            if (bar) bar->object().setActive(false);
        if (Dun) Dun->setActive(false);
    }
}

void Dun_Enemy::Destory_Enemy() {
    // Cat food (XiaoCat.dropMoaliang(), then maoliang at the enemy) drops here first once the pet cat exists.
    EnemyRewards::rollCard(object(), EnemyRewards::kDunEnemyDrop, Is_Main_Ctiy);
    EnemyRewards::payDeath(object(), {.silver = 2, .cellar = 2, .countKill = true, .lifesteal = true});
    releaseOver(engine(), Over, transform().position());
    leaveFloor();
}

}  // namespace ladderfall
