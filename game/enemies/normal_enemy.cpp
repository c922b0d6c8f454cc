#include "game/enemies/normal_enemy.h"

#include <stdexcept>
#include <string>

#include "engine/core/engine.h"
#include "engine/render/sprite_renderer.h"
#include "engine/services/debug_log.h"
#include "engine/services/random.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "game/enemies/enemy_rewards.h"
#include "game/hub/view_manger.h"
#include "game/player/player.h"
#include "game/player/pool_manger.h"
#include "game/run/game_manger.h"
#include "game/run/scane_mess.h"
#include "game/run/total.h"

namespace ladderfall {
namespace {

constexpr float kReach = 1;             // it swings at or below this distance
constexpr float kAttackCooldown = 1;    // seconds of game time between swings
constexpr float kKnockBackSeconds = 0.3f;
constexpr float kFlashDelay = 0.08f;
constexpr float kFlashLength = 0.01f;
constexpr engine::Vec3 kFaceLeft{-0.83f, 0.9f, 1};
constexpr engine::Vec3 kFaceRight{0.83f, 0.9f, 1};
const char* const kDamageCanvas = "数字伤害Cavn";

}  // namespace

void Normal_Enemy::onCreate() {
    Attack(At);
    timeline = get<engine::Clock>();
    animator = get<engine::Animator>();
    if (auto* sprite = object().getInChildren<engine::SpriteRenderer>(true)) material = sprite->ownMaterial();
    onAnimationEvent("DO_True", [this] { DO_True(); });
    onAnimationEvent("CanMove_emeny", [this] { CanMove_emeny(); });
}

void Normal_Enemy::onStart() {
    // What it was placed with; a copy handed out again by the pool starts from it.
    startHeath_ = Heath;
    lived_ = true;
    if (!timeline) timeline = get<engine::Clock>();
    if (!animator) animator = get<engine::Animator>();
    if (!material)
        if (auto* sprite = object().getInChildren<engine::SpriteRenderer>(true)) material = sprite->ownMaterial();
    refreshTarget();
}

void Normal_Enemy::onDisable() { putAway_ = lived_ && !object().activeInHierarchy(); }

void Normal_Enemy::onEnable() {
    if (!putAway_) return;
    putAway_ = false;
    // Back from the pool. Its last life ended in the middle of things (a swing cooling down,
    // a knock-back, a flash, or a floor change that just put it away), and none of that
    // may carry over: an enemy that kept CandoAtt false would never swing again, and a
    // knock-back still running would drag it from where the pool placed it.
    engine::killTweens(object(), engine::TweenKind::Move);
    doThis = false;
    CanMove = true;
    CandoAtt = true;
    CanInjurd = true;
    Heath = startHeath_;
    if (material) material->set(engine::material_param::kFlashAmount, 0);
}

void Normal_Enemy::refreshTarget() {
    if (Player::Instace)
        Playerobj = Player::Instace->Player_Obj;
    else
        Playerobj.reset();
}

void Normal_Enemy::update() {
    refreshTarget();
    if (!Playerobj || !doThis || !CanMove) return;

    engine::Transform& self = transform();
    const engine::Vec3 here = self.position();
    const engine::Vec3 target = Playerobj->transform().position();

    // The x scale's sign is both the facing and the way a blow pushes it.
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

engine::Sequence Normal_Enemy::attackCooldown() {
    co_await engine::wait(kAttackCooldown);
    CandoAtt = true;
}

void Normal_Enemy::DO_True() { doThis = true; }

void Normal_Enemy::CanMove_emeny() { CanMove = true; }

void Normal_Enemy::Injurd(int num, bool isCard) {
    if (!CanInjurd) return;
    // Already dead and back in the pool: nothing left to hurt, and no second kill to count.
    if (!object().activeInHierarchy()) return;

    Heath -= num;
    start(hitFlash());
    CanMove = false;
    if (!isCard) knockBack();  // a card's blow stops it where it stands until its animation frees it

    const Game_Manger* manger = Game_Manger::game_Manger;
    if (Is_Main_Ctiy || (manger && manger->Is_Model1)) return;

    rollCardDrop();

    showDamageNumber(num);
}

// Every damaging hit may drop a card (1 in 10, 2 with the luck clover), never in the hub.
void Normal_Enemy::rollCardDrop() { EnemyRewards::rollCard(object(), EnemyRewards::kNormalEnemyDrop, Is_Main_Ctiy); }

void Normal_Enemy::knockBack() {
    // A second blow replaces the first push rather than fighting it.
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

void Normal_Enemy::showDamageNumber(int num) {
    if (Text_Shanghai.empty() || !engine().hasTemplate(Text_Shanghai)) return;
    engine::SceneObject& number = engine().instantiate(Text_Shanghai, transform().position());
    if (engine::SceneObject* canvas = engine().find(kDamageCanvas)) number.setParent(canvas, true);
    if (auto* text = number.getInChildren<engine::Text>(true)) text->text = "-" + std::to_string(num);
}

engine::Sequence Normal_Enemy::hitFlash() {
    // On game time, not on its own clock: a frozen enemy still flashes and dies.
    co_await engine::wait(kFlashDelay);
    if (material) material->set(engine::material_param::kFlashAmount, 1);
    co_await engine::wait(kFlashLength);
    if (material) material->set(engine::material_param::kFlashAmount, 0);
    if (Heath <= 0) Destory_Enemy();
}

void Normal_Enemy::Destory_Enemy() {
    // Tutorial progress (Teach.Do_Die for role 0, Teaching_Take.DoTake5 for role 1) is reported here once the tutorial exists.

    // Lifesteal, cellar progress, the kill and one silver coin.
    EnemyRewards::payDeath(object(), {.silver = 1, .cellar = 1});

    if (!Over.empty()) {
        try {
            PoolManger::Release(Over, transform().position(), {});
        } catch (const std::exception& e) {
            // The death goes on without its effect: the enemy must still leave the floor.
            engine().log().write(e.what());
        }
    }

    engine::killTweens(object(), engine::TweenKind::Move);
    object().setActive(false);
}

}  // namespace ladderfall
