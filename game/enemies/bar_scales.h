#pragma once
// An enemy's bars of three images (background, buffer, fill): how a blow lights them up
// and steps them, and their starting widths, so that an enemy the pool hands out again
// shows full bars for its full health and shield.

#include <array>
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
    /// A blow lands: the bar lights up at once.
    static void show(engine::Image* back, engine::Image* buffer, engine::Image* fill);
    /// The fill (in 0.1 s) and the buffer (in 0.2 s) move by `by`, whatever the damage; once
    /// the buffer has, the bar shows at once and fades away over `fadeSeconds`.
    static void step(engine::Image* back, engine::Image* buffer, engine::Image* fill, float by, float fadeSeconds);

    void remember(std::initializer_list<engine::Image*> bars);
    /// Stops the bars' steps and puts their x scales back.
    void restore() const;

private:
    std::vector<std::pair<engine::Ref<engine::Image>, float>> bars_;
};

}  // namespace ladderfall
