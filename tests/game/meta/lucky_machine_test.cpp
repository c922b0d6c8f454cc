// The machine room's lucky machine as a player meets it: 600 gold a pull or the day's
// advert pull, the lever and the two-second spin, and every prize at its odds.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/services/random.h"
#include "game/meta/kami.h"
#include "game/meta/lucky.h"
#include "game/services/ad_settings.h"
#include "tests/game/meta/gold_hub.h"

namespace ladderfall {
namespace {

using gold_test::GoldHub;

std::vector<Cards_Type> everyKind() {
    std::vector<Cards_Type> all;
    for (int k = 1; k <= 26; ++k) all.push_back({static_cast<Card_Ctrl>(k), false});
    return all;
}

struct Machine : GoldHub {
    explicit Machine(int gold, std::vector<Cards_Type> owned = {}, std::string advertDay = "")
        : GoldHub(gold, [owned, advertDay](Save& save) {
              if (!owned.empty()) save.Save_Data(owned);
              if (!advertDay.empty()) {
                  save.setToday([advertDay] { return advertDay; });
                  save.Save_Data_AdLuck();
              }
          }) {
        // The date the test lives on (the writes above may have used another).
        Save::Instance->setToday([this] { return today; });
    }

    Lucky& machine() { return *hub.object("Luck").get<Lucky>(); }
    void open() {
        hub.walkTo("抽奖机");
        hub.interact();
        hub.h.seconds(0.5);
        ASSERT_TRUE(hub.shown("Luck"));
    }
    void close() {
        hub.h.press(engine::Key::Backspace);
        hub.h.seconds(0.6);
        ASSERT_FALSE(hub.shown("Luck"));
        hub.walkAway();
    }
    void queue(std::initializer_list<int> draws) {
        for (int d : draws) e.random().queueInt(d);
    }
    int food() { return parseIntegerText(Save::Instance->load_Food()); }
    /// The lever (0.5 s), the spin (2 s), the stop (0.3 s) and the prize fading in (0.3 s).
    void spin() { hub.h.seconds(3.3); }
};

TEST(Lucky, APullTakes600GoldAtOnceAndTheReelSpinsTwoSecondsBeforeItsPrize) {
    Machine m(600);
    m.open();
    EXPECT_FALSE(m.hub.shown("Att")) << "the machine holds the hero while it is open";
    m.queue({0, 0, 2});  // gold: seven in ten, 200
    m.tap(m.machine().Get_Button->object());
    EXPECT_EQ(m.gold(), 0);
    EXPECT_EQ(m.goldOnDisk(), 0);
    m.hub.h.seconds(1);
    EXPECT_TRUE(m.machine().RunStart);
    // A second pull and closing are refused while the reel turns.
    m.machine().Get_Button->press();
    m.machine().Close_button->press();
    EXPECT_EQ(m.gold(), 0);
    m.hub.h.seconds(1.3);
    EXPECT_TRUE(m.machine().RunStart) << "two seconds of spin";
    m.hub.h.seconds(0.7);
    EXPECT_FALSE(m.machine().RunStart);
    EXPECT_TRUE(m.machine().Can_Lusck);
    EXPECT_EQ(m.machine().ChouJiangJi_Text->text, "金币 +200");
    EXPECT_EQ(m.gold(), 200);
    EXPECT_EQ(m.goldOnDisk(), 200);
    EXPECT_TRUE(m.hub.shown("Luck")) << "the refused close left it open";
    m.close();
    EXPECT_TRUE(m.hub.shown("Att"));
}

TEST(Lucky, EachPrizeIsGrantedAsItsRollSays) {
    struct Case {
        std::initializer_list<int> draws;  ///< a, then the prize's own draws
        bool ownsEvery;
        const char* text;
        int gold;  ///< after the 600 of the pull
        int food;
        Card_Ctrl added;  ///< the kind that joins the collection, Noon for none
    };
    const Case cases[] = {
        {{86, 6, 4}, false, "金币 +400", 400, 0, Card_Ctrl::Noon},
        {{0, 7, 6}, false, "金币 +600", 600, 0, Card_Ctrl::Noon},
        {{50, 9, 9}, false, "金币 +900", 900, 0, Card_Ctrl::Noon},
        {{87}, false, "猫粮 +1", 0, 1, Card_Ctrl::Noon},
        {{89}, false, "猫粮 +1", 0, 1, Card_Ctrl::Noon},
        {{90, 0}, false, "史诗卡", 0, 0, Card_Ctrl::Iron_Axe},
        {{96, 6}, true, "史诗卡", 500, 0, Card_Ctrl::Noon},
        {{97, 0}, false, "！幸运卡！", 0, 0, Card_Ctrl::Luck_sanye},
        {{99, 0}, true, "！幸运卡！", 600, 0, Card_Ctrl::Noon},
    };
    for (const Case& c : cases) {
        Machine m(600, c.ownsEvery ? everyKind() : std::vector<Cards_Type>{});
        m.open();
        const std::vector<Cards_Type> before = Save::Instance->load();
        m.queue(c.draws);
        m.hub.h.press(engine::Key::Enter);
        m.spin();
        Lucky& machine = m.machine();
        EXPECT_EQ(machine.ChouJiangJi_Text->text, c.text);
        EXPECT_EQ(m.goldOnDisk(), c.gold) << c.text;
        EXPECT_EQ(m.food(), c.food) << c.text;
        std::vector<Cards_Type> after = before;
        if (c.added != Card_Ctrl::Noon) after.push_back({c.added, false});
        EXPECT_EQ(Save::Instance->load(), after) << c.text;
        const bool card = std::string(c.text) != "猫粮 +1" && std::string(c.text).find("金币") != 0;
        EXPECT_EQ(machine.Card->object().activeSelf(), card) << c.text;
        EXPECT_NEAR(machine.left_Image->color.a, 1, 1e-3f) << c.text;
    }
}

// Many rolls on one seed: each prize at its share, and gold only in whole hundreds from
// 200 to 900, never 500.
TEST(Lucky, PrizesComeAtTheirOdds) {
    Machine m(0);
    m.open();
    m.e.random().seed(23);
    // Counted in memory: what a prize writes is the tests above.
    Save* const store = Save::Instance;
    Save::Instance = nullptr;
    constexpr int kRolls = 6000;
    std::map<std::string, int> counts;
    std::set<int> amounts;
    for (int i = 0; i < kRolls; ++i) {
        const int before = m.gold();
        m.machine().Get_Item();
        const std::string text = m.machine().ChouJiangJi_Text->text;
        if (text.rfind("金币 +", 0) == 0) {
            const int won = m.gold() - before;
            EXPECT_EQ(text, "金币 +" + std::to_string(won));
            amounts.insert(won);
        }
        ++counts[text.rfind("金币 +", 0) == 0 ? "金币" : text];
        // Cards won stay unowned, so each roll meets the same odds.
        Scane_Mess::Instate->card_type_list = std::vector<Cards_Type>{{Card_Ctrl::Att_Card, false}};
    }
    Save::Instance = store;
    EXPECT_EQ(amounts, (std::set<int>{200, 300, 400, 600, 700, 800, 900}));
    const std::map<std::string, double> shares{
        {"金币", 0.87}, {"猫粮 +1", 0.03}, {"史诗卡", 0.07}, {"！幸运卡！", 0.03}};
    for (const auto& [prize, share] : shares)
        EXPECT_NEAR(counts[prize] / static_cast<double>(kRolls), share, 0.015) << prize;
}

TEST(Lucky, APullShortOfGoldTakesNothingAndOpensTheGoldPanel) {
    Machine m(599);
    m.open();
    EXPECT_FALSE(m.machine().meiJinBi->activeSelf());
    m.tap(m.machine().Get_Button->object());
    m.hub.h.seconds(1);
    EXPECT_TRUE(m.machine().meiJinBi->activeSelf());
    EXPECT_TRUE(m.machine().Can_Lusck);
    EXPECT_FALSE(m.machine().RunStart);
    EXPECT_EQ(m.gold(), 599);
    EXPECT_EQ(m.goldOnDisk(), 599);
    ASSERT_TRUE(m.hub.shown("kamiPanel"));
    EXPECT_EQ(m.hub.object("kamiPanel").get<Kami>()->tipText->text, "金币不足");
}

// The advert pull is offered when the stored day's text differs from today's, whatever
// the difference: the first ever, a later day, a day set back.
TEST(Lucky, TheAdvertPullIsOfferedUnlessTodaysTextIsTheOneStored) {
    struct Case {
        const char* stored;  ///< "" for no file
        const char* today;
        bool offered;
    };
    const Case cases[] = {{"", "2026/12/24", true},
                          {"2026/12/24", "2026/12/24", false},
                          {"2026/12/24", "2026/12/25", true},
                          {"2026/12/25", "2026/12/24", true}};
    for (const Case& c : cases) {
        Machine m(0, {}, c.stored);
        m.today = c.today;
        m.open();
        EXPECT_EQ(m.machine().Ad_Button->object().activeSelf(), c.offered) << c.stored << " " << c.today;
    }
}

TEST(Lucky, TheDaysAdvertPullIsUsedOnceAndBackTheNextDay) {
    const std::string placement = mainPlacementId(nullptr);
    Machine m(0);
    m.open();
    Lucky& machine = m.machine();
    ASSERT_TRUE(machine.Ad_Button->object().activeSelf());
    // Skipped: nothing, and the button is usable again.
    m.ads->ready.insert(placement);
    m.tap(machine.Ad_Button->object());
    m.hub.h.frames(2);
    ASSERT_EQ(m.ads->shows.size(), 1u);
    m.ads->skip(placement);
    m.hub.h.frames(3);
    EXPECT_TRUE(machine.Can_Lusck);
    EXPECT_EQ(Save::Instance->load_Data_ADLuck(), "0");
    EXPECT_TRUE(machine.Ad_Button->interactable());
    // Watched: a free pull, the day written down, the button gone.
    m.ads->ready.insert(placement);
    m.queue({10, 0, 3});
    m.tap(machine.Ad_Button->object());
    m.hub.h.frames(2);
    m.watchAdvert();
    EXPECT_FALSE(machine.Can_Lusck);
    EXPECT_EQ(Save::Instance->load_Data_ADLuck(), "2026/12/24");
    EXPECT_FALSE(machine.Ad_Button->object().activeSelf());
    m.spin();
    EXPECT_EQ(m.gold(), 300) << "the pull was free";
    // Still gone when the machine is opened again, and when the hub is entered again.
    m.close();
    m.open();
    EXPECT_FALSE(m.machine().Ad_Button->object().activeSelf());
    m.reenter();
    m.open();
    EXPECT_FALSE(m.machine().Ad_Button->object().activeSelf());
    // The next day it is back.
    m.today = "2026/12/25";
    m.reenter();
    m.open();
    EXPECT_TRUE(m.machine().Ad_Button->object().activeSelf());
}

}  // namespace
}  // namespace ladderfall
