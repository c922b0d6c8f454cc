#pragma once
// The title screen's start button: it prepares a run as the start panel does (silver coins
// reset, the drop pool rebuilt, no parked run) and starts it.

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Button;
}

namespace ladderfall {

class TitleScreen : public engine::Component {
public:
    engine::Ref<engine::Button> Start_Game;

    void onStart() override;
    /// Prepares and starts a run (what the start button does).
    void startRun();
};

}  // namespace ladderfall
