#pragma once
// The archer's decoy: enemies chase it instead of the hero for a few seconds.

#include "engine/core/component.h"
#include "engine/core/sequence.h"

namespace ladderfall {

class HuanYing : public engine::Component {
public:
    /// Starts the decoy's life: after 5 s the hero is chased again and the decoy goes back to its pool.
    void Init_To();

    void onDisable() override;

private:
    engine::Sequence life();
    engine::SequenceHandle life_;
};

}  // namespace ladderfall
