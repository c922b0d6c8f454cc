#include "game/enemies/emeny_ghost.h"

#include <cmath>
#include <exception>
#include <string>

#include "engine/core/engine.h"
#include "engine/render/sprite_renderer.h"
#include "engine/services/debug_log.h"
#include "engine/services/random.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_kinds.h"
#include "game/enemies/enemy_rewards.h"
#include "game/player/player.h"
#include "game/player/pool_manger.h"
#include "game/run/game_manger.h"

namespace ladderfall {
namespace {

constexpr float kKnockBackSeconds = 0.3f;
constexpr float kFlashDelay = 0.08f;
constexpr float kFlashLength = 0.01f;

[[maybe_unused]] void releaseOver(engine::Engine& e, const std::string& over, engine::Vec3 at) {
    if (over.empty()) return;
    try {
        PoolManger::Release(over, at, {});
    } catch (const std::exception& error) {
        // Without its effect the enemy must still leave the floor, or the ladder never rises.
        e.log().write(error.what());
    }
}

}  // namespace

void Emeny_Ghost::onCreate() {
    Attack(At);
    timeline = get<engine::Clock>();
    animator = get<engine::Animator>();
    if (auto* sprite = object().getInChildren<engine::SpriteRenderer>(true)) material = sprite->ownMaterial();
}

void Emeny_Ghost::onStart() {
    startHeath_ = Heath;
    lived_ = true;
    refreshTarget();
    firstFrame();
}

void Emeny_Ghost::onDisable() {
    putAway_ = lived_ && !object().activeInHierarchy();
    // Swept off the floor mid-pulse: the slow goes with it rather than lasting the run.
    if (!object().activeInHierarchy()) restoreHeroSpeed();
}

void Emeny_Ghost::onEnable() {
    if (!putAway_) return;
    putAway_ = false;
    // Back from the pool: nothing of the last life (a cooldown, a push, a flash) carries over.
    engine::killTweens(object(), engine::TweenKind::Move);
    doThis = false;
    CanMove = true;
    CandoAtt = true;
    CanInjurd = true;
    Heath = startHeath_;
    if (material) material->set(engine::material_param::kFlashAmount, 0);
    newLife();
}

void Emeny_Ghost::refreshTarget() {
    if (Player::Instace)
        Playerobj = Player::Instace->Player_Obj;
    else
        Playerobj.reset();
}

void Emeny_Ghost::stepToward(engine::Vec3 target) {
    engine::Transform& self = transform();
    const engine::Vec3 here = self.position();
    const engine::Vec2 to = target.xy() - here.xy();
    const float distance = to.length();
    const float step = speed * engine::Clock::deltaTimeOf(object());
    const engine::Vec2 next = step >= distance ? target.xy() : here.xy() + to * (step / distance);
    self.setPosition({next.x, next.y, here.z});
}

void Emeny_Ghost::knockBack() {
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

void Emeny_Ghost::flashOnce() {
    if (material) material->set(engine::material_param::kFlashAmount, 1);
}

void Emeny_Ghost::flashOff() {
    if (material) material->set(engine::material_param::kFlashAmount, 0);
}

namespace {
constexpr float kPulseReach = 2;
constexpr int kBeats = 6;
constexpr float kBeatGap = 1.2f;   // 6 beats 1.2 s apart: the hero is slowed for 7.2 s
constexpr float kSwell = 0.5f;
}  // namespace

void Emeny_Ghost::firstFrame() {}

void Emeny_Ghost::newLife() {
    engine::killTweens(object(), engine::TweenKind::Scale);
    restoreHeroSpeed();
}

void Emeny_Ghost::update() {
    refreshTarget();
    if (!Playerobj || !CanMove) return;
    const engine::Vec3 here = transform().position();
    const engine::Vec3 target = Playerobj->transform().position();
    dir = target.x - here.x < 0 ? -1 : 1;
    transform().setLocalScale({static_cast<float>(dir), 1, 1});
    if (engine::distance(here.xy(), target.xy()) <= kPulseReach) {
        if (CandoAtt) {
            CandoAtt = false;
            CanMove = false;
            start(pulse());
        }
        return;
    }
    stepToward(target);
}

engine::Sequence Emeny_Ghost::pulse() {
    if (Game_Manger* manger = Game_Manger::game_Manger) {
        manger->Speed = manger->Low_Speed;
        manger->Add_Speed = manger->Low_add_Speed;
        slowing_ = true;
    }
    CanInjurd = true;
    auto* sprite = object().getInChildren<engine::SpriteRenderer>(true);
    if (sprite) engine::tweenFade(*sprite, 1, 1);
    for (int beat = 0; beat < kBeats; ++beat) {
        const float d = static_cast<float>(dir);
        engine::tweenScale(object(), engine::Vec3{d * 1.1f, 1.1f, 0}, kSwell).onComplete([this, d] {
            engine::tweenScale(object(), engine::Vec3{d, 1, 0}, kSwell);
        });
        co_await engine::wait(kBeatGap);
    }
    CanInjurd = false;
    if (sprite) engine::tweenFade(*sprite, 0.5f, 0.3f);
    CandoAtt = true;
    CanMove = true;
    restoreHeroSpeed();
}

void Emeny_Ghost::restoreHeroSpeed() {
    if (!slowing_) return;
    slowing_ = false;
    if (Game_Manger* manger = Game_Manger::game_Manger) {
        manger->Speed = manger->NormSpeed;
        manger->Add_Speed = manger->Nor_Add_Speed;
    }
}

void Emeny_Ghost::Injurd(int num, bool isCard) {
    if (!CanInjurd || !object().activeInHierarchy()) return;
    Heath -= num;
    start(hitFlash());
    CanMove = false;
    if (!isCard) knockBack();
}

engine::Sequence Emeny_Ghost::hitFlash() {
    co_await engine::wait(kFlashDelay);
    flashOnce();
    co_await engine::wait(kFlashLength);
    flashOff();
    if (Heath <= 0) {
        EnemyRewards::countKill();
        restoreHeroSpeed();
        Destory_Enemy();
    }
}

void Emeny_Ghost::Destory_Enemy() {
    // Its card roll comes before it leaves, at the spot it dies on.
    EnemyRewards::rollCard(object(), EnemyRewards::kGhostDrop, Is_Main_Ctiy);
    EnemyRewards::payDeath(object(), {.silver = 0, .cellar = 1, .countKill = false, .lifesteal = false});
    releaseOver(engine(), Over, transform().position());
    engine::killTweens(object(), engine::TweenKind::Move);
    object().setActive(false);
}

void Emeny_Ghost::Defet() { Heath = 2; }

}  // namespace ladderfall
