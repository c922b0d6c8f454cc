#pragma once
// A falling fireball: drops along its down axis on its own clock, burns out on whatever
// stops it and burns the hero once.

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Clock;
class Collider;
}  // namespace engine

namespace ladderfall {

class huoqiu : public engine::Component {
public:
    float speed = 3.0f;                                ///< editor
    engine::Ref<engine::Clock> timeline;               ///< its own clock, taken when created
    std::uint32_t targetLayer = 0;                     ///< editor: what stops it (walls)
    float radius = 0.2f;                               ///< editor
    engine::Ref<engine::Collider> aroundObjects;       ///< the last thing that stopped it

    void onCreate() override;
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;

private:
    bool burnt_ = false;  // struck the hero; gone at the end of the frame
};

}  // namespace ladderfall
