#include "game/enemies/enemy_life.h"

#include <exception>

#include "engine/core/engine.h"
#include "engine/render/sprite_renderer.h"
#include "engine/services/debug_log.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_kinds.h"
#include "game/hub/music_ctrl.h"
#include "game/hub/teach.h"
#include "game/hub/teaching_take.h"
#include "game/hub/sound_effects.h"
#include "game/player/player.h"
#include "game/player/pool_manger.h"
#include "game/player/wall_stop.h"

namespace ladderfall {

namespace {
constexpr float kKnockBackSeconds = 0.3f;
constexpr float kSwingCooldown = 1;  // seconds of game time between swings
constexpr float kFlashDelay = 0.08f;
constexpr float kFlashLength = 0.01f;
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
    findParts();
    // Every kind's swing and flinch clips end with this.
    onAnimationEvent("CanMove_emeny", [this] { CanMove_emeny(); });
    registerEvents();
    created();
}

void EnemyLife::findParts() {
    if (!timeline) timeline = get<engine::Clock>();
    if (!animator) animator = get<engine::Animator>();
    if (!material)
        if (auto* sprite = object().getInChildren<engine::SpriteRenderer>(true)) material = sprite->ownMaterial();
}

void EnemyLife::onStart() {
    startHeath_ = Heath;
    lived_ = true;
    refreshTarget();
    firstFrame();
}

void EnemyLife::onDisable() {
    // Its placed health is known only from its first frame on: a kind that gets it back from
    // the pool leaves a copy put away before then as it is.
    putAway_ = (lived_ || heathFromReset_) && !object().activeInHierarchy();
}

void EnemyLife::onEnable() {
    if (!putAway_) return;
    putAway_ = false;
    // Back from the pool. Its last life ended in the middle of things (a swing cooling down,
    // a knock-back, a flash, or a floor change that just put it away), and none of that may
    // carry over: an enemy that kept CandoAtt false would never swing again, and a push
    // still running would drag it from where the pool placed it.
    engine::killTweens(object(), engine::TweenKind::Move);
    doThis = false;
    CanMove = true;
    CandoAtt = true;
    CanInjurd = true;
    if (!heathFromReset_) Heath = startHeath_;
    flashOff();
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

void EnemyLife::face(const Facing& facing, bool heroOnLeft) {
    transform().setLocalScale(heroOnLeft && CanInjurd ? facing.left : facing.right);
}

void EnemyLife::chaseAndSwing(float reach, const Facing& facing) {
    refreshTarget();
    if (!Playerobj || !doThis || !CanMove) return;
    const engine::Vec3 here = transform().position();
    const engine::Vec3 target = Playerobj->transform().position();
    face(facing, target.x - here.x < 0);
    if (engine::distance(here.xy(), target.xy()) <= reach && CanInjurd) {
        if (CandoAtt) swing();
        return;  // within reach it never steps closer
    }
    stepToward(target);
}

void EnemyLife::swing() {
    CandoAtt = false;
    if (animator) animator->setTrigger("Att");
    start(swingCooldown());
    CanMove = false;
}

engine::Sequence EnemyLife::swingCooldown() {
    co_await engine::wait(kSwingCooldown);
    cooledDown();
}

bool EnemyLife::hurtable() const { return CanInjurd && object().activeInHierarchy(); }

bool EnemyLife::takeBlow(int num, bool isCard) {
    // Dead and back in the pool, there is nothing left to hurt and no second kill to count.
    if (!hurtable()) return false;
    Heath -= num;
    start(hitFlash());
    CanMove = false;
    showHurt();
    if (!isCard) knockBack();  // a card's blow stops it where it stands until its flinch ends
    return true;
}

void EnemyLife::showHurt() {
    if (!animator || !animator->controller()) return;
    // A kind built without a flinch (a bare test body) simply shows none.
    if (animator->controller()->parameterIndex("Hurt") >= 0) animator->setTrigger("Hurt");
}

void EnemyLife::knockBack() { knockBackTo(transform().position().x - transform().localScale().x); }

void EnemyLife::knockBackTo(float to) {
    // A second blow replaces the first push rather than fighting it.
    engine::killTweens(object(), engine::TweenKind::Move);
    // A blow near a wall pushes only up to it: an enemy thrown into or past the wall would
    // strike from where the hero cannot reach it.
    engine::Vec3 end = transform().position();
    end.x = to;
    to = stopShortOfWalls(object(), end).x;
    engine::tweenFloat(
        *this, [this] { return transform().position().x; },
        [this](float x) {
            engine::Vec3 p = transform().position();
            p.x = x;
            transform().setPosition(p);
        },
        to, kKnockBackSeconds, engine::TweenKind::Move)
        .onComplete([this] { pushEnded(); });
}

engine::Sequence EnemyLife::hitFlash() {
    Music_Ctrl::Play(sfx::kEnemyHit);
    flashStarted();
    // On game time, not on its own clock: a frozen enemy still flashes and dies.
    co_await engine::wait(kFlashDelay);
    flashOnce();
    co_await engine::wait(kFlashLength);
    flashOff();
    flashEnded();
}

void EnemyLife::flashEnded() {
    if (Heath <= 0) Destory_Enemy();
}

void EnemyLife::flashOnce() {
    if (material) material->set(engine::material_param::kFlashAmount, 1);
}

void EnemyLife::flashOff() {
    if (material) material->set(engine::material_param::kFlashAmount, 0);
}

void EnemyLife::reportTutorialDeath() {
    if (!Is_Main_Ctiy) return;
    if (type == 0) {
        if (Teach* mark = get<Teach>()) mark->Do_Die();
    } else if (type == 1 && Teaching_Take::Instace) {
        Teaching_Take::Instace->DoTake5();
    }
}

void EnemyLife::leaveFloor() {
    engine::killTweens(object(), engine::TweenKind::Move);
    // Deactivation also ends its sequences, so two overlapping flashes make one death.
    object().setActive(false);
}

}  // namespace ladderfall
