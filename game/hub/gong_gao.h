#pragma once
// The notice board's panel: a title, the notice and a button. It grows open when shown
// and closes back to the hub.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace ladderfall {

class GongGao : public engine::Component {
public:
    engine::Ref<engine::Text> title, content, buttonText;
    engine::Ref<engine::Button> closeButton;

    void onStart() override;
    void onEnable() override;

    /// Grows the panel open in 0.6 s.
    void StartAnimt();
    /// Shrinks it to nothing in 0.6 s.
    void HideAnimt();
    /// Back to the hub: its controls shown, the panel hidden.
    void GG_Close();
};

}  // namespace ladderfall
