#pragma once
// The melee weapon's hit volume: the attack clip enables its trigger, and every enemy it
// sweeps through takes the hero's attack.

#include "engine/core/component.h"

namespace ladderfall {

class Sword : public engine::Component {
public:
    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace ladderfall
