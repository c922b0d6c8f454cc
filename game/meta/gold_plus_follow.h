#pragma once
// Keeps the gold panel's "+" just past the gold number as the number grows or shrinks;
// it stops following once the gold panel is gone.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

namespace ladderfall {

class Kami;

class GoldPlusFollow : public engine::Component {
public:
    engine::Ref<engine::Text> gold;  ///< the gold display the "+" sits beside
    engine::Ref<Kami> panel;         ///< the gold panel that placed it

    void onStart() override;
    void lateUpdate() override;

    /// Moves the "+" to where the gold text's width puts it.
    void place();

private:
    float lastX_ = -1e9f;
};

}  // namespace ladderfall
