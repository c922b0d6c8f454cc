#pragma once
// The scenes' interface pieces: a placed object, an image, a text, a button with an icon
// and a hidden panel, each made under a parent at a canvas point with a size.

#include <string>

#include "engine/core/math_types.h"
#include "engine/ui/text.h"

namespace engine {
class Button;
class Engine;
class Image;
class Joystick;
class SceneObject;
}  // namespace engine

namespace ladderfall {

/// Words on a panel's sand or a button's gold are written in dark wood.
inline constexpr engine::Color kPanelInk{0.31f, 0.18f, 0.17f, 1};
/// A card name on the light plate at the foot of a card face.
inline constexpr engine::Color kPlateInk{0.3f, 0.18f, 0.2f, 1};
/// The most interface points an art pixel of a framed picture's border takes: a frame some
/// thirty points wide on every panel, big or small.
inline constexpr float kPanelFramePixel = 8;

engine::SceneObject& uiObject(engine::Engine& e, const std::string& name, engine::SceneObject& parent, engine::Vec2 at,
                              engine::Vec2 size);
/// An image that lets the pointer through unless it catches it (a button, a panel's back).
/// Unless it covers the whole screen, a framed picture keeps a slim frame (kPanelFramePixel).
engine::Image& uiImage(engine::Engine& e, const std::string& name, engine::SceneObject& parent, engine::Vec2 at,
                       engine::Vec2 size, const std::string& sprite, bool catchesPointer = false);
engine::Text& uiText(engine::Engine& e, const std::string& name, engine::SceneObject& parent, engine::Vec2 at,
                     engine::Vec2 size, const std::string& text, int fontSize,
                     engine::TextAlignment alignment = engine::TextAlignment::MiddleCenter);
/// A button on a face sprite; an icon, when given, sits square in its middle.
engine::Button& uiButton(engine::Engine& e, const std::string& name, engine::SceneObject& parent, engine::Vec2 at,
                         engine::Vec2 size, const std::string& face, const std::string& icon = {});
/// A world-space canvas (bars, labels, numbers over the room): one canvas point is `unitsPerPoint`
/// world units, drawn under the screen's interface.
engine::SceneObject& worldCanvas(engine::Engine& e, const std::string& name, engine::SceneObject* parent,
                                 float unitsPerPoint = 0.01f);
/// A panel back that catches the pointer behind it, hidden until opened.
engine::SceneObject& panel(engine::Engine& e, const std::string& name, engine::SceneObject& parent, engine::Vec2 size);
/// A panel that holds the game while it is open: a dim cover over the whole screen takes
/// every tap, and the panel's back sits in its middle. The cover is what opens and closes;
/// what is placed under it, centred like the back, draws on the back.
engine::SceneObject& modalPanel(engine::Engine& e, const std::string& name, engine::SceneObject& parent,
                                engine::Vec2 size);
/// A text in the panels' ink.
engine::Text& inkText(engine::Engine& e, const std::string& name, engine::SceneObject& parent, engine::Vec2 at,
                      engine::Vec2 size, const std::string& text, int fontSize,
                      engine::TextAlignment alignment = engine::TextAlignment::MiddleCenter);
/// A panel whose own scale is the one its opening grows it to (it starts at no size); its
/// content is drawn at full size whatever that scale is, by a child that undoes it and holds
/// the panel's back.
engine::SceneObject& scaledPanel(engine::Engine& e, const std::string& name, engine::SceneObject& parent,
                                 engine::Vec2 at, engine::Vec2 size, engine::Vec3 open, engine::SceneObject*& content);
/// The faint ring and knob at a floating stick's resting place, shown while no finger holds
/// the stick (its own ring shows only under a finger): made on the stick's area, centred.
void floatingStickRest(engine::Engine& e, engine::Joystick& stick, engine::Vec2 size);
/// A button whose face carries a word instead of an icon.
engine::Button& uiLabelButton(engine::Engine& e, const std::string& name, engine::SceneObject& parent, engine::Vec2 at,
                              engine::Vec2 size, const std::string& label, int fontSize = 44);

}  // namespace ladderfall
