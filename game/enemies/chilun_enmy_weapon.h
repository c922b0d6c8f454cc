#pragma once
// The gear's saw: circles the gear and, once it has cut the hero, is gone for good.

#include <string>

#include "engine/core/clock.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"

namespace ladderfall {

class ChilunEnmyWeapon : public engine::Component {
public:
    std::string Over;                        ///< hit effect template, taken from the pool
    engine::Ref<engine::Clock> timeline;     ///< its clock; it turns by its frame time
    engine::Ref<engine::SceneObject> gsui;   ///< the gear it circles

    void onStart() override;
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace ladderfall
