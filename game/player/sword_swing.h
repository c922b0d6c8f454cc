#pragma once
// What a player sees of a melee swing: the hand weapon turns about the hero's grip through
// the attack clip, raised behind at its start, down in front at the blow and back upright
// at its end, and the blade's arc flashes in front of him as the blow lands. It follows
// the clip's own time, so a swing slowed with the hero's clock looks slowed too.

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Animator;
class SceneObject;
}  // namespace engine

namespace ladderfall {

class SwordSwing : public engine::Component {
public:
    engine::Ref<engine::Animator> body;       ///< the hero's animator, whose attack clips it follows
    engine::Ref<engine::SceneObject> weapon;  ///< the hand weapon, turned about its grip
    engine::Ref<engine::SceneObject> slash;   ///< the blade's arc, shown once per blow

    /// The weapon's turn in degrees at a share of the swing (0 its start, 1 its end).
    static float angleAt(float share);

    void onCreate() override;
    void lateUpdate() override;

private:
    void showSlash();
};

}  // namespace ladderfall
