#pragma once
// A ranged weapon that fires freshly made projectiles: one straight shot, or the staff's
// fan of three bolts, which wears the staff.

#include <string>

#include "engine/core/component.h"
#include "game/player/weaspon_far_type.h"

namespace ladderfall {

class FaZhang : public engine::Component {
public:
    Weaspon_Far_Type We_type = Weaspon_Far_Type::Fazhang;  ///< editor
    std::string bow_One;                                   ///< editor: the projectile template

    /// Fires (the attack clip's event "Att").
    void Att();

    void onCreate() override;
};

}  // namespace ladderfall
