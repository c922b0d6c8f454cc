/*
 * Checks where the hand puts its cards and what it does to the rest of the run while it moves.
 * Cards are added, left to settle rolled in, then fanned out, rolled back or removed, and the
 * tests read poses, drag handlers, clocks and camera at chosen moments. Those moments are the
 * point: some state changes with the call, some only once the movement has ended. HandScene
 * supplies a fresh engine, so no state passes from one case to the next.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/input.h"
#include "tests/game/cards/hand_scene.h"

namespace ladderfall::hand_test {
namespace {

using K = Card_Ctrl;

// The expected rest pose of one fanned card. The limit is compared with the card's Limit_Pos, not
// with its transform.
struct Pose {
    float x, y, angle, limit;
};

TEST(Hand, TheFanForOneToFourCards) {
    // Row n - 1 holds the fan for n cards, left to right, so the two-card hand is read from the
    // second row.
    const std::vector<std::vector<Pose>> fans = {
        {{-301, -396, 0, -400}},
        {{-426, -378, 10, -400}, {-252, -385, -10, -400}},
        {{-406, -384, 33, -400}, {-258, -336, 10, -345}, {-101, -373, -10, -400}},
        {{-509, -395, 33, -400}, {-358, -336, 10, -340}, {-162, -330, -10, -332}, {-6, -396, -33, -400}},
    };
    for (std::size_t n = 1; n <= fans.size(); ++n) {
        SCOPED_TRACE(n);
        HandScene s;
        for (std::size_t i = 0; i < n; ++i) s.hand.Add_Card(K::Att_Card, false);
        s.seconds(1);
        s.hand.Card_Roll_Out(static_cast<int>(n));
        EXPECT_FALSE(s.hand.Cando_Button) << "the button rests while the cards move";
        // The fan must still be moving at 0.5 s and have settled by 0.7 s.
        s.seconds(0.5);
        EXPECT_FALSE(s.dragOn(0)) << "no drag before the fan has settled";
        s.seconds(0.2);
        for (std::size_t i = 0; i < n; ++i) {
            const Pose& want = fans[n - 1][i];
            EXPECT_FLOAT_EQ(s.localPos(i).x, want.x);
            EXPECT_FLOAT_EQ(s.localPos(i).y, want.y);
            EXPECT_FLOAT_EQ(s.angle(i), want.angle);
            EXPECT_FLOAT_EQ(s.card(i).Pos.x, want.x) << "the rest pose is kept for the way back";
            EXPECT_FLOAT_EQ(s.card(i).Angle, want.angle);
            EXPECT_FLOAT_EQ(s.card(i).Limit_Pos, want.limit);
            EXPECT_EQ(s.card(i).Card_index, static_cast<int>(i));
            EXPECT_TRUE(s.dragOn(i));
            EXPECT_TRUE(s.hand.Cards[i]->child(1)->activeSelf()) << "the drag glow shows";
        }
        EXPECT_TRUE(s.hand.Cando_Button);
        EXPECT_TRUE(s.hand.Now_Roll_Out);
    }
}

TEST(Hand, RollingOutSlowsTheClocksAndPullsTheCameraBackUntilRolledIn) {
    HandScene s;
    s.deal({K::Att_Card, K::Flame, K::cold});
    s.hand.Card_Roll_Out(3);
    s.seconds(1);
    EXPECT_FLOAT_EQ(s.clocks.worldScale(), 0.035f);
    EXPECT_FLOAT_EQ(s.clocks.heroScale(), 0.035f);
    EXPECT_FLOAT_EQ(s.camera.orthographicSize, 7.5f);
    EXPECT_FLOAT_EQ(s.camera.transform().localPosition().y, -1.23f);
    EXPECT_FLOAT_EQ(s.glow.color.a, 0.5f);

    // Rolling in has two stages: dragging is off with the call, while Now_Roll_Out, the clocks and
    // the camera change back only when the cards have finished, between 0.5 s and 0.7 s. The
    // movement meets that time although both clocks still run at 0.035.
    s.hand.Card_GO_Back(3);
    EXPECT_FALSE(s.dragOn(0)) << "dragging stops as soon as the hand moves in";
    s.seconds(0.5);
    EXPECT_TRUE(s.hand.Now_Roll_Out) << "still rolled out until the last turn ends";
    EXPECT_FLOAT_EQ(s.clocks.worldScale(), 0.035f);
    s.seconds(0.2);
    EXPECT_FALSE(s.hand.Now_Roll_Out);
    EXPECT_TRUE(s.hand.Cando_Button);
    EXPECT_FLOAT_EQ(s.clocks.worldScale(), 1);
    EXPECT_FLOAT_EQ(s.clocks.heroScale(), 1);
    EXPECT_FLOAT_EQ(s.camera.orthographicSize, 6);
    EXPECT_FLOAT_EQ(s.camera.transform().localPosition().y, 0);
    EXPECT_FLOAT_EQ(s.glow.color.a, 0);
}

TEST(Hand, TheRolledInLayout) {
    // Indexed by n - 1 like the fan table. The angles are the same for both variants; only the
    // final x differs, 800 when animated and 758 when quick.
    const std::vector<std::vector<float>> angles = {{90}, {100, 90}, {100, 80, 90}, {100, 90, 80, 90}};
    for (bool animated : {true, false}) {
        for (std::size_t n = 1; n <= angles.size(); ++n) {
            SCOPED_TRACE(testing::Message() << n << " cards, animated " << animated);
            HandScene s;
            // The second argument asks for the quick variant, hence the negation.
            for (std::size_t i = 0; i < n; ++i) s.hand.Add_Card(K::Speedup, !animated);
            if (!animated) {
                // The quick variant puts the cards in place at once and only turns them.
                for (std::size_t i = 0; i < n; ++i) EXPECT_FLOAT_EQ(s.localPos(i).x, 758);
            }
            s.seconds(0.7);
            for (std::size_t i = 0; i < n; ++i) {
                EXPECT_FLOAT_EQ(s.localPos(i).x, animated ? 800 : 758);
                EXPECT_FLOAT_EQ(s.localPos(i).y, 100);
                EXPECT_FLOAT_EQ(s.angle(i), angles[n - 1][i]);
                EXPECT_FLOAT_EQ(s.hand.Cards[i]->transform().localScale().x, 2.73f);
                EXPECT_FLOAT_EQ(s.hand.Cards[i]->transform().localScale().y, 3.66f);
            }
        }
    }
}

TEST(Hand, UsingTheLastCardRollsTheEmptyHandInAndRestoresTheClocksHalfASecondLater) {
    HandScene s;
    s.deal({K::Att_Card});
    s.hand.Card_Roll_Out(1);
    s.seconds(1);
    // Taken before the removal, because Card_Des empties Cards at once while the object itself
    // lives on to fade.
    SceneObject* last = s.hand.Cards[0].get();
    s.hand.Card_Des(nullptr, 0, *last, false);
    EXPECT_TRUE(s.hand.Cards.empty()) << "the card leaves the hand at once";
    EXPECT_EQ(s.total.Card_num, 1);
    EXPECT_TRUE(s.harness.logged("执行消灭卡了"));
    EXPECT_FALSE(s.hand.Now_Roll_Out);
    EXPECT_TRUE(s.hand.Cando_Button);
    // Two deadlines are bracketed here: at 0.4 s the clocks are still slow and the card exists, at
    // 0.8 s the clocks run at 1 and the card is gone.
    s.seconds(0.4);
    EXPECT_FLOAT_EQ(s.clocks.worldScale(), 0.035f);
    EXPECT_NE(s.e.find("Card"), nullptr) << "the card object fades out for 0.7 s";
    s.seconds(0.4);
    EXPECT_FLOAT_EQ(s.clocks.worldScale(), 1);
    EXPECT_FLOAT_EQ(s.clocks.heroScale(), 1);
    EXPECT_EQ(s.e.find("Card"), nullptr);
}

TEST(Hand, RemovingACardClosesTheGapAndRenumbersAtOnce) {
    HandScene s;
    s.deal({K::Att_Card, K::Flame, K::cold});
    s.hand.Card_Roll_Out(3);
    s.seconds(1);
    SceneObject* middle = s.hand.Cards[1].get();
    s.hand.Card_Des(nullptr, 1, *middle, false);
    ASSERT_EQ(s.hand.Cards.size(), 2u);
    EXPECT_EQ(s.card(0).card_Catrl, K::Att_Card);
    EXPECT_EQ(s.card(1).card_Catrl, K::cold);
    EXPECT_EQ(s.card(1).Card_index, 1);
    // A second card may go while the first one still fades; a stale number takes out the right card.
    SceneObject* cold = s.hand.Cards[1].get();
    // Index 7 lies outside the two-card hand, so the card must be found by the object passed in.
    // The final true marks a removal that makes room: the remaining card stays at -426, the first
    // place of the two-card fan, instead of moving to -301, the place of a lone card.
    s.hand.Card_Des(nullptr, 7, *cold, true);
    ASSERT_EQ(s.hand.Cards.size(), 1u);
    EXPECT_EQ(s.card(0).card_Catrl, K::Att_Card);
    s.seconds(1);
    EXPECT_FLOAT_EQ(s.localPos(0).x, -426) << "a removal that makes room keeps the others where they are";
    EXPECT_EQ(s.total.Card_num, 2);
}

TEST(Hand, TheToggleButtonSwitchesAndRestsWhileTheHandMoves) {
    HandScene s;
    s.deal({K::Att_Card, K::Flame});
    // Now_Roll_Out turns true with the press, but when rolling in it turns false only at the end.
    s.hand.Card_rool_out->press();
    EXPECT_TRUE(s.hand.Now_Roll_Out);
    s.hand.Card_rool_out->press();  // ignored: the cards are still moving
    s.seconds(1);
    EXPECT_TRUE(s.hand.Now_Roll_Out);
    EXPECT_FLOAT_EQ(s.localPos(0).x, -426);
    s.hand.Card_rool_out->press();
    s.seconds(1);
    EXPECT_FALSE(s.hand.Now_Roll_Out);
    EXPECT_FLOAT_EQ(s.localPos(0).x, 800);
}

TEST(Hand, DevilCountersInTheHand) {
    HandScene s;
    s.deal({K::devil, K::Devil_Diyu, K::devil});
    EXPECT_TRUE(s.hand.Cards_Now_Have_Devil());
    EXPECT_TRUE(s.harness.logged("恶魔卡"));
    // Devil_FS holds through hits 1 to 4 and drops on the fifth; the sixth shows that it stays
    // off.
    for (int hit = 1; hit <= 6; ++hit) {
        s.hand.Cards_Reduce_Devil();
        EXPECT_EQ(s.card(0).Devil_FS, hit < 5) << "hit " << hit;
        EXPECT_EQ(s.card(2).Devil_FS, hit < 5) << "both curses count the same hit";
    }
    EXPECT_EQ(s.card(1).devil_num, 5) << "the whisper takes no part in the curse's count";
    // Two calls leave Devil_Diyu at 3 and the devil card at 1, so the buff reaches only the
    // former.
    s.hand.Cards_Devile_Add_bnuff();
    s.hand.Cards_Devile_Add_bnuff();
    EXPECT_EQ(s.card(1).devil_buff, 3);
    EXPECT_EQ(s.card(0).devil_buff, 1);

    // Devil_Att does not make the hand count as having a devil, in spite of its name.
    HandScene plain;
    plain.deal({K::Att_Card, K::Devil_Att});
    EXPECT_FALSE(plain.hand.Cards_Now_Have_Devil());
}

}  // namespace
}  // namespace ladderfall::hand_test
