#pragma once
// Starts the advertising SDK on its first frame with the application's id and key, without
// a start-up listener (the cross-scene record and the run summary listen to their own starts).

#include "engine/core/component.h"

namespace ladderfall {

class AD : public engine::Component {
public:
    void onStart() override;
};

}  // namespace ladderfall
