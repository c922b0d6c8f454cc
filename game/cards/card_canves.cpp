#include "game/cards/card_canves.h"

#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"

namespace ladderfall {

void Card_Canves::onStart() {
    if (!Close_Button) return;
    engine::Ref<Card_Canves> self = this;
    Close_Button->onClick.addListener([self] {
        if (self) self->Close();
    });
}

void Card_Canves::Close() {
    std::vector<engine::Image*> images;
    engine::SceneObject& body = Body ? *Body : object();
    body.getAllInChildren(images);
    for (const engine::Ref<engine::SceneObject>& group : Groups)
        if (group) group->getAllInChildren(images);
    for (engine::Image* image : images) {
        engine::killTweens(image->object(), engine::TweenKind::Fade);
        engine::tweenFade(*image, 0, kFadeTime);
    }
    // The overlay hides once the fade is over; a tween on the overlay itself keeps the time
    // even when it holds no picture.
    engine::Ref<Card_Canves> self = this;
    engine::tweenFloat(
        *this, [] { return 0.0f; }, [](float) {}, 1, kFadeTime)
        .onComplete([self] {
            if (self) self->object().setActive(false);
        });
}

}  // namespace ladderfall
