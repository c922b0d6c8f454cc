#pragma once
// The ghost: drifts at the hero, untouchable, and when close pulses for a while, slowing
// the hero and becoming touchable itself.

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

class Emeny_Ghost : public EnemyLife {
public:
    Emeny_Ghost() : EnemyLife(2) {}

    int dir = 1;  ///< facing, -1 or 1

    void onDisable() override;
    void update() override;

    void Injurd(int num, bool isCard) override;
    void Destory_Enemy() override;

    void Defet();

private:
    engine::Sequence pulse();
    void restoreHeroSpeed();
    bool slowing_ = false;  // its pulse has slowed the hero and not yet let go
    engine::Sequence hitFlash();
    void newLife() override;

};

}  // namespace ladderfall
