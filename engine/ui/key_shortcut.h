#pragma once
// Keys for on-screen controls. A key acts on a control only when a player could touch it
// at that moment: it is shown and enabled, a button is interactable, and a tap at its
// centre would reach it rather than a panel drawn over it. A key therefore never presses
// a control that is hidden, greyed out, off the screen or under a panel, just as a finger
// could not.

#include <initializer_list>
#include <vector>

#include "engine/core/component.h"
#include "engine/input/input.h"

namespace engine {

class Button;
class SceneObject;

/// Whether a player could touch the control now (see above).
bool touchable(const SceneObject& control);

/// Presses the button on its object when one of its keys goes down and the button is
/// touchable; a key press presses one control only, the topmost of those it could.
class KeyShortcut : public Component {
public:
    std::vector<Key> keys;

    void update() override;

private:
    /// Whether no other touchable control with this key is drawn above this one.
    bool topmostFor(Key key);
};

/// Gives a button keys; a button that has a shortcut already gains the keys.
KeyShortcut& addKeyShortcut(Button& button, std::initializer_list<Key> keys);

}  // namespace engine
