/*
 * Moves one note by its type: toward a fixed point (0), circling and then flying out (1), circling
 * (2) or homing (3). onStart sets how long it lives, update moves it and then looks for walls, and
 * a wall, the hero or any blow ends it early through Destory_Enemy.
 */
#include "game/bosses/move_yinfu.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/tween/tween_kinds.h"
#include "game/player/player.h"

namespace ladderfall {

namespace {
constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;
}

float Move_Yinfu::clockDelta() const { return timeline ? timeline->deltaTime() : engine::Clock::deltaTimeOf(object()); }

void Move_Yinfu::onStart() {
    engine::SceneObject* hero = engine().findWithTag("Player");
    player_tr = hero;
    float lifetime = 0;
    switch (type) {
        case 0:
            // The hero's place is taken once, so a type-0 note doesn't follow him afterwards.
            if (hero) Player_Tr = hero->transform().position();
            lifetime = 2;
            break;
        case 2:
            lifetime = 5;
            break;
        case 3:
            lifetime = 3;
            break;
        default:
            break;  // a type-1 note flies until it meets something
    }
    if (lifetime > 0) engine().destroy(object(), lifetime);
}

// Rotates the note's offset from its parent by dt's share of the turn, keeping the distance: an
// offset of (1, 0) turned by 90 degrees becomes (0, 1). Without a parent there is no centre and it
// stays put.
void Move_Yinfu::circle(float dt) {
    engine::SceneObject* clown = object().parent();
    if (!clown) return;
    const float turn = kCircling * dt;
    const engine::Vec3 pivot = clown->transform().position();
    const engine::Vec3 at = transform().position();
    const float c = std::cos(turn * kDegrees), s = std::sin(turn * kDegrees);
    const float dx = at.x - pivot.x, dy = at.y - pivot.y;
    transform().setPosition({pivot.x + dx * c - dy * s, pivot.y + dx * s + dy * c, at.z});
    // Turning the note by the same angle keeps its up axis at a fixed angle to the circle; a
    // type-1 note later flies off along it.
    transform().setRotationZ(transform().rotationZ() + turn);
}

void Move_Yinfu::update() {
    const float dt = clockDelta();
    time += dt;
    switch (type) {
        case 0: {
            const engine::Vec3 at = transform().position();
            // The goal is the hero's position times three from the world's origin: a hero at (1,
            // 2) gives (3, 6). The note keeps its own depth.
            const engine::Vec3 goal{Player_Tr.x * 3, Player_Tr.y * 3, at.z};
            const engine::Vec3 d = goal - at;
            const float distance = d.length();
            const float step = speed * dt;
            // Lands on the goal when one step would reach it; that also avoids dividing by a zero
            // distance.
            transform().setPosition(distance <= step || distance < 1e-6f ? goal : at + d / distance * step);
            break;
        }
        case 1:
            // One second of circling on its own clock, then straight flight along the up axis it
            // ended with.
            if (time <= 1) {
                circle(dt);
            } else {
                const float a = transform().rotationZ() * kDegrees;
                transform().setPosition(transform().position() +
                                        engine::Vec3{-std::sin(a), std::cos(a), 0} * (kFlyOut * dt));
            }
            break;
        case 2:
            circle(dt);
            break;
        case 3:
            if (player_tr) {
                // A fresh second-long glide toward where the hero is now, every frame.
                engine::killTweens(object(), engine::TweenKind::Move);
                // Restarted before it can finish, the glide covers a small share of the remaining
                // distance per frame, so the note slows as it nears him.
                engine::tweenMove(object(), player_tr->transform().position(), 1);
            }
            break;
        default:
            break;
    }

    // With no layer set the note ignores walls.
    if (targetLayer == 0) return;
    // The list keeps its memory between calls and is shared by the notes of a thread, so it is
    // cleared before use.
    static thread_local std::vector<engine::Collider*> near;
    near.clear();
    const engine::Vec3 p = transform().position();
    engine().physics().overlapCircle({p.x, p.y}, radius, targetLayer, near);
    for (const engine::Collider* c : near)
        if (c->object().compareTag("Wall")) {
            Destory_Enemy();
            // One wall is enough; the note is already marked for destruction.
            return;
        }
}

void Move_Yinfu::onTriggerEnter(engine::Collider& other) {
    if (!other.object().compareTag("Player")) return;
    Player* hero = other.object().get<Player>();
    if (!hero) return;  // his blade and shield are not him: a blade's touch is a hit instead
    hero->Injurd(1);
    // The note goes with its first touch, so it costs the hero 1 once.
    Destory_Enemy();
}

// One hit of whatever strength ends a note; it has no health to lose.
void Move_Yinfu::Injurd(int /*num*/, bool /*isCard*/) { Destory_Enemy(); }

void Move_Yinfu::Destory_Enemy() { engine().destroy(object()); }

void Move_Yinfu::Desss() { Destory_Enemy(); }

}  // namespace ladderfall
