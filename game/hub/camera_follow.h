#pragma once
// Keeps the camera on the hero as he walks the hub, within the castle's walls.

#include "engine/core/component.h"
#include "engine/core/math_types.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

namespace ladderfall {

class Camera_Follow : public engine::Component {
public:
    engine::Ref<engine::SceneObject> target;
    engine::Vec2 min{-100, -100};  ///< the lowest camera position
    engine::Vec2 max{100, 100};    ///< the highest
    float sharpness = 6;           ///< how quickly it catches up, per second

    void onStart() override;
    void lateUpdate() override;

private:
    engine::Vec2 wanted() const;
};

}  // namespace ladderfall
