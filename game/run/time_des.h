#pragma once
// A short-lived effect: hides itself a second after it appears.

#include "engine/core/component.h"

namespace ladderfall {

class Time_Des : public engine::Component {
public:
    void onEnable() override;

private:
    engine::Sequence hideLater();
};

}  // namespace ladderfall
