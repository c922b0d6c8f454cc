#pragma once
// The hub start point's prompt while a run is parked: resume it (once: the run scene takes
// it back and deletes it), keep it for later, or delete it.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/ui/button.h"

namespace ladderfall {

class Load_Game_Panel : public engine::Component {
public:
    engine::Ref<engine::Button> Yes;
    engine::Ref<engine::Button> No;
    engine::Ref<engine::Button> Delet;
    engine::Ref<engine::SceneObject> Game;  ///< the scene's picture of the run; nothing reads it

    void onStart() override;
    /// The hub's controls make way while the prompt is up.
    void onEnable() override;

    /// Marks the next run scene as the parked run's and loads it.
    void Resume();
    /// Closes the prompt; the run stays parked.
    void Keep();
    /// Deletes the parked run and closes the prompt.
    void Delete();

private:
    void close();
};

}  // namespace ladderfall
