#pragma once
// Keeps the hero on the hub's floor and out of the people standing on it: the castle's
// walls hold him on the floor, and each character stands in his way as a wall would.
// Walking into a character he glides round him, so a push along a line never leaves him
// stuck against one; a character who walks into him pushes him aside.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math_types.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

namespace ladderfall {

class Hub_Bounds : public engine::Component {
public:
    /// Someone whose feet the hero cannot walk through.
    struct Blocker {
        engine::Ref<engine::SceneObject> who;
        engine::Vec2 half{0.35f, 0.45f};  ///< half the box he fills, in world units
        engine::Vec2 offset{0, 0};        ///< its middle from the character's position
        bool (*blocks)() = nullptr;       ///< when set, blocks only while this says so
    };

    engine::Vec2 min{-1, -1};
    engine::Vec2 max{1, 1};
    std::vector<Blocker> blockers;
    engine::Vec2 heroHalf{0.3f, 0.45f};  ///< half the hero's own box
    engine::Vec2 heroOffset{0, 0};

    void lateUpdate() override;
};

}  // namespace ladderfall
