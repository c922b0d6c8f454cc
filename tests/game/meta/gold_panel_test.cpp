// The gold panel: opened short of gold, by the "+" beside the hub's gold and at the chest;
// its advert button paying the day's first advert 150 and every later one 50.

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/text.h"
#include "game/hub/view_manger.h"
#include "game/meta/kami.h"
#include "tests/game/meta/gold_hub.h"

namespace ladderfall {
namespace {

using gold_test::GoldHub;

Kami& panel(GoldHub& g) { return *g.hub.object("kamiPanel").get<Kami>(); }

TEST(Kami, ShortGoldOpensThePanelSayingSoAndItsCloseButtonPutsItAway) {
    GoldHub g;
    EXPECT_FALSE(g.hub.shown("kamiPanel"));
    Kami::ShowInsufficientGold();
    g.hub.h.seconds(0.3);
    Kami& kami = panel(g);
    EXPECT_EQ(kami.tipText->text, "金币不足");
    EXPECT_FLOAT_EQ(kami.transform().localScale().x, 0.5f);
    ASSERT_TRUE(kami.adButton);
    EXPECT_EQ(kami.adButton->object().child(0)->get<engine::Text>()->text, "看广告");
    g.tap(kami.colseButton->object());
    g.hub.h.seconds(0.4);
    EXPECT_FALSE(g.hub.shown("kamiPanel"));
}

TEST(Kami, ThePlusBesideTheGoldOpensThePanelWithoutAMessageAndFollowsTheNumber) {
    GoldHub g(5);
    Kami& kami = *View_manger::Instace->kamiPanel->get<Kami>();
    ASSERT_TRUE(kami.plusRect);
    engine::SceneObject& plus = *kami.plusRect;
    EXPECT_EQ(plus.name(), "金币支持");
    // A gold text of 48 points: a square of 1.45 of it, a "+" of 1.18 of it rounded.
    EXPECT_FLOAT_EQ(engine::RectTransform::of(plus).size.x, 69.6f);
    EXPECT_EQ(plus.child(0)->get<engine::Text>()->fontSize, 57);
    const float narrow = plus.transform().localPosition().x;
    Game_Manger::game_Manger->Set_Gold(20000);
    g.hub.h.frames(1);
    EXPECT_GT(plus.transform().localPosition().x, narrow + 48);  // three more digits, half an em each

    g.tap(plus);
    g.hub.h.seconds(0.3);
    ASSERT_TRUE(g.hub.shown("kamiPanel"));
    EXPECT_EQ(kami.tipText->text, "");
    EXPECT_FLOAT_EQ(kami.transform().localScale().x, 0.5f);
}

TEST(Kami, ThePlusStaysClearOfTheGoldHoweverManyDigitsItHas) {
    // The game's font draws a digit some 0.55 em wide; at five digits and more a plus placed
    // for half an em a digit sat on the number's last one.
    GoldHub g(5);
    Kami& kami = *View_manger::Instace->kamiPanel->get<Kami>();
    ASSERT_TRUE(kami.plusRect && kami.goldText);
    const engine::Text& gold = *kami.goldText;
    const engine::RectTransform& goldRect = engine::RectTransform::of(gold.object());
    const float left = -goldRect.size.x * goldRect.pivot.x;
    for (const int amount : {0, 9, 600, 20000, 123456, 9999999}) {
        Game_Manger::game_Manger->Set_Gold(amount);
        g.hub.h.frames(1);
        const float digits = static_cast<float>(std::to_string(amount).size());
        const float drawnRight = left + digits * 0.55f * static_cast<float>(gold.fontSize);
        EXPECT_GT(kami.plusRect->transform().localPosition().x, drawnRight) << amount;
    }
}

TEST(Kami, TheGoldNumberItselfOpensThePanelToo) {
    GoldHub g(300);
    g.tap(*g.hub.object("Gold_UI").findChild("Gold"));
    g.hub.h.seconds(0.3);
    EXPECT_TRUE(g.hub.shown("kamiPanel"));
}

TEST(Kami, ShortGoldInARunSceneOpensNothing) {
    GoldHub g;
    g.e.loadScene(1);
    g.hub.h.frames(3);
    ASSERT_TRUE(View_manger::Instace);
    ASSERT_FALSE(View_manger::Instace->isMainCtiy);
    Kami::ShowInsufficientGold();
    g.hub.h.frames(2);
    EXPECT_FALSE(g.hub.shown("kamiPanel"));
    EXPECT_EQ(g.e.findObjectOfType<Kami>(), nullptr);
}

TEST(AD_Get_Gold, TheDaysFirstAdvertPays150TheNext50AndANewDay150Again) {
    GoldHub g(100);
    Kami::ShowInsufficientGold();
    g.hub.h.seconds(0.3);
    const std::string placement = mainPlacementId(nullptr);

    struct Step {
        const char* day;
        int goldAfter;
    };
    // A new day is seen when the panel is next made: the hero comes back from a run.
    const Step steps[] = {
        {"2026/12/24", 250}, {"2026/12/24", 300}, {"2026/12/24", 350}, {"2026/12/25", 500}, {"2026/12/25", 550}};
    std::string day = steps[0].day;
    for (const Step& s : steps) {
        if (s.day != day) {
            day = s.day;
            g.today = day;
            g.reenter();
            Kami::ShowInsufficientGold();
            g.hub.h.seconds(0.3);
        }
        g.ads->ready.insert(placement);
        g.ads->shows.clear();
        g.tap(panel(g).adButton->object());
        g.hub.h.frames(2);
        g.watchAdvert();
        EXPECT_EQ(g.gold(), s.goldAfter) << s.day;
        EXPECT_EQ(panel(g).tipText->text, "") << "the short-gold line goes once gold is paid";
        EXPECT_EQ(g.goldOnDisk(), s.goldAfter) << s.day;
        EXPECT_EQ(Save::Instance->load_Data_ADTime(), s.day);
    }
}

TEST(AD_Get_Gold, WithNoAdvertReadyItSaysToWaitAsksForOneAndPaysNothing) {
    GoldHub g(100);
    Kami::ShowInsufficientGold();
    g.hub.h.seconds(0.3);
    const std::size_t loads = g.ads->loads.size();
    g.tap(panel(g).adButton->object());
    g.hub.h.frames(2);
    EXPECT_EQ(panel(g).tipText->text, "广告正在加载，请稍后再试");
    EXPECT_GT(g.ads->loads.size(), loads);
    EXPECT_TRUE(g.ads->shows.empty());
    EXPECT_EQ(g.gold(), 100);
    EXPECT_EQ(Save::Instance->load_Data_ADTime(), "0");
}

TEST(AD_Get_Gold, AnAdvertClosedEarlyPaysNothing) {
    GoldHub g(100);
    Kami::ShowInsufficientGold();
    g.hub.h.seconds(0.3);
    g.ads->ready.insert(mainPlacementId(nullptr));
    g.tap(panel(g).adButton->object());
    g.hub.h.frames(2);
    ASSERT_FALSE(g.ads->shows.empty());
    g.ads->skip(mainPlacementId(nullptr));
    g.hub.h.frames(3);
    EXPECT_EQ(g.gold(), 100);
    EXPECT_EQ(Save::Instance->load_Data_ADTime(), "0");
}

}  // namespace
}  // namespace ladderfall
