#pragma once
// Fades its sprite in over a second when it appears.

#include "engine/core/component.h"

namespace ladderfall {

class SLM_Z : public engine::Component {
public:
    void onStart() override;
};

}  // namespace ladderfall
