#include "game/player/bow_move.h"

#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"
#include "game/enemies/enemy.h"
#include "game/player/bow.h"
#include "game/player/player.h"

namespace ladderfall {
namespace {

constexpr float kLife = 6;
constexpr float kMultiShotLife = 2;  // multi-shot fires three times as many arrows
constexpr float kRadToDeg = 180.0f / 3.14159265358979323846f;

}  // namespace

void Bow_Move::onStart() { timeline = object().getInParent<engine::Clock>(); }

void Bow_Move::update() {
    if (!Can_Move) return;
    const float dt = timeline ? timeline->deltaTime() : engine::Clock::deltaTimeOf(object());
    transform().setPosition(transform().position() + transform().right() * (moveSpeed * dt));

    // The archer's arrows (and bolts) home in on what the bow has locked. An arrow stuck in
    // a wall stays as it landed.
    const Player* hero = Player::Instace;
    const Bow* bow = Bow::Instance;
    if (hero && hero->player_Type == Player_Type::Bow_Player && bow && bow->Lock_Enemy) {
        const engine::Vec3 d = bow->Lock_Enemy->transform().position() - transform().position();
        transform().setRotationZ(std::atan2(d.y, d.x) * kRadToDeg);
    }
}

void Bow_Move::Init_This() {
    // A pooled arrow may last have stuck in a wall: it flies again.
    Can_Move = true;
    stop(life_);
    life_ = start(life(Bow::Instance && Bow::Instance->Bow_Buff ? kMultiShotLife : kLife));
}

engine::Sequence Bow_Move::life(float seconds) {
    co_await engine::wait(seconds);
    Desssssss();
}

void Bow_Move::Desssssss() {
    object().setActive(false);
    Can_Move = true;
}

void Bow_Move::onTriggerEnter(engine::Collider& other) {
    const int hit = other.layer();
    if (hit == kObstacleLayer) {
        if (bullet_Type == Bullet_Type::Bow)
            Can_Move = false;  // sticks in the wall until its life ends
        else
            Desssssss();
    } else if (hit == kEnemyLayer) {
        if (Enemy* enemy = other.object().getInParent<Enemy>())
            enemy->Injurd(bullet_Type == Bullet_Type::Bow ? 1 : 2, false);
        Desssssss();
    }
}

}  // namespace ladderfall
