#pragma once
// The spearman: chases like the plain enemy but strikes from further away with a spear
// that always points at the hero.

#include "game/enemies/enemy_life.h"

namespace ladderfall {

class LongGunEnemy : public EnemyLife {
public:
    LongGunEnemy() : EnemyLife({.heath = 5}) {}

    void update() override;

    void Injurd(int num, bool isCard) override;
    void Destory_Enemy() override;

    // ---- animation events
    void Defet();

private:
    void registerEvents() override;
    void flashEnded() override;
};

}  // namespace ladderfall
