#pragma once
// A closable overlay of the card screen: the close button fades every picture of the
// overlay's body and of its listed groups out, then hides the overlay.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/ui/button.h"

namespace ladderfall {

class Card_Canves : public engine::Component {
public:
    engine::Ref<engine::Button> Close_Button;               ///< editor; missing: no close button
    engine::Ref<engine::SceneObject> Body;                  ///< editor; missing: this object
    std::vector<engine::Ref<engine::SceneObject>> Groups;   ///< editor: more groups faded with it

    static constexpr float kFadeTime = 0.5f;

    void onStart() override;
    /// Fades everything out, then hides this overlay.
    void Close();
};

}  // namespace ladderfall
