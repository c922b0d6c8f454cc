#pragma once
// The world marker of a dragged attack card: it highlights the enemy under it and hurts
// that enemy when the card is played.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Collider;
class SceneObject;
}  // namespace engine

namespace ladderfall {

class Icon_Find : public engine::Component {
public:
    engine::Ref<engine::SceneObject> target;    ///< the enemy under the marker, or none
    bool Find_emeny = false;                    ///< an enemy is under the marker
    engine::Ref<engine::SceneObject> Add_Boold; ///< editor: the heal effect shown by Add_UI

    /// The card's damage on the enemy under the marker, if there is one.
    void Injuer_This(int boold);
    /// The marker sticks to its target (becomes its child).
    void Set_Parse();
    /// Looks at what lies under the marker now instead of waiting for the next physics step,
    /// so that a card let go in the very frame it reached an enemy still finds it.
    void Find_Under();
    /// Hides the marker (animation event).
    void Anim_False();
    /// Shows the heal effect.
    void Add_UI();

    void onCreate() override;
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

private:
    void arrived(engine::SceneObject& enemy);
    void left(engine::SceneObject& enemy);
    /// Enemies under the marker, in the order they came; the last is the target.
    std::vector<engine::Ref<engine::SceneObject>> under_;
};

}  // namespace ladderfall
