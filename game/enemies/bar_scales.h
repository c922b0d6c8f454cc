#pragma once
// The starting widths of an enemy's bars, so that an enemy the pool hands out again
// shows full bars for its full health and shield.

#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/core/ref.h"

namespace engine {
class Image;
}

namespace ladderfall {

class BarScales {
public:
    void remember(std::initializer_list<engine::Image*> bars);
    /// Stops the bars' steps and puts their x scales back.
    void restore() const;

private:
    std::vector<std::pair<engine::Ref<engine::Image>, float>> bars_;
};

}  // namespace ladderfall
