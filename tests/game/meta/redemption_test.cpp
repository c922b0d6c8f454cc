// The priest's redemption: a heart of maximum health for gold, priced by the health it
// raises, up to ten.

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/text.h"
#include "game/hub/player_main_ctiy.h"
#include "game/hub/take.h"
#include "game/hub/take_story.h"
#include "game/meta/jinxing_jiu_shu_panel.h"
#include "game/meta/kami.h"
#include "game/player/player.h"
#include "game/scenes/scene_indices.h"
#include "tests/game/meta/gold_hub.h"

namespace ladderfall {
namespace {

using gold_test::GoldHub;

struct Priest : GoldHub {
    using GoldHub::GoldHub;
    JinxingJiuShuPanel& panel() { return *hub.object("jinxingJiuShuPanel").get<JinxingJiuShuPanel>(); }
    int maxHpOnDisk() { return std::stoi(Save::Instance->load_maxHp()); }

    /// Talks to the priest and answers his offer of redemption with Yes.
    void open() {
        Player_main_Ctiy::mushi = true;
        hub.interact();
        hub.h.seconds(0.6);
        Take_Story& group = *Take::Instance->shoeTake_s[2]->get<Take_Story>();
        ASSERT_EQ(group.Yes->text, "进行救赎");
        tap(group.Yes_button->object());
        hub.h.frames(2);
        ASSERT_TRUE(hub.shown("jinxingJiuShuPanel"));
    }
    void yes() { tap(panel().yes->object()); }
};

TEST(JinxingJiuShuPanel, EachHeartIsPricedByTheHealthItRaisesUpToTen) {
    // From a fresh installation (3) to the cap: the price of each heart.
    struct Step {
        int from;
        int price;
    };
    const Step steps[] = {{3, 555}, {4, 555}, {5, 666}, {6, 800}, {7, 1500}, {8, 2000}, {9, 555}};
    Priest p(20000);
    p.open();
    int gold = 20000;
    for (const Step& s : steps) {
        EXPECT_EQ(p.panel().tipText->text, "需要花费" + std::to_string(s.price) + "金币升级最高血量上限？") << s.from;
        EXPECT_EQ(p.panel().xsHp->sprite, p.panel().HP[static_cast<std::size_t>(s.from)]);
        EXPECT_EQ(p.panel().xsNextHp->sprite, p.panel().HP[static_cast<std::size_t>(s.from + 1)]);
        p.yes();
        gold -= s.price;
        EXPECT_EQ(p.panel().tipText->text, "增加血量成功") << s.from;
        // Both files hold the purchase the moment it is made.
        EXPECT_EQ(p.maxHpOnDisk(), s.from + 1);
        EXPECT_EQ(p.goldOnDisk(), gold) << s.from;
        EXPECT_TRUE(p.hub.h.logged("储存最大血量：" + std::to_string(s.from + 1)));
        p.yes();  // after a purchase the next press only shows the next offer
        EXPECT_EQ(p.maxHpOnDisk(), s.from + 1);
        EXPECT_EQ(p.goldOnDisk(), gold);
    }
    EXPECT_EQ(p.panel().tipText->text, "你已经达到最大血量上线");
    EXPECT_EQ(p.panel().xsHp->sprite, p.panel().HP[10]);
    p.yes();
    EXPECT_EQ(p.maxHpOnDisk(), 10);
    EXPECT_EQ(p.goldOnDisk(), 20000 - 6631);
}

TEST(JinxingJiuShuPanel, ShortGoldSaysSoOpensTheGoldPanelAndTakesNothing) {
    struct Case {
        int hearts;
        int gold;
        bool bought;
    };
    const Case cases[] = {{3, 554, false}, {3, 555, true}, {5, 665, false}, {5, 666, true}, {8, 1999, false}};
    for (const Case& c : cases) {
        Priest p(c.gold, [&c](Save& save) { save.save_MaxHp(c.hearts); });
        p.open();
        p.yes();
        p.hub.h.seconds(0.3);
        EXPECT_EQ(p.maxHpOnDisk(), c.bought ? c.hearts + 1 : c.hearts) << c.hearts << " " << c.gold;
        EXPECT_EQ(p.goldOnDisk(), c.bought ? 0 : c.gold) << c.hearts << " " << c.gold;
        EXPECT_EQ(p.hub.shown("kamiPanel"), !c.bought) << c.hearts << " " << c.gold;
        EXPECT_EQ(p.panel().tipText->text, c.bought ? "增加血量成功" : "你的金币不足");
    }
}

TEST(JinxingJiuShuPanel, TheCrossAndCloseHideItAndTheNextRunStartsWithTheNewMaximum) {
    Priest p(600);
    p.open();
    p.yes();
    p.tap(p.panel().chacha->object());
    EXPECT_FALSE(p.hub.shown("jinxingJiuShuPanel"));
    p.hub.h.load(kMainRunScene);
    p.hub.h.frames(3);
    EXPECT_EQ(Player::Instace->Heath, 4);
}

}  // namespace
}  // namespace ladderfall
