#pragma once
// The spearman: chases like the plain enemy but strikes from further away with a spear
// that always points at the hero.

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/sequence.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "game/enemies/enemy_life.h"

namespace ladderfall {

class LongGunEnemy : public EnemyLife {
public:
    LongGunEnemy() : EnemyLife(5) {}

    void update() override;

    void Injurd(int num, bool isCard) override;
    void Destory_Enemy() override;

    // ---- animation events
    void Defet();

private:
    void registerEvents() override;
    engine::Sequence attackCooldown();
    engine::Sequence hitFlash();
    void face(bool left);

};

}  // namespace ladderfall
