#include "game/enemies/enemy_life.h"

#include <exception>

#include "engine/core/engine.h"
#include "engine/render/sprite_renderer.h"
#include "engine/services/debug_log.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_kinds.h"
#include "game/player/player.h"
#include "game/player/pool_manger.h"

namespace ladderfall {

namespace {
constexpr float kKnockBackSeconds = 0.3f;
}  // namespace

void EnemyLife::releaseOver(engine::Engine& e, const std::string& over, engine::Vec3 at) {
    if (over.empty()) return;
    try {
        PoolManger::Release(over, at, {});
    } catch (const std::exception& error) {
        // Without its effect the enemy must still leave the floor, or the ladder never rises.
        e.log().write(error.what());
    }
}

void EnemyLife::onCreate() {
    Attack(At);
    timeline = get<engine::Clock>();
    animator = get<engine::Animator>();
    if (auto* sprite = object().getInChildren<engine::SpriteRenderer>(true)) material = sprite->ownMaterial();
    registerEvents();
}

void EnemyLife::onStart() {
    startHeath_ = Heath;
    lived_ = true;
    refreshTarget();
    firstFrame();
}

void EnemyLife::onDisable() { putAway_ = lived_ && !object().activeInHierarchy(); }

void EnemyLife::onEnable() {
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

void EnemyLife::refreshTarget() {
    if (Player::Instace)
        Playerobj = Player::Instace->Player_Obj;
    else
        Playerobj.reset();
}

void EnemyLife::stepToward(engine::Vec3 target) {
    engine::Transform& self = transform();
    const engine::Vec3 here = self.position();
    const engine::Vec2 to = target.xy() - here.xy();
    const float distance = to.length();
    const float step = speed * engine::Clock::deltaTimeOf(object());
    const engine::Vec2 next = step >= distance ? target.xy() : here.xy() + to * (step / distance);
    self.setPosition({next.x, next.y, here.z});
}

void EnemyLife::knockBack() {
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

void EnemyLife::flashOnce() {
    if (material) material->set(engine::material_param::kFlashAmount, 1);
}

void EnemyLife::flashOff() {
    if (material) material->set(engine::material_param::kFlashAmount, 0);
}

}  // namespace ladderfall
