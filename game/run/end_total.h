#pragma once
// The time-trial's summary panel: when the hero falls in the arena it pays gold for the
// seconds survived and the enemies killed, shows the score, keeps the best time, and offers
// an advert that pays the gold a second time.
//
// The panel talks to the advertising service itself, with the summary's own placement: it
// starts the service on its first frame, asks for an advert whenever the service reports
// anything, and shows one when its button is pressed while the advert is still allowed.

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace ladderfall {

class End_Total : public engine::Component {
public:
    inline static End_Total* end_total = nullptr;

    engine::Ref<engine::Text> total_time;        ///< the time survived, as the arena's clock shows it
    engine::Ref<engine::Text> total_enemny_num;  ///< enemies killed
    engine::Ref<engine::Text> Score;
    engine::Ref<engine::Text> Get_Gold;  ///< the gold paid
    engine::Ref<engine::Button> Ad_Do;   ///< pays the gold again after an advert
    engine::Ref<engine::Button> Exit_button;
    engine::Ref<engine::SceneObject> henggang;  ///< the bar over the advert button once it is spent
    engine::Ref<engine::Text> time;             ///< the arena's clock display
    int time_num = 0;                           ///< whole seconds survived
    int enemy_num = 0;
    bool Can_AD = true;
    float Score_num = 0;
    int Gold_num = 0;

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

    /// The hero has fallen in the arena. Only the first call of a run counts.
    void Start_end();
    /// The summary has been shown for this run.
    bool ended() const { return ended_; }

    void adPressed();
    void exitPressed();

    // What the advertising service reports, on the main thread.
    void advertStarted();
    void advertEvent(const std::string& placement);
    void advertRewarded(const std::string& placement);

    /// The summary placement, read from the settings on the first frame.
    const std::string& placement() const { return placement_; }

private:
    class Listener;
    void requestLoad();

    std::shared_ptr<Listener> listener_;
    std::string placement_;
    bool ended_ = false;
};

}  // namespace ladderfall
