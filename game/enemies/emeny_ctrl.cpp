#include "game/enemies/emeny_ctrl.h"

#include "engine/core/engine.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/enemies/enemy_rewards.h"
#include "game/player/player.h"

namespace ladderfall {
namespace {

constexpr float kReach = 1;
constexpr float kAttackCooldown = 1;
constexpr float kKnockBackSeconds = 0.3f;
constexpr float kFlashDelay = 0.08f;
constexpr float kFlashLength = 0.01f;
constexpr float kNapSeconds = 3;
constexpr int kResetHeath = 3;
constexpr engine::Vec3 kFaceLeft{-1, 1, 1};
constexpr engine::Vec3 kFaceRight{1, 1, 1};

}  // namespace

void Emeny_Ctrl::onCreate() {
    Attack(At);
    timeline = get<engine::Clock>();
    animator = get<engine::Animator>();
    if (auto* sprite = object().getInChildren<engine::SpriteRenderer>(true)) material = sprite->ownMaterial();
    onAnimationEvent("DO_True", [this] { DO_True(); });
    onAnimationEvent("CanMove_emeny", [this] { CanMove_emeny(); });
    lived_ = true;
}

void Emeny_Ctrl::onDisable() { putAway_ = lived_ && !object().activeInHierarchy(); }

void Emeny_Ctrl::onEnable() {
    if (!putAway_) return;
    putAway_ = false;
    // Back from the pool: whatever its last life was doing (a nap, a swing cooling down, a
    // push) ended with it, so nothing may be left half done.
    engine::killTweens(object(), engine::TweenKind::Move);
    doThis = false;
    CanMove = true;
    CandoAtt = true;
    CanInjurd = true;
    Speed = false;
    if (material) material->set(engine::material_param::kFlashAmount, 0);
}

void Emeny_Ctrl::Defet() {
    Heath = kResetHeath;
    CanInjurd = true;
    Speed = false;
    CanMove = true;
    CandoAtt = true;
}

void Emeny_Ctrl::update() {
    if (Player::Instace)
        Playerobj = Player::Instace->Player_Obj;
    else
        Playerobj.reset();
    if (Speed || !Playerobj || !doThis || !CanMove) return;

    engine::Transform& self = transform();
    const engine::Vec3 here = self.position();
    const engine::Vec3 target = Playerobj->transform().position();
    self.setLocalScale(target.x - here.x < 0 && CanInjurd ? kFaceLeft : kFaceRight);

    const engine::Vec2 toTarget = target.xy() - here.xy();
    const float distance = toTarget.length();
    if (distance <= kReach && CanInjurd) {
        if (CandoAtt) {
            CandoAtt = false;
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

engine::Sequence Emeny_Ctrl::attackCooldown() {
    co_await engine::wait(kAttackCooldown);
    CandoAtt = true;
}

void Emeny_Ctrl::DO_True() { doThis = true; }

void Emeny_Ctrl::CanMove_emeny() { CanMove = true; }

void Emeny_Ctrl::Injurd(int num, bool isCard) {
    if (!CanInjurd) return;
    if (!object().activeInHierarchy()) return;
    Heath -= num;
    start(hitFlash());
    CanMove = false;
    if (!isCard) knockBack();
}

void Emeny_Ctrl::knockBack() {
    engine::killTweens(object(), engine::TweenKind::Move);
    const float to = transform().position().x - transform().localScale().x;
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

engine::Sequence Emeny_Ctrl::hitFlash() {
    co_await engine::wait(kFlashDelay);
    if (material) material->set(engine::material_param::kFlashAmount, 1);
    co_await engine::wait(kFlashLength);
    if (material) material->set(engine::material_param::kFlashAmount, 0);
    if (Heath <= 0) {
        // This kind counts its kill here, before its death runs.
        EnemyRewards::countKill();
        Destory_Enemy();
        co_return;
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
    // Cat food (XiaoCat.dropMoaliang(), then maoliang at the enemy) drops here first once the pet cat exists.
    EnemyRewards::rollCard(object(), EnemyRewards::kEmenyCtrlDrop, Is_Main_Ctiy);
    // The kill was counted by the flash; it pays no silver coin and shows no death effect.
    EnemyRewards::payDeath(object(), {.silver = 0, .cellar = 1, .countKill = false, .lifesteal = true});
    engine::killTweens(object(), engine::TweenKind::Move);
    object().setActive(false);
}

}  // namespace ladderfall
