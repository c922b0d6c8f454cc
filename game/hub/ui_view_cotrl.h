#pragma once
// Which of the run's panel groups are on screen. Each state is a row of a fixed table;
// once the run has ended every request shows the end layer with the hand instead.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "game/hub/game_view_type.h"

namespace ladderfall {

class UI_View_Cotrl : public engine::Component {
public:
    inline static UI_View_Cotrl* Instace = nullptr;

    // ---- the panel groups, placed in the scene; a missing one is skipped
    engine::Ref<engine::SceneObject> New_Card_UI;   ///< the new-card announcement
    engine::Ref<engine::SceneObject> Show_Card_UI;  ///< the hand
    engine::Ref<engine::SceneObject> Boss_Blood;    ///< the boss health bar
    engine::Ref<engine::SceneObject> End_UI;        ///< the end-of-run layer
    engine::Ref<engine::SceneObject> Laji;          ///< the discard bin shown while a card is dragged
    engine::Ref<engine::SceneObject> New_key;       ///< the key notice
    engine::Ref<engine::SceneObject> DuiHua;        ///< the boss dialogue

    void onCreate() override;
    void onDestroy() override;

    void Set_Type(Game_View_Type type);
};

}  // namespace ladderfall
