#pragma once
// The castle knight chatting to himself: every 10 s, one time in two, a line in his speech
// bubble. Standing by him shows his talk hint.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"

namespace ladderfall {

class small_Take;

class Knight : public engine::Component {
public:
    engine::Ref<small_Take> bubble;
    engine::Ref<engine::SpriteRenderer> hint;  ///< the talk hint's picture
    engine::Ref<engine::Text> hintText;
    engine::Ref<engine::SceneObject> Player;  ///< the hero, found on the first frame

    void onStart() override;
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

private:
    float timer_ = 0;
};

}  // namespace ladderfall
