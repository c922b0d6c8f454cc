#pragma once
// A ball the hero can push around.

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Rigidbody;
}  // namespace engine

namespace ladderfall {

class footBall : public engine::Component {
public:
    engine::Ref<engine::Rigidbody> rigidbody2D;  ///< its body, taken on the first frame
    engine::Ref<engine::SceneObject> Player;     ///< the hero, found on the first frame

    /// The opening kick.
    void Do_FootBall();

    void onStart() override;
    void onCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace ladderfall
