#pragma once
// The small bursting enemy: no spawn wait, it runs straight at the hero and bursts on
// touching him, costing him 1 health. The burst is its death, so it counts as a kill and
// pays its silver coin. One in five comes out tougher (2 health) and grows a little.

#include "game/enemies/enemy_life.h"

namespace ladderfall {

class Small_Emeny : public EnemyLife {
public:
    Small_Emeny() : EnemyLife({.heath = 1, .speed = 2.5f, .heathFromReset = true}) {}

    void update() override;

    void Injurd(int num, bool isCard) override;
    void Destory_Enemy() override;

    /// Taken again from the pool: back to 1 health.
    void Defat();

private:
    void firstFrame() override;
    void newLife() override;
};

}  // namespace ladderfall
