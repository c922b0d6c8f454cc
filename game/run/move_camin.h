#pragma once
// A trigger between the two screens of a wide room: slides the camera across.

#include "engine/core/component.h"

namespace ladderfall {

class Move_Camin : public engine::Component {
public:
    bool Is_NOW_Right = false;

    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace ladderfall
