#include "game/scenes/hitbox_switch.h"

namespace ladderfall {

void HitboxSwitch::onCreate() {
    onAnimationEvent("Hitbox_On", [this] {
        if (hitbox) hitbox->setEnabled(true);
    });
    onAnimationEvent("Hitbox_Off", [this] {
        if (hitbox) hitbox->setEnabled(false);
    });
}

// A swing cut short (death, a pooled copy put away) must not leave its volume armed.
void HitboxSwitch::onDisable() {
    if (hitbox) hitbox->setEnabled(false);
}

}  // namespace ladderfall
