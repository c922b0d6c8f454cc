#pragma once
// What the two bosses share: the hero they walk at on their own clock, the bar and buffer
// bar their health drives, and the white flash of a hit. The knight and the clown add
// their attacks and their deaths.

#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/sequence.h"
#include "engine/render/material.h"
#include "game/enemies/enemy.h"

namespace ladderfall {

class BossLife : public Enemy {
public:
    /// Each point of health is this much of the bar's x scale.
    static constexpr float kBarPerHealth = 0.275f;

    engine::Ref<engine::SceneObject> player;  ///< the hero
    engine::MaterialRef material;             ///< its sprite's own material, for the flash
    engine::Ref<engine::Clock> timeline;      ///< its clock: walking stops when it is frozen
    engine::Ref<engine::Animator> animator;
    float speed = 3;
    engine::Ref<engine::SceneObject> XueTiao;    ///< the health bar
    engine::Ref<engine::SceneObject> Huanchong;  ///< the buffer bar, which follows more slowly
    bool Atting = false;                         ///< busy: the frame does nothing
    int Heath;

    void onStart() override;

protected:
    explicit BossLife(int heath) : Heath(heath) {}

    /// Its clock's frame time (game time without one).
    float clockDelta() const;
    /// Turns to the hero: (-1, 1, 1) when he is to its left. False without a hero.
    bool faceHero();
    float heroDistance() const;
    /// A step toward the hero of `speed` times its clock's frame time.
    void stepTowardHero();
    /// Health lost: the bar follows in 0.3 s and the buffer bar in 0.5 s.
    void showHealth();
    void setFlash(float amount);
    /// 0.08 s, the flash, 0.01 s, no flash; on game time.
    engine::Sequence flash();
};

}  // namespace ladderfall
