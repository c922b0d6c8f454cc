#pragma once
// The time trial's start panel behind the secret entrance: the best time held out in the
// arena, and the way in.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace ladderfall {

class SpecialStartPanel : public engine::Component {
public:
    engine::Ref<engine::Button> close_button, startGameBut;
    engine::Ref<engine::Text> startText;
    std::vector<engine::Ref<engine::Image>> images;  ///< faded together with texts
    std::vector<engine::Ref<engine::Text>> texts;
    engine::Ref<engine::Text> Max_time;  ///< the best time
    int hour = 0, minute = 0, second = 0, millisecond = 0;

    void onStart() override;

    /// Fades the panel in (0.3 s) and then shows the stored best time.
    void Show_this();
    /// Fades it out (0.3 s); 0.2 s later it hides and the hub gets its controls back.
    void hideAnim();
    /// Into the arena.
    void startGame();

    /// "01:02:05" for 3725.4 s: whole seconds as hours, minutes and seconds.
    static std::string bestTimeText(float seconds);

private:
    engine::Sequence showTimeLater();
    engine::Sequence hideLater();
    void fadeAll(float alpha, float seconds);
    bool starting_ = false;
};

}  // namespace ladderfall
