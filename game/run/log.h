#pragma once
// Fades out the texts under `game` and, as each fade ends, shows `Game`.

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace ladderfall {

class log : public engine::Component {
public:
    engine::Ref<engine::SceneObject> game;
    engine::Ref<engine::SceneObject> Game;

    void DoThis();
};

}  // namespace ladderfall
