#pragma once
// The spinning key of floor 20: opens its panel when the hero touches it.

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace ladderfall {

class Key_Show;

class Roate : public engine::Component {
public:
    engine::Ref<Key_Show> keyshow;

    void update() override;
    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace ladderfall
