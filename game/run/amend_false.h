#pragma once
// Hides its own object at the end of a one-shot effect clip (the clip's last event calls
// End_false).

#include "engine/core/component.h"

namespace ladderfall {

class Amend_false : public engine::Component {
public:
    void onCreate() override;
    void End_false();
};

}  // namespace ladderfall
