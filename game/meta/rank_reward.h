#pragma once
// A reward panel with one advert: the day's advert gold (150, and the day is stored, so
// the advert-gold panels pay 50 after it) or one cellar entry ticket. It closes after the
// reward; an advert closed early grants nothing.

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/meta/main_ad_type.h"

namespace ladderfall {

class Rank_Reward : public engine::Component {
public:
    /// The advert placement; empty means the main placement of the settings.
    std::string Ad_Id;
    engine::Ref<engine::Button> GetRea;  ///< watch
    engine::Ref<engine::Button> Close;
    engine::Ref<engine::Text> mess1_text, mess2_text;
    Main_Ad_Type Dd_type = Main_Ad_Type::Day_Re;
    engine::Ref<engine::SceneObject> butcard;

    /// The day's advert gold this panel pays.
    static constexpr int kDayGold = 150;

    void onCreate() override;
    void onStart() override;

    /// Sets the two texts and adds Gold to the purse.
    void SetMess(const std::string& mess1, const std::string& mess2, int Gold);
    /// The advert was watched to its end.
    void RewardGranted();

private:
    std::string placement() const;
};

}  // namespace ladderfall
