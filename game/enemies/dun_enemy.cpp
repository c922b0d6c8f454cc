#include "game/enemies/dun_enemy.h"

#include <functional>
#include <stdexcept>
#include <utility>

#include "engine/core/engine.h"
#include "engine/render/sprite_renderer.h"
#include "engine/services/debug_log.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_kinds.h"
#include "engine/ui/ui_tweens.h"
#include "game/enemies/enemy_rewards.h"
#include "game/player/player.h"
#include "game/player/pool_manger.h"

namespace ladderfall {
namespace {

constexpr float kReach = 1;
constexpr float kAttackCooldown = 1;
constexpr float kKnockBackSeconds = 0.3f;
constexpr int kResetHeath = 3;
constexpr int kResetShield = 10;
constexpr engine::Vec3 kFaceLeft{-0.83f, 0.9f, 1};
constexpr engine::Vec3 kFaceRight{0.83f, 0.9f, 1};

// The bars light up for a moment on each hit, step by a fixed amount whatever the
// damage, and fade away again.
constexpr float kBarShowSeconds = 0.01f;
constexpr float kFlashDelay = 0.08f;
constexpr float kHealthFlashLength = 0.01f;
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

void Dun_Enemy::onCreate() {
    Attack(At);
    timeline = get<engine::Clock>();
    animator = get<engine::Animator>();
    if (auto* sprite = object().getInChildren<engine::SpriteRenderer>(true)) material = sprite->ownMaterial();
    if (!dunmat && Dun)
        if (auto* sprite = Dun->get<engine::SpriteRenderer>()) dunmat = sprite->ownMaterial();
    onAnimationEvent("DO_True", [this] { DO_True(); });
    onAnimationEvent("CanMove_emeny", [this] { CanMove_emeny(); });
    onAnimationEvent("Can_Trun_Set_True", [this] { Can_Trun_Set_True(); });
    bars_.remember({boold.get(), boold_huanchong.get(), dun[1].get(), dun[2].get()});
    lived_ = true;
}

void Dun_Enemy::onDisable() { putAway_ = lived_ && !object().activeInHierarchy(); }

void Dun_Enemy::onEnable() {
    if (!putAway_) return;
    putAway_ = false;
    engine::killTweens(object(), engine::TweenKind::Move);
    doThis = false;
    CanMove = true;
    CandoAtt = true;
    CanInjurd = true;
    Can_Trun = true;
    if (material) material->set(engine::material_param::kFlashAmount, 0);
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

void Dun_Enemy::update() {
    if (Player::Instace)
        Playerobj = Player::Instace->Player_Obj;
    else
        Playerobj.reset();
    if (!Playerobj || !doThis || !CanMove) return;

    engine::Transform& self = transform();
    const engine::Vec3 here = self.position();
    const engine::Vec3 target = Playerobj->transform().position();
    // It keeps its guard where it is while swinging: no turning until the swing allows it.
    if (CanInjurd && Can_Trun) self.setLocalScale(target.x - here.x < 0 ? kFaceLeft : kFaceRight);

    const engine::Vec2 toTarget = target.xy() - here.xy();
    const float distance = toTarget.length();
    if (distance <= kReach && CanInjurd) {
        if (CandoAtt) {
            CandoAtt = false;
            Can_Trun = false;
            if (animator) animator->setTrigger("Att");
            start(attackCooldown());
            CanMove = false;
        }
        return;
    }
    const float step = speed * engine::Clock::deltaTimeOf(object());
    const engine::Vec2 next = step >= distance ? target.xy() : here.xy() + toTarget * (step / distance);
    self.setPosition({next.x, next.y, here.z});
}

engine::Sequence Dun_Enemy::attackCooldown() {
    co_await engine::wait(kAttackCooldown);
    CandoAtt = true;
    Can_Trun = true;
    CanMove = true;
}

void Dun_Enemy::DO_True() { doThis = true; }

void Dun_Enemy::CanMove_emeny() { CanMove = true; }

void Dun_Enemy::Can_Trun_Set_True() { Can_Trun = true; }

bool Dun_Enemy::facesHero() const {
    if (!Player::Instace || !Player::Instace->Player_Obj) return false;
    const float scaleX = transform().localScale().x;
    const float dx = Player::Instace->Player_Obj->transform().position().x - transform().position().x;
    return (scaleX > 0 && dx > 0) || (scaleX < 0 && dx < 0);
}

void Dun_Enemy::Injurd(int num, bool isCard) {
    if (!CanInjurd) return;
    if (!object().activeInHierarchy()) return;
    if (isCard) {
        // Cards go past the shield, and do not stop it.
        Heath -= num;
        start(healthFlash());
        return;
    }
    if (facesHero() && NowDun) {
        start(shieldFlash());
        Dun_num -= 1;
        return;
    }
    Heath -= num;
    start(healthFlash());
    CanMove = false;
    // With the shield up the blow came from behind and throws it forward.
    const float scaleX = transform().localScale().x;
    knockBack(transform().position().x + (NowDun ? scaleX : -scaleX));
}

void Dun_Enemy::knockBack(float to) {
    engine::killTweens(object(), engine::TweenKind::Move);
    engine::tweenFloat(
        *this, [this] { return transform().position().x; },
        [this](float x) {
            engine::Vec3 p = transform().position();
            p.x = x;
            transform().setPosition(p);
        },
        to, kKnockBackSeconds, engine::TweenKind::Move)
        .onComplete([this] { CanMove = true; });
}

engine::Sequence Dun_Enemy::healthFlash() {
    engine::Image* bars[] = {back.get(), boold.get(), boold_huanchong.get()};
    for (engine::Image* bar : bars)
        if (bar) engine::tweenFade(*bar, 1, kBarShowSeconds);
    co_await engine::wait(kFlashDelay);
    if (material) material->set(engine::material_param::kFlashAmount, 1);
    co_await engine::wait(kHealthFlashLength);
    if (material) material->set(engine::material_param::kFlashAmount, 0);
    stepScaleX(boold.get(), kHealthBarStep, kFillSeconds, nullptr);
    stepScaleX(boold_huanchong.get(), kHealthBarStep, kBufferSeconds, [this] {
        engine::Image* shown[] = {back.get(), boold.get(), boold_huanchong.get()};
        for (engine::Image* bar : shown) {
            if (!bar) continue;
            setAlpha(bar, 1);
            engine::tweenFade(*bar, 0, kHealthFadeSeconds);
        }
    });
    if (Heath <= 0) Destory_Enemy();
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
    if (!Over.empty()) {
        try {
            PoolManger::Release(Over, transform().position(), {});
        } catch (const std::exception& e) {
            // Its death effect is missing from the pool: it must still leave the floor.
            engine().log().write(e.what());
        }
    }
    engine::killTweens(object(), engine::TweenKind::Move);
    object().setActive(false);
}

}  // namespace ladderfall
