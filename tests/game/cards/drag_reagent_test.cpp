// The mystery potion: the bottle turns, and only then is its outcome drawn and applied.

#include <gtest/gtest.h>

#include "engine/services/random.h"
#include "game/cards/card_effects.h"
#include "game/hub/do_rote.h"
#include "tests/game/player/hero_scene.h"

namespace ladderfall::test {
namespace {

// One row of the outcome table: draw is queued as the random result and the rest is what must
// follow. Draws 0 and 1 heal two points, 2 and 3 raise the speed, and 4 costs one point unless a
// shield charge takes the blow, as with two charges in the last row.
struct PotionCase {
    std::string label;
    int draw;
    int shieldCharges;
    std::string text;
    int healthChange;
    bool faster;
};

class ReagentTest : public HeroScene, public ::testing::WithParamInterface<PotionCase> {
protected:
    // Must stay declared before rote: members are built in declaration order, and makeBanner hangs
    // its children and component on this object.
    engine::SceneObject& banner = e.create("Card_Buff_UI");
    Do_Rote& rote = makeBanner();

    Do_Rote& makeBanner() {
        Do_Rote& r = banner.add<Do_Rote>();
        r.Back_Image_Obj = &e.create("Back", &banner).add<engine::Image>();
        r.Image_Obj = &e.create("Bottle", &banner).add<engine::Image>();
        r.Text_Obj = &e.create("Text", &banner).add<engine::Text>();
        banner.setActive(false);
        return r;
    }
};

TEST_P(ReagentTest, DrawsWhenTheBottleHasTurned) {
    const PotionCase& c = GetParam();
    player.Heath = 10;
    player.Dont_Injure_num = c.shieldCharges;
    e.random().queueInt(c.draw);

    banner.setActive(true);
    rote.Do_Am();
    // At 0.3 seconds the queued number must still be there, which shows that the draw itself
    // waits, not just its effect. By 0.7 seconds it has been taken and applied.
    h.seconds(0.3);
    EXPECT_EQ(player.Heath, 10) << "nothing is drawn before the bottle has turned";
    EXPECT_EQ(e.random().queuedInts(), 1u);

    h.seconds(0.4);
    EXPECT_EQ(e.random().queuedInts(), 0u);
    EXPECT_EQ(rote.Text_Obj->text, c.text);
    EXPECT_EQ(player.Heath, 10 + c.healthChange);
    EXPECT_EQ(manager.Speed == 5.5f, c.faster);
    EXPECT_NEAR(rote.Image_Obj->object().transform().localEulerAngles().z, -180, 0.01);

    h.seconds(3.5);  // a second's look, a two-second fade, and the banner goes
    EXPECT_FALSE(banner.activeSelf());
    EXPECT_NEAR(rote.Text_Obj->color.a, 0, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, ReagentTest,
                         ::testing::Values(PotionCase{"healLow", 0, 0, "恢复2点生命", 2, false},
                                           PotionCase{"healHigh", 1, 0, "恢复2点生命", 2, false},
                                           PotionCase{"speedLow", 2, 0, "移动速度增加", 0, true},
                                           PotionCase{"speedHigh", 3, 0, "移动速度增加", 0, true},
                                           PotionCase{"hurt", 4, 0, "受到1点伤害", -1, false},
                                           PotionCase{"hurtIntoTheShield", 4, 2, "受到1点伤害", 0, false}),
                         caseLabel<PotionCase>);

TEST_F(ReagentTest, TheCardShowsTheBanner) {
    // The banner starts hidden, so finding it active can only come from the card's effect.
    view.Card_Buff_UI = &banner;
    Card_Effect(e, Card_Ctrl::BuWen_Shiji);
    EXPECT_TRUE(banner.activeSelf());
}

TEST_F(ReagentTest, ASecondPotionTakesTheBannerOverAndTurnsTheBottleAgain) {
    banner.setActive(true);
    player.Heath = 10;
    // Each potion takes one draw, and both are healing ones, so the health goes from 10 to 12 and
    // then to 14. Had the second call been dropped, it would stop at 12.
    e.random().queueInt(0);
    e.random().queueInt(0);
    rote.Do_Am();
    h.seconds(1.2);  // the first potion's banner is on its way out
    rote.Do_Am();
    h.seconds(1.0);
    EXPECT_EQ(player.Heath, 14);
    EXPECT_TRUE(banner.activeSelf()) << "the first potion's fade must not hide the second";
    h.seconds(3.5);
    EXPECT_FALSE(banner.activeSelf());
}

}  // namespace
}  // namespace ladderfall::test
