#pragma once
// An enemy's weapon volume, on a child of the enemy. The attack animation switches it on;
// the hero walking into it is hurt by the Attack of the enemy it belongs to.

#include "engine/core/component.h"
#include "engine/physics/collider.h"

namespace ladderfall {

class Emeny_Weaspon : public engine::Component {
public:
    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace ladderfall
