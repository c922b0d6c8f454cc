#include "game/scenes/zoom_button.h"

#include "engine/core/engine.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "game/run/camera_ctrl.h"
#include "game/scenes/ui_widgets.h"

namespace ladderfall {

engine::Button& buildZoomButton(engine::Engine& e, engine::SceneObject& group, Camera_Ctrl& camera) {
    // Left of the stick switch, in the row of small top-bar buttons.
    engine::Button& button = uiButton(e, "Zoom_button", group, {480, 480}, {90, 90}, "ui/button/small", "ui/icon/zoom");
    const engine::Ref<Camera_Ctrl> zoom = &camera;
    button.onClick.addListener([zoom] {
        if (zoom) zoom->dang();
    });
    return button;
}

}  // namespace ladderfall
