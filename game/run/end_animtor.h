#pragma once
// Hides its own object at the end of a one-shot effect clip (the clip's last event calls
// Set_false).

#include "engine/core/component.h"

namespace ladderfall {

class end_animtor : public engine::Component {
public:
    void onCreate() override;
    void Set_false();
};

}  // namespace ladderfall
