/*
 * Kicks the ball to the right on its first frame, then pushes it sideways, away from the hero, at
 * each new contact with him.
 */
#include "game/enemies/foot_ball.h"

#include <string>

#include "engine/core/scene_object.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "game/player/player.h"

namespace ladderfall {

namespace {
constexpr engine::Vec2 kKick{3, 0};
constexpr float kPush = 10;
}  // namespace

void footBall::onStart() {
    rigidbody2D = get<engine::Rigidbody>();
    // The field Player hides the class of that name here, hence the full qualification.
    if (::ladderfall::Player::Instace) Player = &::ladderfall::Player::Instace->object();
    Do_FootBall();
}

void footBall::Do_FootBall() {
    if (rigidbody2D) rigidbody2D->addImpulse(kKick);
}

void footBall::onCollisionEnter(const engine::Collision& collision) {
    // Matches by name, so an object whose name merely contains "Player" also pushes the ball.
    if (!rigidbody2D || collision.object().name().find("Player") == std::string::npos) return;
    const float heroX = Player ? Player->transform().position().x : collision.object().transform().position().x;
    // The hero's touch sends the ball on away from him.
    const float side = transform().position().x - heroX < 0 ? -1.0f : 1.0f;
    rigidbody2D->addForce({side * kPush, 0});
}

}  // namespace ladderfall
