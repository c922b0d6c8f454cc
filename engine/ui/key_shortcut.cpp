#include "engine/ui/key_shortcut.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {
bool within(const SceneObject* object, const SceneObject& ancestor) {
    for (const SceneObject* o = object; o; o = o->parent())
        if (o == &ancestor) return true;
    return false;
}
}  // namespace

bool touchable(const SceneObject& control) {
    if (!control.alive() || control.destroyPending() || !control.activeInHierarchy()) return false;
    if (const Button* button = control.get<Button>();
        button && (!button->interactable() || !button->isActiveAndEnabled()))
        return false;
    const RectTransform* rect = control.get<RectTransform>();
    if (!rect) return false;
    const auto corners = rect->canvasCorners();
    const Vec2 centre = (corners[0] + corners[2]) * 0.5f;
    if (!Canvas::onCanvas(centre)) return false;
    // The topmost graphic under the centre decides, as it would for a tap there.
    const std::vector<Graphic*> graphics = Canvas::graphicsInDrawOrder(control.engine());
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it)
        if ((*it)->raycast(centre)) return within(&(*it)->object(), control);
    return false;
}

void KeyShortcut::update() {
    const Input& input = engine().input();
    if (std::none_of(keys.begin(), keys.end(), [&](Key k) { return input.keyPressed(k); })) return;
    Button* button = object().get<Button>();
    if (button && touchable(object())) button->press();
}

KeyShortcut& addKeyShortcut(Button& button, std::initializer_list<Key> keys) {
    KeyShortcut* shortcut = button.object().get<KeyShortcut>();
    if (!shortcut) shortcut = &button.object().add<KeyShortcut>();
    for (Key k : keys)
        if (std::find(shortcut->keys.begin(), shortcut->keys.end(), k) == shortcut->keys.end())
            shortcut->keys.push_back(k);
    return *shortcut;
}

}  // namespace engine
