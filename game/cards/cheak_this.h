#pragma once
// The quality browser: a start page with three buttons, each showing only the page of the
// normal, rare or epic cards.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/ui/button.h"

namespace ladderfall {

class Cheak_This : public engine::Component {
public:
    engine::Ref<engine::SceneObject> Nor_mal_Panel, Rate_Panel, Epic_Panel, Start_panelk;
    engine::Ref<engine::Button> Nor_mal_Btn, Rate_Btn, Epic_Btn, Close_Btn;

    void onStart() override;
    /// Shows the panel on its start page and grows it to 1 in 0.3 s.
    void Open();
    /// Shows only one page: 0 normal, 1 rare, 2 epic.
    void Show(int quality);
    /// Shrinks it away in 0.3 s.
    void Close();

private:
    bool bound_ = false;
};

}  // namespace ladderfall
