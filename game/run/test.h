#pragma once
// A developer's fixture: fills the purse on its first frame, and switches to the archer.

#include "engine/core/component.h"

namespace ladderfall {

class test : public engine::Component {
public:
    int gold_num = 1000;

    void onStart() override;
    void Wit();
};

}  // namespace ladderfall
