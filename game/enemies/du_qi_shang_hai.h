#pragma once
// The gas cloud a poison glob leaves: hurts the hero each time he walks in, gone after 5 s.

#include "engine/core/component.h"

namespace ladderfall {

class 毒气伤害 : public engine::Component {
public:
    static constexpr float kLife = 5.0f;
    void onStart() override;
    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace ladderfall
