#pragma once
// The spearman's spear: turns every frame so its up axis points at the hero, and hurts the
// hero by its owner's Attack when he walks into it.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"

namespace ladderfall {

class Enemy_LongGunWeapon : public engine::Component {
public:
    engine::Ref<engine::SceneObject> Playerobj;  ///< the hero's object, refreshed every frame

    void update() override;
    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace ladderfall
