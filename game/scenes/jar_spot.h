#pragma once
// A place in the room where a jar stands. A broken jar is put back, whole, on the next
// floor, so every floor has its jars to break for silver coins.

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace ladderfall {

class Pingzi;

class JarSpot : public engine::Component {
public:
    engine::Ref<Pingzi> jar;

    void update() override;

private:
    int floor_ = -1;
};

}  // namespace ladderfall
