#pragma once
// The flame card's target marker: shows whether the drop point lies inside the room, and
// sets off the flame there.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math_types.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"

namespace ladderfall {

class Find_Scance : public engine::Component {
public:
    bool NowCanSee = false;
    std::vector<engine::Ref<engine::SpriteRenderer>> games;  ///< faded in and out with the marker
    std::string Boome;  ///< the flame's effect template

    void update() override;
    void Boom_Do_This();

    /// The room where the flame may land: x in (−5.18, 5.19), y in (−2.84, 2.13].
    static bool insideRoom(engine::Vec3 position);

private:
    int shown_ = -1;  // -1 unknown, 0 faded out, 1 faded in: fade only on a change
};

}  // namespace ladderfall
