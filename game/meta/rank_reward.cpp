/*
 * Shows a reward panel whose watch button asks for an advert and pays according to Dd_type once it
 * is earned. An advert is loaded when the panel is created and another when a reward is granted,
 * so the next request need not start from nothing.
 */
#include "game/meta/rank_reward.h"

#include "engine/core/engine.h"
#include "engine/services/rewarded_video.h"
#include "engine/tween/tween_kinds.h"
#include "engine/ui/key_shortcut.h"
#include "game/hub/dixiashi_start.h"
#include "game/persistence/save.h"
#include "game/run/game_manger.h"
#include "game/services/ad_settings.h"
#include "game/services/rewarded_ad_request.h"

namespace ladderfall {

std::string Rank_Reward::placement() const { return Ad_Id.empty() ? mainPlacementId(engine().settings()) : Ad_Id; }

void Rank_Reward::onCreate() {
    if (engine::RewardedVideo* ads = engine().rewardedVideo()) ads->load(placement());
}

void Rank_Reward::onStart() {
    if (GetRea) {
        // The request loads one when none is ready, and shows it.
        GetRea->onClick.addListener([this] { RewardedAdRequest::Show(*this, *GetRea, [this] { RewardGranted(); }); });
        engine::addKeyShortcut(*GetRea, {engine::Key::Enter});
    }
    if (Close) {
        Close->onClick.addListener([this] { engine::tweenScale(object(), 0, 0.5f); });
        engine::addKeyShortcut(*Close, {engine::Key::Backspace});
    }
}

// Pays as well as writes: a second call with the same texts adds Gold again.
void Rank_Reward::SetMess(const std::string& mess1, const std::string& mess2, int Gold) {
    if (mess1_text) mess1_text->text = mess1;
    if (mess2_text) mess2_text->text = mess2;
    if (Game_Manger::game_Manger) Game_Manger::game_Manger->Add_Gold(Gold);
}

void Rank_Reward::RewardGranted() {
    if (engine::RewardedVideo* ads = engine().rewardedVideo()) ads->load(placement());
    Game_Manger* run = Game_Manger::game_Manger;
    if (Dd_type == Main_Ad_Type::Day_Re) {
        // The day is stored whether or not a Game_Manger is there to take the gold.
        if (Save::Instance) Save::Instance->Save_Data_AdDay();
        if (run) run->Add_Gold(kDayGold);
    } else if (Dd_type == Main_Ad_Type::Devil_RCJ) {
        // The ticket is added before the cellar's view is refreshed, so the view is updated after
        // the count has changed.
        if (run) run->Add_Devil(1);
        if (DixiaShi_Start::Instace) DixiaShi_Start::Instace->Updata_View_RCJ();
    }
    engine::tweenScale(object(), 0, 0.3f);
}

}  // namespace ladderfall
