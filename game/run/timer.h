#pragma once
// The time trial's clock: the seconds the hero has held out, shown as hours, minutes,
// seconds and milliseconds, and the card bar that fills over a minute and deals a card
// from the drop pool each time it is full.

#include <string>

#include "engine/core/clock.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "game/persistence/save_enums.h"

namespace engine {
class Engine;
}

namespace ladderfall {

class Timer : public engine::Component {
public:
    /// Seconds survived in this arena run; every way out of the arena sets it back to 0.
    inline static float timeSpend = 0;

    engine::Ref<engine::Clock> timeline;  ///< the clock's own clock, taken on its first frame
    int hour = 0, minute = 0, second = 0, millisecond = 0;
    engine::Ref<engine::Text> text_timeSpend;
    engine::Ref<engine::SceneObject> jindu;  ///< the card bar, stretched across over 60 s
    float timmm = 0;

    void onStart() override;
    void update() override;

    /// Starts the card bar from empty.
    void Now_Start();

    /// "01:02:05.400" for 3725.4 s.
    static std::string clockText(float seconds);
    /// What the bar deals from the drop pool: a random entry, the ladder card (of no use
    /// without floors) as an attack card, and an attack card when the pool is empty.
    static Card_Ctrl drawCard(engine::Engine& engine);
    /// Every arena's way back to the hub: the clock set back to 0 and both clock groups
    /// running again (they outlive the scene load: the hub must not start frozen).
    static void leaveForHub(engine::Engine& engine);

private:
    void barFull();
    engine::Tween bar_;
};

}  // namespace ladderfall
