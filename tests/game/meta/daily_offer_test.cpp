// The castle knight's daily advert offer and the advert-gold panel the card shop opens:
// the day's first advert pays 150, and once it is taken every other advert that day 50.

#include <gtest/gtest.h>

#include <string>

#include "engine/tween/tween_kinds.h"
#include "engine/ui/text.h"
#include "game/hub/player_main_ctiy.h"
#include "game/hub/take.h"
#include "game/hub/take_story.h"
#include "game/meta/ad_get_gold.h"
#include "game/meta/kami.h"
#include "game/meta/rank_reward.h"
#include "tests/game/meta/gold_hub.h"

namespace ladderfall {
namespace {

using gold_test::GoldHub;

struct Knight : GoldHub {
    using GoldHub::GoldHub;
    Rank_Reward& offer() { return *hub.object("Day").get<Rank_Reward>(); }
    float offerScale() { return hub.shown("Day") ? offer().transform().localScale().x : 0; }
    Take_Story& choice() { return *Take::Instance->shoeTake_s[1]->get<Take_Story>(); }
    /// Talks to the knight and says no to his help; his offer comes once the talk is over.
    void talk() {
        Player_main_Ctiy::CBqs = true;
        hub.interact();
        hub.h.seconds(0.6);
        tap(choice().No_button->object());
        hub.h.seconds(1.0);
    }
    void watchOn(engine::SceneObject& button) {
        ads->ready.insert(mainPlacementId(nullptr));
        ads->shows.clear();
        tap(button);
        hub.h.frames(2);
        watchAdvert();
    }
};

TEST(Rank_Reward, TheKnightsOfferComesAfterHisTalkWhicheverWayItEnds) {
    struct Case {
        const char* how;
        bool byCloseEverything;
    };
    for (const Case c : {Case{"his no", false}, Case{"the close-everything button", true}}) {
        Knight k(0);
        Player_main_Ctiy::CBqs = true;
        k.hub.interact();
        k.hub.h.seconds(1.0);
        EXPECT_TRUE(k.hub.talking()) << c.how;
        EXPECT_NEAR(k.offerScale(), 0, 1e-3f) << c.how << ": the offer stands over his talk";
        k.tap(c.byCloseEverything ? Take::Instance->ALL_Close->object() : k.choice().No_button->object());
        k.hub.h.seconds(0.3);
        EXPECT_NEAR(k.offerScale(), 0, 1e-3f) << c.how << ": the talk is still shrinking";
        k.hub.h.seconds(1.3);
        EXPECT_FALSE(k.hub.talking()) << c.how;
        EXPECT_NEAR(k.offerScale(), 0.37f, 1e-3f) << c.how;
        EXPECT_TRUE(k.touchable(k.offer().GetRea->object())) << c.how;
    }
}

TEST(Rank_Reward, ATalkWithSomeoneElseDropsTheKnightsWaitingOffer) {
    Knight k(0);
    Player_main_Ctiy::CBqs = true;
    k.hub.interact();
    k.hub.h.seconds(0.6);
    k.tap(k.choice().No_button->object());  // the talk shrinks away, cut short by the kitten's
    k.hub.h.seconds(0.2);
    Player_main_Ctiy::CBqs = false;
    Player_main_Ctiy::Xiaomiaomiao = true;  // the kitten's talk has no closing wait
    k.hub.interact();
    k.hub.h.seconds(0.6);
    EXPECT_TRUE(k.hub.talking());
    k.tap(Take::Instance->shoeTake_s[3]->get<Take_Story>()->No_button->object());
    k.hub.h.seconds(1.5);
    EXPECT_FALSE(k.hub.talking());
    EXPECT_NEAR(k.offerScale(), 0, 1e-3f);  // the kitten's talk brings no daily reward
}

TEST(Rank_Reward, TheKnightsOfferPays150OnceADayAndThenTheGoldPanelsAdvertPays50) {
    Knight k(40);
    k.talk();
    ASSERT_NEAR(k.offerScale(), 0.37f, 1e-3f);
    EXPECT_EQ(k.offer().mess1_text->text, "每日奖励");
    k.watchOn(k.offer().GetRea->object());
    k.hub.h.seconds(0.4);
    EXPECT_EQ(k.goldOnDisk(), 190);
    EXPECT_EQ(Save::Instance->load_Data_ADTime(), "2026/12/24");
    EXPECT_NEAR(k.offerScale(), 0, 1e-3f);

    // Taken today: the gold panel's advert pays the day's later price.
    Kami::ShowInsufficientGold();
    k.hub.h.seconds(0.3);
    k.watchOn(k.hub.object("kamiPanel").get<Kami>()->adButton->object());
    EXPECT_EQ(k.goldOnDisk(), 240);
}

TEST(Rank_Reward, TheKnightKeepsHisOfferAwayOnceTodaysGoldIsTakenAndBringsItBackTomorrow) {
    struct Case {
        const char* stored;
        bool offered;
    };
    for (const Case c : {Case{"0", true}, Case{"2026/12/24", false}, Case{"2026/12/23", true}}) {
        Knight k(0);
        if (std::string(c.stored) != "0") {
            // Stored on the case's day, read on the test's.
            const std::string today = k.today;
            k.today = c.stored;
            Save::Instance->Save_Data_AdDay();
            k.today = today;
        }
        k.talk();
        EXPECT_EQ(k.offerScale() > 0.3f, c.offered) << c.stored;
    }
}

TEST(AD_Get_Gold, TheCardShopsAdvertPanelSaysWhatTheNextAdvertPays) {
    Knight k(0);
    engine::SceneObject& panel = k.hub.object("Get_Ad_Totast");
    AD_Get_Gold& ad = *panel.get<AD_Get_Gold>();
    EXPECT_EQ(ad.text->text, "本次可得   150金币     每日刷新");
    // The shop grows it and refreshes its offer.
    engine::tweenScale(panel, 0.2686875f, 0.3f);
    ad.Updata_Time();
    k.hub.h.seconds(0.4);
    k.watchOn(ad.Yes_Button->object());
    EXPECT_EQ(k.goldOnDisk(), 150);
    EXPECT_EQ(ad.text->text, "本次可得   50金币     每日刷新");
    k.watchOn(ad.Yes_Button->object());
    EXPECT_EQ(k.goldOnDisk(), 200);
    k.tap(ad.No_Button->object());
    k.hub.h.seconds(0.4);
    EXPECT_NEAR(panel.transform().localScale().x, 0, 1e-3f);
}

}  // namespace
}  // namespace ladderfall
