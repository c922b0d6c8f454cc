#pragma once
// A place on the floor where the floor generator may switch a trap on. Mines blow
// themselves up, mushroom bombs walk off and burst, void traps close after one fall; the
// place brings its trap back, fresh and unseen, each time it is switched on again.

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace ladderfall {

class TrapSlot : public engine::Component {
public:
    std::string trap;  ///< the trap's template

    void onEnable() override;

private:
    engine::Ref<engine::SceneObject> current_;
};

}  // namespace ladderfall
