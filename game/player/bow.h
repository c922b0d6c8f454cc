#pragma once
// The bow: locks on to an enemy in reach each frame and fires pooled arrows from its attack
// clip's event, three at a time with the multi-shot card.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"
#include "game/player/weaspon_far_type.h"

namespace engine {
class Collider;
class SceneObject;
}  // namespace engine

namespace ladderfall {

class Bow : public engine::Component {
public:
    /// The hero's bow, set when created.
    inline static Bow* Instance = nullptr;

    Weaspon_Far_Type We_type = Weaspon_Far_Type::Gong;          ///< editor
    std::vector<engine::Ref<engine::Collider>> aroundObjects;   ///< what lay in reach this frame
    std::uint32_t targetLayer = 0;                              ///< editor: the enemy layers searched
    float radius = 0;                                           ///< editor: the lock-on reach
    engine::Ref<engine::SceneObject> Lock_Enemy;                ///< the locked enemy of this frame, or none
    std::string bow_One;                                        ///< editor: the arrow template (pooled)
    bool Bow_Buff = false;                                      ///< the multi-shot card is active for the run

    /// Fires (the attack clip's event "Att").
    void Att();

    void onCreate() override;
    void update() override;
    void onDestroy() override;

private:
    void releaseArrow();
    engine::Sequence multiShot();
};

}  // namespace ladderfall
