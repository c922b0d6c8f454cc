#pragma once
// A loading notice whose close button hides it.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"

namespace ladderfall {

class loading : public engine::Component {
public:
    engine::Ref<engine::Button> close;

    void onStart() override;
};

}  // namespace ladderfall
