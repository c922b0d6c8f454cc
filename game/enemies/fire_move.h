#pragma once
// The mage's fireball: flies along its up axis until it touches what stops it or the hero.

#include <cstdint>

#include "engine/core/clock.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics/collider.h"

namespace ladderfall {

class Fire_Move : public engine::Component {
public:
    float speed = 4;                        ///< world units per second of its clock
    engine::Ref<engine::Clock> timeline;    ///< its clock
    std::uint32_t targetLayer = 1u << 8;    ///< what stops it (walls)
    float radius = 0.1f;
    engine::Ref<engine::Collider> aroundObjects;  ///< the last thing found within radius

    void onStart() override;
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace ladderfall
