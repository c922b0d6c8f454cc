#pragma once
// The napping enemy: it chases and swings like the plain one, but when a blow leaves it
// at 2 or 1 health it falls asleep for 3 s, unhurtable and still. Three health from its
// reset means three blows and two naps. It pays no silver and leaves no death effect.

#include <string>

#include "engine/core/sequence.h"
#include "game/enemies/enemy_life.h"

namespace ladderfall {

class Emeny_Ctrl : public EnemyLife {
public:
    Emeny_Ctrl() : EnemyLife({.heath = 3, .heathFromReset = true}) {}

    std::string maoliang;  ///< cat-food pickup template
    bool Speed = false;    ///< asleep: it does nothing each frame

    void update() override;

    void Injurd(int num, bool isCard) override;
    void Destory_Enemy() override;

    /// Taken again from the pool: back to 3 health.
    void Defet();

private:
    void registerEvents() override;
    void newLife() override;
    void flashEnded() override;
    engine::Sequence nap();
};

}  // namespace ladderfall
