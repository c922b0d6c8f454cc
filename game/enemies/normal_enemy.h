#pragma once
// The plain melee enemy: once its spawn animation says so (DO_True) it walks straight at
// whatever the hero has enemies chase, swings when within reach (its weapon volume does
// the damage), flashes and is knocked back when hit, and at death counts the kill and goes
// back to the pool by deactivating.

#include <string>

#include "game/enemies/enemy_life.h"

namespace ladderfall {

class Normal_Enemy : public EnemyLife {
public:
    Normal_Enemy() : EnemyLife({.heath = 2}) {}

    std::string Text_Shanghai;  ///< damage number template

    void update() override;

    void Injurd(int num, bool isCard) override;
    void Destory_Enemy() override;

private:
    void registerEvents() override;
    void firstFrame() override;
    void showDamageNumber(int num);
};

}  // namespace ladderfall
