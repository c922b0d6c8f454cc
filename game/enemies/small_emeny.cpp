#include "game/enemies/small_emeny.h"

#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/render/sprite_renderer.h"
#include "engine/services/debug_log.h"
#include "engine/services/random.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_kinds.h"
#include "game/enemies/enemy_rewards.h"
#include "game/player/player.h"
#include "game/player/pool_manger.h"

namespace ladderfall {
namespace {

constexpr float kBurstReach = 0.1f;  // it bursts on touching the hero
constexpr float kKnockBackSeconds = 0.3f;
constexpr float kFlashDelay = 0.08f;
constexpr float kFlashLength = 0.01f;
constexpr int kResetHeath = 1;
constexpr int kToughHeath = 2;
constexpr float kToughScale = 0.9f;
constexpr float kToughGrowSeconds = 0.9f;
constexpr engine::Vec3 kFaceLeft{-0.69f, 0.69f, 1};
constexpr engine::Vec3 kFaceRight{0.69f, 0.69f, 1};

}  // namespace

void Small_Emeny::onCreate() {
    Attack(At);
    timeline = get<engine::Clock>();
    animator = get<engine::Animator>();
    if (auto* sprite = object().getInChildren<engine::SpriteRenderer>(true)) material = sprite->ownMaterial();
    onAnimationEvent("CanMove_emeny", [this] { CanMove_emeny(); });
}

void Small_Emeny::onStart() {
    lived_ = true;
    rollToughness();
}

// One in five comes out tougher and a touch bigger.
void Small_Emeny::rollToughness() {
    if (engine().random().range(0, 5) != 0) return;
    Heath = kToughHeath;
    engine::tweenScale(object(), kToughScale, kToughGrowSeconds);
}

void Small_Emeny::onDisable() { putAway_ = lived_ && !object().activeInHierarchy(); }

void Small_Emeny::onEnable() {
    if (!putAway_) return;
    putAway_ = false;
    engine::killTweens(object());
    CanMove = true;
    CanInjurd = true;
    if (material) material->set(engine::material_param::kFlashAmount, 0);
}

void Small_Emeny::Defat() {
    Heath = kResetHeath;
    CanMove = true;
    CanInjurd = true;
}

void Small_Emeny::update() {
    if (Player::Instace)
        Playerobj = Player::Instace->Player_Obj;
    else
        Playerobj.reset();
    if (!Playerobj || !CanMove) return;

    engine::Transform& self = transform();
    const engine::Vec3 here = self.position();
    const engine::Vec3 target = Playerobj->transform().position();
    self.setLocalScale(target.x - here.x < 0 && CanInjurd ? kFaceLeft : kFaceRight);

    const engine::Vec2 toTarget = target.xy() - here.xy();
    const float distance = toTarget.length();
    if (distance <= kBurstReach && CanInjurd) {
        // The burst is its death: the hero pays 1 health, it pays out as a kill.
        if (Player::Instace) Player::Instace->Injurd(1);
        Destory_Enemy();
        return;
    }
    if (animator) animator->setBool("Run", true);
    const float step = speed * engine::Clock::deltaTimeOf(object());
    const engine::Vec2 next = step >= distance ? target.xy() : here.xy() + toTarget * (step / distance);
    self.setPosition({next.x, next.y, here.z});
}

void Small_Emeny::CanMove_emeny() { CanMove = true; }

void Small_Emeny::Injurd(int num, bool isCard) {
    if (!CanInjurd) return;
    if (!object().activeInHierarchy()) return;
    Heath -= num;
    start(hitFlash());
    // Only a push stops it. It has no swing whose end would free it again, so a card's
    // blow that stopped it would leave a tough one frozen for good.
    if (!isCard) {
        CanMove = false;
        knockBack();
    }
    EnemyRewards::rollCard(object(), EnemyRewards::kSmallEmenyDrop, Is_Main_Ctiy);
}

void Small_Emeny::knockBack() {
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

engine::Sequence Small_Emeny::hitFlash() {
    co_await engine::wait(kFlashDelay);
    if (material) material->set(engine::material_param::kFlashAmount, 1);
    co_await engine::wait(kFlashLength);
    if (material) material->set(engine::material_param::kFlashAmount, 0);
    if (Heath <= 0) Destory_Enemy();
}

void Small_Emeny::Destory_Enemy() {
    // Tutorial progress (Teach.Do_Die for role 0, Teaching_Take.DoTake5 for role 1) is reported here once the tutorial exists.
    EnemyRewards::payDeath(object(), {.silver = 1, .cellar = 1, .countKill = true, .lifesteal = true});
    if (!Over.empty()) {
        try {
            PoolManger::Release(Over, transform().position(), {});
        } catch (const std::exception& e) {
            // Its death effect is missing from the pool: the burst must still leave the floor.
            engine().log().write(e.what());
        }
    }
    engine::killTweens(object(), engine::TweenKind::Move);
    object().setActive(false);
}

}  // namespace ladderfall
