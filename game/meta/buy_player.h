#pragma once
// The purchase of a character not yet owned: the archer costs 600 gold. Short of gold it
// says so and opens the gold panel, and nothing changes; otherwise the archer joins the
// owned characters (stored at once), the gold is paid and the hero becomes the archer.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace ladderfall {

class Buy_Player : public engine::Component {
public:
    engine::Ref<engine::Button> Buy_Btn, Close_Btn;
    engine::Ref<engine::Text> Buy_Text;
    engine::Ref<engine::SceneObject> error;  ///< shown when gold is short
    /// The price of the character on offer.
    int Need_Gold = 0;

    void onStart() override;
    /// Prices the character the switch shows.
    void Update_Text();
    void Buy();
    /// Tweens the panel away (0.3 s), then hides it and the short-gold mark.
    void Close();
};

}  // namespace ladderfall
