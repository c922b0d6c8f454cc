#pragma once
// The Fallen Knight's blade: while his swing has it switched on, it costs the hero 2.

#include "engine/core/component.h"

namespace ladderfall {

class FallAttack : public engine::Component {
public:
    static constexpr int kDamage = 2;
    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace ladderfall
