#pragma once
// The mystery potion's banner: the bottle turns over, and what spills out is drawn only
// then: two in five heal 2, two in five speed the hero up, one in five hurts him by 1.
// Lives on View_manger's Card_Buff_UI.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace ladderfall {

class Do_Rote : public engine::Component {
public:
    engine::Ref<engine::Image> Back_Image_Obj;  ///< the banner's background
    engine::Ref<engine::Image> Image_Obj;       ///< the bottle
    engine::Ref<engine::Text> Text_Obj;         ///< the outcome

    /// Plays the banner: fade in, turn the bottle, draw and apply the outcome, fade out
    /// after a second and hide the banner.
    void Do_Am();

    /// The outcome of a draw in [0, 5): 0–1 heal 2, 2–3 speed, 4 one damage. Shows its text.
    void Apply_Outcome(int draw);

private:
    void fadeAll(float alpha, float seconds);
    engine::Sequence fadeOutLater(int play);
    int plays_ = 0;  // a later play takes over the banner from an earlier one still fading
};

}  // namespace ladderfall
