#pragma once
// A short-lived effect: gone 0.3 s after its first frame.

#include "engine/core/component.h"

namespace ladderfall {

class Boomprefab : public engine::Component {
public:
    static constexpr float kLife = 0.3f;
    void onStart() override;
};

}  // namespace ladderfall
