/*
 * Settles a finished arena run once, then lets an advert reward pay the same gold again. Start_end
 * fixes the run's figures in Gold_num and Score_num, and advertRewarded later reuses Gold_num.
 * Advert reports travel from the service through Listener and the main-thread queue to the panel's
 * advert methods, which request a new load after each report on the panel's own placement. ended_
 * guards the first payment and Can_AD the second.
 */
#include "game/run/end_total.h"

#include <cmath>
#include <utility>

#include "engine/core/engine.h"
#include "engine/services/debug_log.h"
#include "engine/services/main_thread_queue.h"
#include "engine/services/rewarded_video.h"
#include "engine/tween/tween_kinds.h"
#include "game/hub/game_view_type.h"
#include "game/hub/ui_view_cotrl.h"
#include "game/persistence/save.h"
#include "game/persistence/value_text.h"
#include "game/run/game_manger.h"
#include "game/run/model_craet_map.h"
#include "game/run/scane_mess.h"
#include "game/run/time_manger.h"
#include "game/run/timer.h"
#include "game/run/total.h"
#include "game/services/ad_settings.h"

namespace ladderfall {

namespace {
constexpr float kOpenTime = 0.6f;
}  // namespace

// The service may call from a thread of its own: every callback is handed to the main
// thread, where the panel, if it is still there, hears it.
class End_Total::Listener final : public engine::RewardedVideoListener {
public:
    Listener(End_Total& panel, engine::MainThreadQueue& mainThread) : panel_(&panel), mainThread_(mainThread) {}

    void onAdLoaded(const std::string& placement) override { event(placement); }
    void onAdLoadFailed(const std::string& placement, int /*code*/, const std::string& /*message*/) override {
        event(placement);
    }
    void onAdPlayStarted(const std::string& placement) override { event(placement); }
    void onAdPlayEnded(const std::string& placement) override { event(placement); }
    void onAdPlayFailed(const std::string& placement, int /*code*/, const std::string& /*message*/) override {
        event(placement);
    }
    void onAdClosed(const std::string& placement, bool /*rewarded*/) override { event(placement); }
    void onAdClicked(const std::string& placement) override { event(placement); }
    void onReward(const std::string& placement) override {
        post([placement](End_Total& panel) { panel.advertRewarded(placement); });
    }

    void started() {
        post([](End_Total& panel) { panel.advertStarted(); });
    }

private:
    void event(const std::string& placement) {
        post([placement](End_Total& panel) { panel.advertEvent(placement); });
    }
    template <class Work>
    void post(Work work) {
        // The job carries its own copy of the panel reference and tests it only when it runs, so a
        // panel destroyed while the job was queued is skipped.
        mainThread_.post([panel = panel_, work = std::move(work)] {
            if (End_Total* p = panel.get()) work(*p);
        });
    }

