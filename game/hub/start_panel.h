#pragma once
// The start panel at the hub's start point: the character's picture, the start cards, the
// character switch, the deck settings, the tutorial, and the start of a run.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/sequence.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace ladderfall {

class Start_Panel : public engine::Component {
public:
    engine::Ref<engine::Button> Close_button, Initial, Start_Game, Teaching, Change_Player_Btn, PaiZu_Btn;
    engine::Ref<engine::SceneObject> init_card;      ///< the start-cards panel
    engine::Ref<engine::Image> Guodu_Image;          ///< the transition cover
    std::vector<engine::Ref<engine::Image>> images;  ///< faded together with Tests
    std::vector<engine::Ref<engine::Text>> Tests;
    engine::Ref<engine::Image> Player_Image;
    std::vector<engine::SpriteRef> sprites;         ///< 0 the knight, 1 the archer
    engine::Ref<engine::SceneObject> PaiZu_Obj;     ///< the deck settings
    engine::Ref<engine::SceneObject> Teaching_Obj;  ///< what the tutorial button opens

    void onStart() override;

    /// Fades the panel in (0.4 s) with the current character's picture.
    void Start_Animt();
    /// Fades it out (0.3 s); 0.5 s later it hides and the hub gets its controls back.
    void Hide_Animt();
    void Update_PLayer_Image();
    /// Starts a run: silver coins reset, no parked run resumed, the drop pool rebuilt,
    /// the cover faded in, then the main run.
    void startRun();

private:
    engine::Sequence hideLater();
    engine::Sequence loadRunLater();
    void fadeAll(float alpha, float seconds);
    bool starting_ = false;
};

}  // namespace ladderfall
