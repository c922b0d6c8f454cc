// The cellar's start panel behind the basement door: the day's free entry, the no-ticket
// popup and its ticket advert, the way down, and the devil shop's items.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/text.h"
#include "game/cards/card_mess_ctrl.h"
#include "game/cards/devil_card.h"
#include "game/cards/devil_shop.h"
#include "game/hub/coming_panel.h"
#include "game/hub/dixiashi_start.h"
#include "game/meta/rank_reward.h"
#include "game/persistence/value_text.h"
#include "game/scenes/scene_indices.h"
#include "tests/game/hub/hub_scene.h"
#include "tests/game/hub/hub_taps.h"

namespace ladderfall {
namespace {

using hub_test::Hub;
using hub_test::tapWidget;

// Neighbouring days in the text form the save stores. The day read back is compared with this text
// exactly.
constexpr const char* kToday = "2026/5/14";
constexpr const char* kTomorrow = "2026/5/15";

/// The hub with the cellar key, the last free entry taken on `lastEntry` ("" for never), and
/// `points` devil points; the hero has opened the basement door on `today`.
struct AtTheBasement {
    Hub hub;
    // Zero points and an empty lastEntry both mean that nothing is written, so those cases start
    // from an untouched save rather than from a stored zero or an empty day.
    AtTheBasement(std::string lastEntry, std::string today, int points = 0)
        : hub([&](Save& save) {
              save.save_DiXiashi_Key(1);
              if (!lastEntry.empty()) {
                  // Saving the entry day stamps whatever day the save currently reports. The clock
                  // is therefore set to lastEntry, the stamp written, and only then is the clock
                  // moved to today. Swapping the order would mark today as used.
                  save.setToday([lastEntry] { return lastEntry; });
                  save.Save_Data_Devil_AdDay();
              }
              // The day is captured by value because the save asks for it later, when the
              // constructor's parameters are gone.
              save.setToday([today] { return today; });
              if (points > 0) save.Save_Data_Devile(points);
          }) {
        hub.walkTo("地下室");
        hub.interact();
        // Gives the panel time to open, so tests can tap its buttons as soon as the constructor
        // returns.
        hub.h.seconds(0.4);
    }
    DixiaShi_Start& panel() { return *hub.object("DiXiaShi_Panel").get<DixiaShi_Start>(); }
    // Looks the widget up by name and reports whether the tap worked. Callers assert on the result
    // so that a missed button stops the test there.
    bool tap(const std::string& name) { return tapWidget(hub.h, hub.h.find(name), name); }
};

TEST(CellarPanel, TheFreeEntryIsOneADayAndComesBackTheNextDay) {
    struct Case {
        const char* what;
        const char* lastEntry;
        const char* today;
        const char* tickets;
    };
    // The stamp is compared with the current day: 2026/5/14 against itself leaves 0 entries, while
    // against 2026/5/15 it gives 1 again.
    for (const Case c : {Case{"never entered", "", kToday, "1"}, Case{"entered today", kToday, kToday, "0"},
                         Case{"entered yesterday", kToday, kTomorrow, "1"}}) {
        SCOPED_TRACE(c.what);
        // Built anew for each case, so one case's stamp cannot decide the next one's count.
        AtTheBasement at(c.lastEntry, c.today);
        ASSERT_TRUE(at.hub.shown("DiXiaShi_Panel"));
        EXPECT_EQ(at.panel().RCJ_Num->text, c.tickets);
    }
}

TEST(CellarPanel, StartingWithTheFreeEntryGoesDownAndMarksTheDay) {
    AtTheBasement at("", kToday);
    ASSERT_TRUE(at.tap("Start_Game"));
    // The count drops at the press itself, while the hub scene is still loaded.
    EXPECT_EQ(at.panel().RCJ_Num->text, "0");
    EXPECT_EQ(at.hub.e.sceneIndex(), kHubScene);  // the cover fades in first
    at.hub.h.seconds(0.4);
    EXPECT_EQ(at.hub.e.sceneIndex(), kCellarScene);
    EXPECT_EQ(Save::Instance->load_Data_Devil_ADTime(), kToday);
}

TEST(CellarPanel, WithoutATicketThePopupOpensAndItsAdvertAddsOne) {
    // Today's entry is already used and no points are given, so there is nothing left to enter
    // with.
    AtTheBasement at(kToday, kToday);
    ASSERT_TRUE(at.tap("Start_Game"));
    at.hub.h.seconds(0.4);
    // The same 0.4 s is enough to reach the cellar when entry is allowed, so still being in the
    // hub shows that the start was refused.
    EXPECT_EQ(at.hub.e.sceneIndex(), kHubScene);
    ASSERT_TRUE(at.hub.shown("Ruchang_Tanchuang"));
    EXPECT_FLOAT_EQ(at.hub.object("Ruchang_Tanchuang").transform().localScale().x, 0.3f);

    // Calls the reward handler directly, in place of playing an advert.
    at.hub.object("Ruchang_Tanchuang").get<Rank_Reward>()->RewardGranted();  // the advert watched
    at.hub.h.seconds(0.4);
    // The ticket is stored as a devil point: the saved count goes from 0 to 1 and the panel shows
    // that same number.
    EXPECT_EQ(parseIntegerText(Save::Instance->load_Data_Devil()), 1);
    EXPECT_EQ(at.panel().RCJ_Num->text, "1");
    ASSERT_TRUE(at.tap("Start_Game"));
    at.hub.h.seconds(0.4);
    EXPECT_EQ(at.hub.e.sceneIndex(), kCellarScene);
    // Going down leaves the point in place. Code that subtracts it on entry would break this rule.
    EXPECT_EQ(parseIntegerText(Save::Instance->load_Data_Devil()), 1);  // counted, not taken
}

TEST(CellarPanel, TheCloseButtonGivesTheHubBack) {
    AtTheBasement at("", kToday);
    EXPECT_FALSE(at.hub.shown("Att"));  // the panel has the keys
    ASSERT_TRUE(at.tap("Close_button"));
    at.hub.h.seconds(0.4);
    EXPECT_FALSE(at.hub.shown("DiXiaShi_Panel"));
    EXPECT_TRUE(at.hub.shown("Att"));
}

TEST(CellarPanel, TheTutorialButtonTellsWhenTheLessonIsPlayedOverThePanel) {
    AtTheBasement at("", kToday);
    ASSERT_TRUE(tapWidget(at.hub.h, &at.panel().Teaching->object(), "新手教程"));
    // The button opens a note above the panel and starts no scene; dismissing the note must leave
    // the panel open beneath it.
    at.hub.h.seconds(0.5);
    ASSERT_TRUE(at.hub.shown("Teaching_Obj"));
    ComingPanel& note = *at.hub.object("Teaching_Obj").get<ComingPanel>();
    EXPECT_EQ(note.note->text, "新手教程在新存档起名后开始");
    ASSERT_TRUE(tapWidget(at.hub.h, &note.close->object(), "知道了"));
    EXPECT_TRUE(at.hub.shown("DiXiaShi_Panel"));
    EXPECT_EQ(at.hub.e.sceneIndex(), kHubScene);
}

TEST(DevilShop, UnlocksACardOnceThePointsReachItsThresholdAndSpendsNone) {
    struct Case {
        const char* item;
        int points;
        const char* note;  // the note shown after one press; "" for none
        bool owned;
    };
    // Each threshold is tested from both sides: the first card is refused at 0 and unlocked at 1,
    // the second refused at 2 and unlocked at 3. The last item shows no note and unlocks nothing
    // even with 9 points.
    for (const Case c : {Case{"Devil_Card_devil", 0, "Gold_No", false},
                         Case{"Devil_Card_devil", 1, "Buy_Success", true}, Case{"Devil_Card_Diyu", 2, "Gold_No", false},
                         Case{"Devil_Card_Diyu", 3, "Buy_Success", true}, Case{"Devil_Card_Att", 9, "", false}}) {
        SCOPED_TRACE(std::string(c.item) + " with " + std::to_string(c.points));
        AtTheBasement at("", kToday, c.points);
        ASSERT_TRUE(at.tap("Devil_Shop"));
        at.hub.h.seconds(0.4);
        ASSERT_TRUE(at.hub.shown("Shop"));
        EXPECT_EQ(at.hub.object("Shop").get<Devil_Shop>()->Devil_Num->text, std::to_string(c.points));
        engine::SceneObject& item = at.hub.object(c.item);
        // Searched within the item, since every shop item has children with these same names.
        ASSERT_TRUE(tapWidget(at.hub.h, item.findChild("Buy_Card"), "Buy_Card"));
        // Checks all three notes, not just the expected one, so a wrong note showing beside the
        // right one also fails. An empty expected name matches none of them.
        for (const char* note : {"Gold_No", "Yijinghave", "Buy_Success"})
            EXPECT_EQ(item.findChild(note)->activeSelf(), std::string(note) == c.note) << note;
        bool owned = false;
        // Owning a card means the save holds an entry of that type that is not locked. An entry
        // that is still locked does not count.
        for (const Cards_Type& card : Save::Instance->load())
            owned |= card.card_type == item.get<Devil_Card>()->type && !card.locking;
        EXPECT_EQ(owned, c.owned);
        EXPECT_EQ(parseIntegerText(Save::Instance->load_Data_Devil()), c.points);
        // Only a card that was unlocked can go through the repeat purchase below.
        if (!c.owned) continue;
        const std::size_t size = Save::Instance->load().size();
        ASSERT_TRUE(tapWidget(at.hub.h, item.findChild("Buy_Card"), "Buy_Card"));  // again: owned, nothing added
        EXPECT_TRUE(item.findChild("Yijinghave")->activeSelf());
        // An unchanged size shows that pressing again did not append a duplicate card.
        EXPECT_EQ(Save::Instance->load().size(), size);
    }
}

}  // namespace
}  // namespace ladderfall

namespace ladderfall {
namespace {

TEST(DevilShop, AnItemsShowButtonOpensTheCardsDetailsUnsealed) {
    // No points are given, so the card has not been bought, yet its details must still open
    // unsealed.
    AtTheBasement at("", kToday);
    ASSERT_TRUE(at.tap("Devil_Shop"));
    at.hub.h.seconds(0.4);
    engine::SceneObject& item = at.hub.object("Devil_Card_Diyu");
    ASSERT_TRUE(tapWidget(at.hub.h, item.findChild("Show_mess"), "Show_mess"));
    at.hub.h.seconds(0.6);
    EXPECT_TRUE(at.hub.h.logged("点击了"));
    // Checked with an assertion because the lines below dereference the instance.
    ASSERT_NE(Card_Mess_Ctrl::Instance, nullptr);
    EXPECT_EQ(Card_Mess_Ctrl::Instance->card_, Card_Ctrl::Devil_Diyu);
    EXPECT_FALSE(Card_Mess_Ctrl::Instance->sealed_);
    EXPECT_EQ(Card_Mess_Ctrl::Instance->Card_Name->text, "恶魔低语");
}

}  // namespace
}  // namespace ladderfall
