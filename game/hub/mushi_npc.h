#pragma once
// The priest's talk hint (and the kitten's): it fades in while the hero stands by.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"

namespace ladderfall {

class mushiNPC : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> hint;
    engine::Ref<engine::Text> hintText;

    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
};

}  // namespace ladderfall
