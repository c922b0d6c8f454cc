#pragma once
// The park panel of the run's pause panel: "yes" writes the run (health, floor, counters,
// weapon, the hand) as the one parked run and goes back to the hub; "no" plays on.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "game/persistence/save_records.h"

namespace ladderfall {

class Save_Game_Panel : public engine::Component {
public:
    engine::Ref<engine::Button> yes;
    engine::Ref<engine::Button> no;

    void onStart() override;

    /// The run as it stands now, in the form it is parked in.
    static Save_Game currentRun();
    /// Parks the run, gives the clocks back and loads the hub.
    void Yes();
    /// Plays on at full speed.
    void No();
};

}  // namespace ladderfall
