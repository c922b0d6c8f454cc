#pragma once
// A flashing bomb: three white flashes, then gone (0.6 s in all).

#include "engine/core/component.h"

namespace ladderfall {

class bomb : public engine::Component {
public:
    void Boom();
    void onCreate() override;

private:
    engine::Sequence flashes();
};

}  // namespace ladderfall
