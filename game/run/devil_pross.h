#pragma once
// The cellar's devil progress: every kill there adds to it by the enemy's kind, the bar under
// the hand shows it, and the end panel turns it into the reward.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

namespace ladderfall {

class Devil_Pross : public engine::Component {
public:
    inline static Devil_Pross* Instate = nullptr;

    float Devil_Pro = 0;                     ///< this cellar run's progress
    engine::Ref<engine::SceneObject> pross;  ///< the bar, stretched along x

    /// The bar's x scale is the progress over this.
    static constexpr float kPointsPerScale = 15;

    void onCreate() override;
    void onDestroy() override;

    /// Adds `num` to the progress; the bar grows to it in 0.3 s.
    void Add_Devil_Pro(int num);
};

}  // namespace ladderfall
