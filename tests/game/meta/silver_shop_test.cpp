// The silver-coin shop as a player meets it on floors 12, 23, 34 and 46: the curtain, the
// shopkeeper, the three buff cards and the buy button.
#include <gtest/gtest.h>

#include <string>

#include "../set_floor_scene.h"
#include "engine/ui/text.h"
#include "game/meta/yin_coin_manger.h"

namespace ladderfall {
namespace {

using set_floor_test::SetFloorScene;

struct ShopFloor : SetFloorScene {
    explicit ShopFloor(int floor = 12) : SetFloorScene(floor) {}
    YinCoinManger& shop() { return *YinCoinManger::instance; }
    engine::SceneObject& card(std::size_t i) { return *shop().BuffCard[i]; }
    std::string keeperSays() { return shop().takeKuang->child(0)->get<engine::Text>()->text; }
    void standOn(std::size_t i) {
        heroObject().transform().setPosition(card(i).transform().position());
        frames(3);
    }
    void stepOff() {
        parkHero();
        frames(3);
    }
    /// A tap on the buy button, where the player sees it.
    void pressBuy() {
        h().tap({960, 240});
        seconds(0.4);  // the shopkeeper's line is typed in 0.3 s
    }
    bool buyButtonShown() { return shop().BuyButton->activeSelf(); }
    /// Another shop floor of the same run, built as the ladder builds it.
    void nextShop(int floor) {
        run().Now_Level = floor;
        Ctrl_Creat::ctrl->Creat_map();
        seconds(0.6);
    }
};

TEST(SilverShop, TheShopOpensWithItsCurtainItsKeeperAndThreeCards) {
    for (int floor : {12, 23, 34, 46}) {
        SCOPED_TRACE(floor);
        ShopFloor s(floor);
        s.seconds(0.6);
        EXPECT_EQ(TeShuRoom::instance->mubu->object().child(0)->get<engine::Text>()->text, "商店");
        EXPECT_TRUE(s.shop().shangr->activeSelf());
        EXPECT_EQ(s.keeperSays(), "看看有什么想买的吗");
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_TRUE(s.card(i).activeSelf()) << i;
            EXPECT_TRUE(s.card(i).child(0)->activeSelf()) << i;  // its price
        }
        // The hero did not glide anywhere for it.
        EXPECT_FALSE(TeShuRoom::zhuanyiAnim);
        EXPECT_FALSE(s.buyButtonShown());
    }
    ShopFloor plain(13);
    EXPECT_FALSE(plain.shop().shangr->activeSelf());
}

TEST(SilverShop, ABoostIsBoughtOnlyWithEnoughCoins) {
    struct Case {
        std::size_t card;
        int coins;
        bool bought;
        int coinsAfter;
    };
    const Case cases[] = {{0, 49, false, 49},  {0, 50, true, 0},   {1, 79, false, 79},
                          {1, 200, true, 120}, {2, 99, false, 99}, {2, 100, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "card " << c.card << " with " << c.coins);
        ShopFloor s;
        s.seconds(0.6);
        s.shop().SetYinCoin(c.coins);
        const float speed = s.run().Speed;
        const int attack = s.run().Att;
        s.standOn(c.card);
        ASSERT_TRUE(s.buyButtonShown());
        s.pressBuy();
        EXPECT_EQ(s.shop().GetYinCoin(), c.coinsAfter);
        EXPECT_EQ(s.keeperSays(), c.bought ? "购买成功" : "你的银币不足");
        EXPECT_EQ(s.buyButtonShown(), !c.bought);
        EXPECT_EQ(View_manger::MaxHeather, c.bought && c.card == 0 ? 35 : 30);
        EXPECT_FLOAT_EQ(s.run().Speed, speed + (c.bought && c.card == 1 ? 1.0f : 0.0f));
        EXPECT_EQ(s.run().Att, attack + (c.bought && c.card == 2 ? 1 : 0));
        EXPECT_EQ(s.shop().Buyed[c.card], c.bought ? 1 : 0);
        EXPECT_EQ(s.highlights().shopBuys, c.bought ? 1 : 0);
        if (c.bought && c.card == 1) {
            EXPECT_TRUE(s.h().logged("增加速度"));
        }
        if (c.bought && c.card == 2) {
            EXPECT_TRUE(s.h().logged("当前的攻击力为：2"));
        }
        s.stepOff();
        EXPECT_FALSE(s.buyButtonShown());
    }
}

TEST(SilverShop, OnePurchaseClosesEveryCardAndTheNextShopOffersTheOthers) {
    ShopFloor s;
    s.seconds(0.6);
    s.shop().SetYinCoin(300);
    s.standOn(1);
    s.pressBuy();
    EXPECT_FALSE(s.card(0).child(0)->activeSelf());  // the prices go at once
    // 0.6 s turning, 0.6 s to the middle, 0.5 s fading, 0.3 s home.
    s.seconds(2.2);
    const engine::Vec3 homes[] = {{-8.184f, 3.18f, 0}, {-4.334f, 3.18f, 0}, {-0.384f, 3.18f, 0}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_FALSE(s.card(i).activeSelf()) << i;
        const engine::Vec3 at = s.card(i).transform().localPosition();
        EXPECT_NEAR(at.x, homes[i].x, 1e-3f) << i;
        EXPECT_NEAR(at.y, homes[i].y, 1e-3f) << i;
    }
    // Nothing more on this floor: standing where a card was offers nothing.
    s.standOn(0);
    EXPECT_FALSE(s.buyButtonShown());

    s.nextShop(23);
    EXPECT_TRUE(s.card(0).activeSelf());
    EXPECT_FALSE(s.card(1).activeSelf());  // the speed was bought this run
    EXPECT_TRUE(s.card(2).activeSelf());
    s.standOn(2);
    s.pressBuy();
    EXPECT_EQ(s.shop().GetYinCoin(), 120);
    EXPECT_EQ(s.highlights().shopBuys, 2);
    s.seconds(2.2);
    s.nextShop(34);
    EXPECT_TRUE(s.card(0).activeSelf());
    EXPECT_FALSE(s.card(1).activeSelf());
    EXPECT_FALSE(s.card(2).activeSelf());
    s.standOn(0);
    s.pressBuy();
    EXPECT_EQ(View_manger::MaxHeather, 35);

    // The boosts last the run: the next run starts with the cap and everything on offer again.
    requestDirectRunStart({46, std::nullopt});
    s.e().loadSceneNow(kMainRunScene);
    s.seconds(0.6);
    EXPECT_EQ(View_manger::MaxHeather, 30);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_TRUE(s.card(i).activeSelf()) << i;
}

}  // namespace
}  // namespace ladderfall
