#pragma once
// The ghost: drifts at the hero, untouchable, and when close pulses for a while, slowing
// the hero and becoming touchable itself.

#include "engine/core/sequence.h"
#include "game/enemies/enemy_life.h"

namespace ladderfall {

class Emeny_Ghost : public EnemyLife {
public:
    Emeny_Ghost() : EnemyLife({.heath = 2}) {}

    int dir = 1;  ///< facing, -1 or 1

    void onDisable() override;
    void update() override;

    void Injurd(int num, bool isCard) override;
    void Destory_Enemy() override;

    void Defet();

private:
    engine::Sequence pulse();
    void restoreHeroSpeed();
    void newLife() override;
    void flashEnded() override;

    bool slowing_ = false;  // its pulse has slowed the hero and not yet let go
};

}  // namespace ladderfall
