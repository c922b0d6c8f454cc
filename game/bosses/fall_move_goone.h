#pragma once
// One shadow rider of the Fallen Knight's charge. It starts at one of the two groups of
// start points, "堕落骑士正向" (riding one way) or "堕落骑士反向" (the other), rides along
// its own up axis on game time, fades after 1.5 s but keeps riding and hurting until the
// charge ends, and costs the hero 1 on touch.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"

namespace ladderfall {

class Fall_Move_Goone : public engine::Component {
public:
    static constexpr const char* kForwardGroup = "堕落骑士正向";
    static constexpr const char* kBackwardGroup = "堕落骑士反向";

    engine::Ref<engine::SceneObject> player_game;              ///< the hero
    std::vector<engine::Ref<engine::SceneObject>> Tr_Z, Tr_F;  ///< the start points of each way
    int dir = 1;
    engine::Ref<engine::SceneObject> tr_zz, tr_fx;  ///< the two groups of start points
    float speed = 5;

    void onStart() override;
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;

private:
    engine::Sequence fadeOut();
};

}  // namespace ladderfall
