#pragma once
// The void trap: the hero who steps in spins, shrinks and falls one to three floors. Only
// the floor number and the scenery change; the floor's contents stay.

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace ladderfall {

class XuKongXianjing : public engine::Component {
public:
    engine::Ref<engine::SceneObject> NowLevel_text;  ///< editor: an object with a Text
    bool isAnim = false;                             ///< the fall is playing

    /// Flashes num on NowLevel_text (kept for the scene, nothing calls it).
    void ShowNowLevelText(int num);

    void onTriggerEnter(engine::Collider& other) override;

private:
    void fall(engine::SceneObject& hero);
    void dropFloors();
};

}  // namespace ladderfall
