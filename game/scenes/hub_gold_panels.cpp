#include "game/scenes/hub_gold_panels.h"

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/meta/kami.h"
#include "game/scenes/ui_widgets.h"

namespace ladderfall {

using namespace engine;

SceneObject& goldPanel(Engine& e, SceneObject& canvas) {
    // Laid out at twice its size on screen: it opens to half scale.
    SceneObject& root = uiObject(e, "kamiPanel", canvas, {0, 40}, {2000, 1000});
    root.transform().setLocalScale({0, 0, 1});
    Image& back = uiImage(e, "back", root, {0, 0}, {2000, 1000}, "ui/panel", true);
    back.color = Color{1, 1, 1, 0.97f};
    uiImage(e, "coin", root, {-560, 300}, {150, 150}, "ui/coin");
    Text& title = uiText(e, "title", root, {0, 300}, {900, 150}, "获取金币", 96);
    title.color = kPanelInk;
    auto& kami = root.add<Kami>();
    kami.tipText = &uiText(e, "tipText", root, {0, -210}, {1900, 100}, "", 55);
    kami.colseButton = &uiButton(e, "colseButton", root, {880, 400}, {150, 150}, "ui/button/plain", "hub/icon/close");
    root.setActive(false);
    return root;
}

}  // namespace ladderfall
