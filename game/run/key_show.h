#pragma once
// The floor-20 key panel: it stops the clocks while open, and its confirm button unlocks
// the time-trial door for good.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"

namespace ladderfall {

class Key_Show : public engine::Component {
public:
    engine::Ref<engine::Button> yes;

    void onStart() override;
    void ShowKey_UI(bool b);

private:
    void confirm();
    bool listening_ = false;
};

}  // namespace ladderfall
