#pragma once
// Hides its own object at the end of a one-shot effect clip (the clip's last event calls
// Set_False).

#include "engine/core/component.h"

namespace ladderfall {

class Set_Anim_False : public engine::Component {
public:
    void onCreate() override;
    void Set_False();
};

}  // namespace ladderfall
