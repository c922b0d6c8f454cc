/*
 * Builds the scenes' interface pieces by layering: uiObject places and sizes an object under its
 * parent, uiImage and uiText put a graphic on one, and the buttons and panels are composed from
 * those. Nothing is remembered here between calls; the result is the reference handed back, which
 * a caller goes on to adjust, as uiLabelButton does with its text's colour. Pieces from panel and
 * modalPanel come back inactive, while scaledPanel stays active at zero scale, so the two kinds
 * are opened in different ways.
 */
#include "game/scenes/ui_widgets.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/hub/joy_rest.h"
#include "game/hub/sound_effects.h"
#include "game/scenes/scene_art.h"

namespace ladderfall {

using namespace engine;

SceneObject& uiObject(Engine& e, const std::string& name, SceneObject& parent, Vec2 at, Vec2 size) {
    SceneObject& o = e.create(name, &parent);
    o.transform().setLocalPosition(at);
    RectTransform::of(o).size = size;
    return o;
}

Image& uiImage(Engine& e, const std::string& name, SceneObject& parent, Vec2 at, Vec2 size, const std::string& sprite,
               bool catchesPointer) {
    SceneObject& o = uiObject(e, name, parent, at, size);
    auto& image = o.add<Image>();
    image.sprite = artSprite(sprite);
    image.raycastTarget = catchesPointer;
    // A panel keeps a slim frame however big it is drawn, so what it holds lies on its
    // parchment; a cover over the whole screen keeps its art's own proportions.
    const bool cover = size.x >= Canvas::kReferenceWidth && size.y >= Canvas::kReferenceHeight;
    // Both sides must reach the reference size to count as a cover; a strip as wide as the screen
    // but lower still gets the slim frame.
    if (!cover) image.maxSlicePixel = kPanelFramePixel;
    return image;
}

Text& uiText(Engine& e, const std::string& name, SceneObject& parent, Vec2 at, Vec2 size, const std::string& text,
             int fontSize, TextAlignment alignment) {
    SceneObject& o = uiObject(e, name, parent, at, size);
    auto& t = o.add<Text>();
    t.text = text;
    t.fontSize = fontSize;
    t.alignment = alignment;
    // Text lets the pointer through, so a label laid over a button's whole face leaves the press
    // to the face.
    t.raycastTarget = false;
    return t;
}

Button& uiButton(Engine& e, const std::string& name, SceneObject& parent, Vec2 at, Vec2 size, const std::string& face,
                 const std::string& icon) {
    // The face must catch the pointer for the button to be pressed; the icon below is made with
    // uiImage's default and does not.
    Image& image = uiImage(e, name, parent, at, size, face, true);
    auto& button = image.object().add<Button>();
    button.targetGraphic = &image;
    button.clickEffect = sfx::kClick;  // controls with a sound of their own turn it off
    // Taken from the shorter side: a 300 by 100 face gets a 55-point icon.
    const float side = std::min(size.x, size.y) * 0.55f;  // square on a wide face too
    if (!icon.empty()) uiImage(e, name + "_icon", image.object(), {0, 0}, {side, side}, icon);
    return button;
}

SceneObject& worldCanvas(Engine& e, const std::string& name, SceneObject* parent, float unitsPerPoint) {
    constexpr int kUnderTheInterface = -10;
    SceneObject& o = e.create(name, parent);
    // At 0.01, a bar 200 points wide spans 2 world units under an unscaled parent.
    o.transform().setLocalScale({unitsPerPoint, unitsPerPoint, 1});
    auto& canvas = o.add<Canvas>();
    canvas.worldSpace = true;
    canvas.sortingOrder = kUnderTheInterface;
    return o;
}

SceneObject& panel(Engine& e, const std::string& name, SceneObject& parent, Vec2 size) {
    Image& back = uiImage(e, name, parent, {0, 0}, size, "ui/panel", true);
    back.object().setActive(false);
    return back.object();
}

SceneObject& modalPanel(Engine& e, const std::string& name, SceneObject& parent, Vec2 size) {
    SceneObject& cover = uiObject(e, name, parent, {0, 0}, {Canvas::kReferenceWidth, Canvas::kReferenceHeight});
    // Dark enough that the room reads as held behind the panel.
    cover.add<Image>().color = Color{0.04f, 0.03f, 0.07f, 0.7f};
    // Made before a caller can add anything, so the back comes first among the cover's children
    // and later ones follow it.
    uiImage(e, name + "_back", cover, {0, 0}, size, "ui/panel", true);
    cover.setActive(false);
    return cover;
}

Button& uiLabelButton(Engine& e, const std::string& name, SceneObject& parent, Vec2 at, Vec2 size,
                      const std::string& label, int fontSize) {
    Button& button = uiButton(e, name, parent, at, size, "ui/button/plain");
    Text& text = uiText(e, name + "_text", button.object(), {0, 0}, size, label, fontSize);
    text.color = kPanelInk;
    return button;
}

void floatingStickRest(Engine& e, Joystick& stick, Vec2 size) {
    constexpr float kFaint = 0.45f;
    SceneObject& area = stick.object();
    SceneObject& rest = uiObject(e, area.name() + "_rest", area, {0, 0}, size);
    uiImage(e, "ring", rest, {0, 0}, size, "ui/joystick/base").color.a = kFaint;
    // The knob is half the ring's width: a size of 200 gives a knob of 100. Only alpha is changed,
    // so the art keeps its tint.
    uiImage(e, "knob", rest, {0, 0}, size * 0.5f, "ui/joystick/knob").color.a = kFaint;
    auto& waits = area.add<Joy_Rest>();
    waits.stick = &stick;
    waits.ghost = &rest;
}

Text& inkText(Engine& e, const std::string& name, SceneObject& parent, Vec2 at, Vec2 size, const std::string& text,
              int fontSize, TextAlignment alignment) {
    Text& t = uiText(e, name, parent, at, size, text, fontSize, alignment);
    t.color = kPanelInk;
    return t;
}

SceneObject& scaledPanel(Engine& e, const std::string& name, SceneObject& parent, Vec2 at, Vec2 size, Vec3 open,
                         SceneObject*& content) {
    // The root is a bare 1 by 1 pivot that carries the scale; the panel's real size belongs to the
    // inner object.
    SceneObject& root = uiObject(e, name, parent, at, {1, 1});
    root.transform().setLocalScale({0, 0, 1});
    SceneObject& inner = uiObject(e, name + "_content", root, {0, 0}, size);
    // Parent and child scales multiply, so with open at 2 the child's 0.5 brings the content back
    // to 1, and at a root scale of 1 it shows at half size. Neither open.x nor open.y may be zero.
    inner.transform().setLocalScale({1 / open.x, 1 / open.y, 1});
    Image& back = uiImage(e, "back", inner, {0, 0}, size, "ui/panel", true);
    back.color = Color{1, 1, 1, 0.96f};
    // Children belong under content; placed on the root they would be enlarged by open.
    content = &inner;
    return root;
}

}  // namespace ladderfall