    engine::Ref<End_Total> panel_;
    engine::MainThreadQueue& mainThread_;
};

void End_Total::onCreate() { end_total = this; }

void End_Total::onDestroy() {
    // Cleared only while it still points here, so a newer panel that has already registered keeps
    // its place.
    if (end_total == this) end_total = nullptr;
}

void End_Total::onStart() {
    if (Ad_Do) Ad_Do->onClick.addListener([this] { adPressed(); });
    if (Exit_button) Exit_button->onClick.addListener([this] { exitPressed(); });

    engine::Engine& e = engine();
    placement_ = summaryPlacementId(e.settings());
    // Made before the service is started, because the start callback below holds only a weak
    // pointer to it.
    listener_ = std::make_shared<Listener>(*this, e.mainThread());
    engine::RewardedVideo* video = e.rewardedVideo();
    if (!video) return;  // no advertising here: the advert button shows nothing
    // Success or failure alike, the panel asks for its advert once start-up has answered.
    std::weak_ptr<Listener> listener = listener_;
    // An answer that arrives after the panel has released its listener finds the weak pointer
    // expired and is dropped.
    video->start(adAppId(e.settings()), adAppKey(e.settings()), [listener](bool, const std::string&) {
        if (auto l = listener.lock()) l->started();
    });
}

void End_Total::requestLoad() {
    if (engine::RewardedVideo* video = engine().rewardedVideo()) video->load(placement_);
}

void End_Total::advertStarted() { requestLoad(); }

void End_Total::advertEvent(const std::string& placement) {
    // Reports on other placements are ignored, so they cause no load here.
    if (placement == placement_) requestLoad();
}

void End_Total::advertRewarded(const std::string& placement) {
    if (placement != placement_) return;
    // Requested before the Can_AD test, so a repeated reward still asks for the next advert
    // although it pays nothing.
    requestLoad();
    // One doubling a run, however many rewards the service reports.
    if (!Can_AD) return;
    Can_AD = false;
    // Start_end has already paid Gold_num once, so only the same amount is added while the text
    // shows the sum: with 35 gold, 35 more is paid and 70 is shown.
    if (Game_Manger* run = Game_Manger::game_Manger) run->Add_Gold(Gold_num);
    if (Get_Gold) Get_Gold->text = integerText(Gold_num * 2);
    if (henggang) henggang->setActive(true);
    if (UI_View_Cotrl::Instace) UI_View_Cotrl::Instace->Set_Type(Game_View_Type::Normal);
}

void End_Total::adPressed() {
    if (!Can_AD) return;
    engine::RewardedVideo* video = engine().rewardedVideo();
    if (!video) return;
    // Handed over just before show, so that this advert's reward is reported to this panel.
    video->setListener(listener_);
    video->show(placement_);
}

void End_Total::Start_end() {
    // A second fall in the same run would pay the summary twice.
    if (ended_) return;
    ended_ = true;
    if (Model_Craet_Map::ctrl) Model_Craet_Map::ctrl->Can_time = false;
    if (Score) Score->text = "0";
    if (Get_Gold) Get_Gold->text = "0";

    if (Time_manger::time_Manger) Time_manger::time_Manger->Time_End(true, false);
    engine::tweenScale(object(), 1, kOpenTime);

    enemy_num = Total::total ? Total::total->Emeny_num : 0;
    if (total_enemny_num) total_enemny_num->text = integerText(enemy_num);
    if (total_time && time) total_time->text = time->text;
    // If the advert is already spent when the summary opens, the bar covers its button from the
    // start.
    if (!Can_AD && henggang) henggang->setActive(true);

    // Part seconds are dropped: 61.9 counts as 61 in the gold, the score and the record.
    time_num = static_cast<int>(std::trunc(Timer::timeSpend));
    engine().log().write(integerText(time_num));

    // Half a coin a second and one a kill; the score counts both twice.
    Gold_num = enemy_num + time_num / 2;
    // With 61 seconds and 5 kills, integer division gives 5 + 30 = 35 gold, and the score is (61 +
    // 5) * 2 = 132.
    Score_num = static_cast<float>((time_num + enemy_num) * 2);
    if (Score) Score->text = floatText(Score_num);
    if (Get_Gold) Get_Gold->text = integerText(Gold_num);
    if (Game_Manger* run = Game_Manger::game_Manger) run->Add_Gold(Gold_num);

    Scane_Mess* mess = Scane_Mess::Instate;
    // Only a strictly longer time is a record; a tie writes nothing. The value in memory is raised
    // along with the saved one, so later comparisons use the new best.
    if (mess && static_cast<float>(time_num) > mess->Model_Max_Time) {
        if (Save::Instance) Save::Instance->Save_Model_time(static_cast<float>(time_num));
        mess->Model_Max_Time = static_cast<float>(time_num);
    }
}

void End_Total::exitPressed() {
    Timer::leaveForHub(engine());
}

}  // namespace ladderfall
