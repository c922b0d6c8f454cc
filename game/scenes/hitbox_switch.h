#pragma once
// Lets an attack clip switch a weapon's hit volume on and off: the clip's events
// "Hitbox_On" and "Hitbox_Off" enable and disable the collider, so the volume only
// strikes during the swing.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics/collider.h"

namespace ladderfall {

class HitboxSwitch : public engine::Component {
public:
    engine::Ref<engine::Collider> hitbox;

    void onCreate() override;
    void onDisable() override;
};

}  // namespace ladderfall
