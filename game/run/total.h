#pragma once
// The run's tally: the floor reached, kills, cards spent and the weapon in hand.

#include "engine/core/component.h"

namespace ladderfall {

class Total : public engine::Component {
public:
    inline static Total* total = nullptr;
    int Level = 0;
    int Emeny_num = 0;    ///< enemies killed this run
    int Card_num = 0;     ///< cards used or thrown away this run
    int Weapon_type = 0;  ///< the weapon in hand, 0–5 (0 the plain sword, 5 the bow)

    void onCreate() override;
    void onDestroy() override;
};

}  // namespace ladderfall
