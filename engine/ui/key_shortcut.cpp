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

namespace {
// Where a control is drawn among the interface's graphics: higher is on top, -1 not drawn.
std::ptrdiff_t drawRank(const SceneObject& control, const std::vector<Graphic*>& graphics) {
    for (std::size_t i = graphics.size(); i-- > 0;)
        if (within(&graphics[i]->object(), control)) return static_cast<std::ptrdiff_t>(i);
    return -1;
}
}  // namespace

bool KeyShortcut::topmostFor(Key key) {
    const std::vector<Graphic*> graphics = Canvas::graphicsInDrawOrder(engine());
    const std::ptrdiff_t mine = drawRank(object(), graphics);
    for (const KeyShortcut* other : engine().findObjectsOfType<KeyShortcut>()) {
        if (other == this || std::find(other->keys.begin(), other->keys.end(), key) == other->keys.end()) continue;
        if (other->object().get<Button>() && touchable(other->object()) && drawRank(other->object(), graphics) > mine)
            return false;
    }
    return true;
}

void KeyShortcut::update() {
    Input& input = engine().input();
    Button* button = object().get<Button>();
    if (!button) return;
    for (Key k : keys) {
        if (!input.keyPressed(k) || input.pressClaimed(k) || !touchable(object())) continue;
        // One press, one control: of two that share the key (a panel's close beside the one
        // under it), the one drawn on top takes it, and a panel the press opens does not
        // take it as well.
        if (!topmostFor(k) || !input.claimPress(k)) continue;
        button->press();
        return;
    }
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
