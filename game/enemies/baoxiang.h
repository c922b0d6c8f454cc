#pragma once
// The hub's chest spot: while the hero stands at it, the music button opens the gold panel.

#include "engine/core/component.h"

namespace ladderfall {

class Baoxiang : public engine::Component {
public:
    inline static bool startKey = false;  ///< the hero stands at the chest

    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
    void onDestroy() override;
};

}  // namespace ladderfall
