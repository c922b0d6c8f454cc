#pragma once
// Keeps the hero on the hub's floor: the keyboard walk ignores the wall probes, so the
// castle's walls hold him here instead.

#include "engine/core/component.h"
#include "engine/core/math_types.h"

namespace ladderfall {

class Hub_Bounds : public engine::Component {
public:
    engine::Vec2 min{-1, -1};
    engine::Vec2 max{1, 1};

    void lateUpdate() override;
};

}  // namespace ladderfall
