/*
 * Prices and pays the gold offer for watching an advert. Updata_Time sets NowGold from the stored
 * day, Watch shows an advert when one is ready, and its callback RewardGranted records the day,
 * reprices the offer and pays. NowGold is both the sum shown in the offer text and the sum paid
 * out.
 */
#include "game/meta/ad_get_gold.h"

#include "engine/core/engine.h"
#include "engine/services/debug_log.h"
#include "engine/services/rewarded_video.h"
#include "engine/tween/tween_kinds.h"
#include "game/persistence/save.h"
#include "game/persistence/value_text.h"
#include "game/run/game_manger.h"
#include "game/services/ad_settings.h"
#include "game/services/rewarded_ad_request.h"

namespace ladderfall {

std::string AD_Get_Gold::placement() const { return Ad_Id.empty() ? mainPlacementId(engine().settings()) : Ad_Id; }

void AD_Get_Gold::onStart() {
    if (engine::RewardedVideo* ads = engine().rewardedVideo()) ads->load(placement());
    Updata_Time();
    if (Yes_Button) Yes_Button->onClick.addListener([this] { Watch(); });
    if (No_Button) No_Button->onClick.addListener([this] { engine::tweenScale(object(), 0, 0.3f); });
}

// Without a Save, paidToday stays false and the offer is 150.
void AD_Get_Gold::Updata_Time() {
    Save* save = Save::Instance;
    const std::string stored = save ? save->load_Data_ADTime() : "0";
    // usedToday writes "读取的时间：" and "当前的时间：" with both texts to the log.
    const bool paidToday = save && save->usedToday(stored);
    NowGold = paidToday ? kLaterOfDay : kFirstOfDay;
    if (text) text->text = "本次可得   " + integerText(NowGold) + "金币     每日刷新";
}

void AD_Get_Gold::Watch() {
    if (!Yes_Button) return;
    engine::RewardedVideo* ads = engine().rewardedVideo();
    if (!ads || !ads->isReady(placement())) {
        if (Test_Mess) Test_Mess->text = "广告正在加载，请稍后再试";
        if (ads) ads->load(placement());
        return;
    }
    RewardedAdRequest::Show(*this, *Yes_Button, [this] { RewardGranted(); });
}

void AD_Get_Gold::RewardGranted() {
    if (engine::RewardedVideo* ads = engine().rewardedVideo()) ads->load(placement());
    // Copied before Updata_Time overwrites NowGold: after the day's first advert paid still holds
    // 150 while the offer drops to 50.
    const int paid = NowGold;
    // Paid: "金币不足" or a waiting message from before no longer holds.
    if (Test_Mess) Test_Mess->text.clear();
    // Stored before Updata_Time runs, because that reads the day back to price the next advert.
    if (Save::Instance) Save::Instance->Save_Data_AdDay();
    Updata_Time();
    if (Game_Manger::game_Manger) Game_Manger::game_Manger->Add_Gold(paid);
}

}  // namespace ladderfall
