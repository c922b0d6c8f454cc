#pragma once
// The mushroom bomb's blast, on the mushroom's first child: the effect, a shove for what
// stands near and one hit on the hero; the blast clip ends by removing the mushroom.

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Collider;
}  // namespace engine

namespace ladderfall {

class Boom : public engine::Component {
public:
    engine::Ref<engine::Collider> aroundObjects2;  ///< editor: set to switch the shove on
    std::string boomXG;                            ///< editor: the explosion effect's template
    float bei = 1.0f;                              ///< editor: push factor
    float radius2 = 1.0f;                          ///< editor (reach is radius2 + 1)
    std::uint32_t targetLayer2 = 0xFFFFFFFFu;      ///< editor

    void Boom2();
    /// The mushroom's end: the blast was its death (it counts as a kill), then it is destroyed.
    void DDDDestPats();

    void onCreate() override;
};

}  // namespace ladderfall
