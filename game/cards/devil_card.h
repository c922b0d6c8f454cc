#pragma once
// One item of the devil shop: a devil card unlocked for good once the player's devil points
// reach its threshold. The points are only shown, never spent.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "game/persistence/save_enums.h"

namespace ladderfall {

class Devil_Card : public engine::Component {
public:
    Card_Ctrl type = Card_Ctrl::Noon;
    int Need_De = 0;  ///< the devil points that unlock it
    engine::Ref<engine::Button> Show_mess, Buy_Card;
    engine::Ref<engine::SceneObject> Gold_No;     ///< not enough points
    engine::Ref<engine::SceneObject> Yijinghave;  ///< already owned
    engine::Ref<engine::SceneObject> Buy_Success;

    void onStart() override;

    /// The buy button: nothing for the claw; too few points, already owned, or unlocked.
    void buyPressed();
    /// Opens the collection's detail panel on the card.
    void showPressed();
};

}  // namespace ladderfall
