#include "game/scenes/trap_slot.h"

#include "engine/core/engine.h"
#include "engine/render/sprite_renderer.h"

namespace ladderfall {

void TrapSlot::onEnable() {
    if (trap.empty()) return;
    // A trap that fired and closed is made anew, so no state of its last floor carries over.
    if (current_ && !current_->activeSelf()) {
        engine().destroy(*current_);
        current_ = {};
    }
    if (current_) return;
    engine::SceneObject& made = engine().instantiate(trap, &object());
    made.transform().setLocalPosition({0, 0, 0});
    // Unseen until the floor fades it in.
    if (auto* sprite = made.getInChildren<engine::SpriteRenderer>()) sprite->color.a = 0;
    current_ = &made;
}

}  // namespace ladderfall
