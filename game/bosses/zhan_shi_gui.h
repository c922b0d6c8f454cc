#pragma once
// The trophy cabinet in the hub: a statue of each boss stands beside it once that boss has
// fallen in any run. A boss beaten later is seen the next time the hub is entered.

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class SceneObject;
}

namespace ladderfall {

class ZhanShiGui : public engine::Component {
public:
    engine::Ref<engine::SceneObject> duoluoQS;  ///< the fallen knight's statue
    engine::Ref<engine::SceneObject> tiyinXC;   ///< the violin clown's statue

    void onStart() override;
};

}  // namespace ladderfall
