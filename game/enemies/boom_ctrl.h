#pragma once
// The damage of an explosion: one strike on everything in a 3.5 × 3.5 box around it.
// Enemies take it as a card hit (no knock-back), the hero through his normal damage.
// The explosion's clip calls BoomDO when the blast peaks and Set_Des when it is over.

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics/collider.h"

namespace ladderfall {

class Boom_Ctrl : public engine::Component {
public:
    static constexpr float kBoxSide = 3.5f;

    std::uint32_t targetLayer = 0xFFFFFFFFu;          ///< editor: the layers the blast reaches
    std::vector<engine::Ref<engine::Collider>> aroundObjects;  ///< what the last blast found

    /// One strike on every enemy and on the hero inside the box.
    void BoomDO();
    /// The explosion is over.
    void Set_Des();

    void onCreate() override;
};

}  // namespace ladderfall
