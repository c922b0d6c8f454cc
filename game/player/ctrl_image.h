#pragma once
// A proximity hint: its sprite fades in while the hero stands in its trigger volume.

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class SpriteRenderer;
}

namespace ladderfall {

class Ctrl_Image : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> x;  ///< editor: the hint's sprite

    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
};

}  // namespace ladderfall
