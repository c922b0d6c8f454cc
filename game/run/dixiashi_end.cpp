/*
 * Ends a cellar fight and, once, resumes it. Start_end stops the arena, grows the panel and pays
 * by the progress read from Devil_Pross. From there the buttons wired in onStart lead either to
 * the hub or, through a rewarded advert, to RevivePlayer, which lifts the stop once the panel has
 * shrunk. Can_AD is the state they share: it starts true and the revive clears it.
 */
#include "game/run/dixiashi_end.h"

#include "engine/core/engine.h"
#include "engine/tween/tween_kinds.h"
#include "engine/ui/key_shortcut.h"
#include "game/hub/game_view_type.h"
#include "game/hub/ui_view_cotrl.h"
#include "game/hub/view_manger.h"
#include "game/persistence/value_text.h"
#include "game/player/player.h"
#include "game/run/devil_pross.h"
#include "game/run/game_manger.h"
#include "game/run/model_craet_map.h"
#include "game/run/time_manger.h"
#include "game/run/timer.h"
#include "game/scenes/scene_indices.h"
#include "game/services/rewarded_ad_request.h"

namespace ladderfall {

namespace {
constexpr int kReviveHealth = 3;
// The revived hero gets the climb's three seconds to step away, then can be hurt again.
constexpr int kReviveGraceSeconds = 3;
}  // namespace

// Progress grows in whole points, so 79 pays 50 gold and 80 pays 100, while 174 still pays 300 and
// 175 gives the token.
DixiaShi_End::Reward DixiaShi_End::rewardFor(float p) {
    if (p < 30) return {"X 0", 0, false};
    if (p < 80) return {"X 50", 50, false};
    if (p < 120) return {"X 100", 100, false};
    if (p <= 174) return {"X 300", 300, false};
    return {"X 1", 0, true};
}

void DixiaShi_End::onCreate() { Instace = this; }

void DixiaShi_End::onDestroy() {
    if (Instace == this) Instace = nullptr;
}

void DixiaShi_End::onStart() {
    if (Ad_Do) {
        Ad_Do->onClick.addListener([this] { adPressed(); });
        engine::addKeyShortcut(*Ad_Do, {engine::Key::R});
    }
    if (Exit_button) {
        Exit_button->onClick.addListener([this] { exitPressed(); });
        engine::addKeyShortcut(*Exit_button, {engine::Key::Enter});
    }
}

void DixiaShi_End::Start_end() {
    ++falls_;
    if (Model_Craet_Map::ctrl) Model_Craet_Map::ctrl->Can_time = false;
    if (Time_manger::time_Manger) Time_manger::time_Manger->Time_End(true, false);
    engine::killTweens(object(), engine::TweenKind::Scale);
    engine::tweenScale(object(), 1, 0.6f);
    if (!Can_AD && henggang) henggang->setActive(true);

    // The total is read, not reset, so a second fall is paid on all of it: 90 points pay 100 gold,
    // and 130 at the next fall pay 300 more.
    const float progress = Devil_Pross::Instate ? Devil_Pross::Instate->Devil_Pro : 0;
    const Reward reward = rewardFor(progress);
    if (Jiangli_text) Jiangli_text->text = reward.text;
    if (Jiangli_Image) Jiangli_Image->sprite = sprites[reward.token ? 1 : 0];
    Gold_num = reward.gold;
    Game_Manger* run = Game_Manger::game_Manger;
    if (!run) return;
    if (reward.token) {
        run->Add_Devil(1);
    } else if (reward.gold > 0) {
        run->Add_Gold(reward.gold);
    }
}

void DixiaShi_End::adPressed() {
    // Tested before the advert opens, so none is shown for a revive already spent.
    if (!Can_AD || !Ad_Do) return;
    RewardedAdRequest::Show(*this, *Ad_Do, [this] { RevivePlayer(); });
}

void DixiaShi_End::RevivePlayer() {
    if (!Can_AD) return;  // one revive a run, however many rewards arrive
    Can_AD = false;
    if (henggang) henggang->setActive(true);
    if (UI_View_Cotrl::Instace) UI_View_Cotrl::Instace->Set_Type(Game_View_Type::Normal);
    Player* hero = Player::Instace;
    if (hero) {
        hero->CanInjurd = false;
        hero->Heath = kReviveHealth;
    }
    if (View_manger::Instace) View_manger::Instace->SetHeatd(kReviveHealth);
    // A revive granted while the panel still grows shrinks it from where it is.
    engine::killTweens(object(), engine::TweenKind::Scale);
    // The arena stays stopped during the 0.4 s shrink and restarts in this callback. The hero is
    // held in a Ref and tested again, since he may be gone by then.
    engine::tweenScale(object(), 0, 0.4f).onComplete([hero = engine::Ref<Player>(hero)] {
        if (Time_manger::time_Manger) Time_manger::time_Manger->Time_End(false, false);
        if (Model_Craet_Map::ctrl) Model_Craet_Map::ctrl->Can_time = true;
        if (hero) hero->Nojury_Time_Set(kReviveGraceSeconds);
    });
}

void DixiaShi_End::exitPressed() {
    Timer::leaveForHub(engine());
}

}  // namespace ladderfall
