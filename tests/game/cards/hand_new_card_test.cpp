/*
 * Follows a card from the moment it is announced until it is held, thrown away or lost, and checks
 * what a hand starts with. A drop makes a popup and an entry in New_Cardslist; with room the popup
 * flies into the hand, with four cards held it grows into a choice between replacing a card and
 * discarding the new one. Held cards and pending popups are counted together against four places.
 * The start-card tests set up the save and the run mode before the hand's first frame, since that
 * is when it deals.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/run/game_manger.h"
#include "tests/game/cards/hand_scene.h"

namespace ladderfall::hand_test {
namespace {

using K = Card_Ctrl;

// Adds a source for drops to the hand scene. The base is complete before this part is built, so
// the enemy appears only after the hand's first frame.
struct Drop : HandScene {
    using HandScene::HandScene;
    SceneObject& enemy = e.create("Enemy");
    void drop(K kind) { hand.Add_New_Card(enemy, kind); }
    // Reads the pending list, which can keep an entry after its popup is gone; popups() counts the
    // live objects instead. An index past the end throws.
    Go_CardPack& popup(std::size_t i) const { return *hand.New_Cardslist.at(i)->get<Go_CardPack>(); }
    /// Four cards held, a fifth dropped and grown into the overflow choice.
    void openOverflow(K kind) {
        deal({K::Att_Card, K::Flame, K::cold, K::Speedup});
        drop(kind);
        // The popup is still growing at 0.3 s; 1.2 s is enough for the choice to open.
        seconds(1.2);
    }
};

TEST(NewCard, APopupFliesIntoTheHand) {
    Drop s;
    s.deal({K::Att_Card});
    s.drop(K::Iron_Axe);
    EXPECT_TRUE(s.harness.logged("新卡片list的数量 0"));
    EXPECT_TRUE(s.harness.logged("卡片的数量1"));
    ASSERT_EQ(s.hand.New_Cardslist.size(), 1u);
    EXPECT_EQ(s.hand.beyond_card, K::Iron_Axe);
    EXPECT_FALSE(s.toggle.activeSelf()) << "the toggle hides while the card flies";
    s.seconds(1.2);
    ASSERT_EQ(s.hand.Cards.size(), 2u);
    EXPECT_EQ(s.card(1).card_Catrl, K::Iron_Axe);
    EXPECT_TRUE(s.hand.New_Cardslist.empty());
    EXPECT_EQ(s.popups(), 0u);
    EXPECT_TRUE(s.toggle.activeSelf());
}

TEST(NewCard, PendingPopupsAndHeldCardsShareTheFourPlaces) {
    struct Case {
        const char* label;
        std::vector<K> held;
        int dropsAtOnce;
        std::size_t pending;  // popups in flight after the drops
    };
    // A drop is accepted while held plus pending is below four: with three held, the first drop
    // makes 3 + 1 = 4 and the second is lost. The exception is four held with nothing pending,
    // where one drop is let through to open the choice.
    const Case cases[] = {
        {"empty hand: four fly at once", {}, 4, 4},
        {"empty hand: a fifth is lost", {}, 5, 4},
        {"two held and one in flight: another fits", {K::Att_Card, K::Flame}, 2, 2},
        {"three held and one in flight: a further drop is lost", {K::Att_Card, K::Flame, K::cold}, 2, 1},
        {"four held: one opens the choice, a second is lost", {K::Att_Card, K::Flame, K::cold, K::Bow}, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Drop s;
        for (K k : c.held) s.hand.Add_Card(k, false);
        s.seconds(1);
        for (int i = 0; i < c.dropsAtOnce; ++i) s.drop(K::Protect);
        EXPECT_EQ(s.hand.New_Cardslist.size(), c.pending);
        EXPECT_EQ(s.popups(), c.pending);
        s.seconds(1.5);
        // Only an upper bound, because in the last case the popup waits for a choice and never
        // joins the hand by itself.
        EXPECT_LE(s.hand.Cards.size(), 4u);
    }
}

TEST(NewCard, FourCardsHeldAndNothingPendingOpensTheOverflowChoiceOnceThePopupHasGrown) {
    Drop s;
    s.deal({K::Att_Card, K::Flame, K::cold, K::Speedup});
    s.drop(K::Die_all);
    s.seconds(0.3);
    EXPECT_FALSE(s.hand.Beyond) << "not before the popup has grown";
    s.seconds(0.9);
    EXPECT_TRUE(s.hand.Beyond);
    EXPECT_EQ(s.hand.Bey_Card.get(), s.hand.New_Cardslist[0].get());
    EXPECT_TRUE(s.hand.Now_Roll_Out) << "the hand rolls out to pick a card";
    EXPECT_FLOAT_EQ(s.clocks.worldScale(), 0.035f);
    const engine::Vec3 at = s.hand.Bey_Card->transform().localPosition();
    EXPECT_FLOAT_EQ(at.x, -150);
    EXPECT_FLOAT_EQ(at.y, 100);
    EXPECT_EQ(s.hand.Cards.size(), 4u);
}

TEST(NewCard, ReplacingAHeldCardWithTheWaitingOne) {
    Drop s;
    s.openOverflow(K::Die_all);
    ASSERT_TRUE(s.hand.Beyond);
    // What the drag handler does when a held card is let go during the choice.
    SceneObject* dragged = s.hand.Cards[1].get();
    // The order matters: the old card leaves before beyond_card comes in, so the hand goes from
    // four to three and back to four and never holds five. Removing with true keeps the others out
    // in the fan while the place is filled.
    s.hand.Hide_Bey_Game();
    s.hand.Card_Des(nullptr, 1, *dragged, true);
    s.hand.Add_Card_Re(s.hand.beyond_card, 0);
    s.hand.Bey_Card_Do();
    ASSERT_EQ(s.hand.Cards.size(), 4u);
    s.seconds(1.2);
    EXPECT_FALSE(s.hand.Beyond);
    // The gap at index 1 closes to the left and the new card goes last, so cold moves from index 2
    // to 1 and Die_all gets index 3. The positions and angles are those of the ordinary four-card
    // fan.
    const std::vector<K> kinds = {K::Att_Card, K::cold, K::Speedup, K::Die_all};
    const std::vector<float> xs = {-509, -358, -162, -6};
    const std::vector<float> angles = {33, 10, -10, -33};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(s.card(i).card_Catrl, kinds[i]);
        EXPECT_EQ(s.card(i).Card_index, static_cast<int>(i));
        EXPECT_FLOAT_EQ(s.localPos(i).x, xs[i]);
        EXPECT_FLOAT_EQ(s.angle(i), angles[i]);
        EXPECT_TRUE(s.dragOn(i));
    }
    EXPECT_FLOAT_EQ(s.card(3).Limit_Pos, -400);
    EXPECT_FLOAT_EQ(s.hand.Cards[3]->transform().localScale().x, 2.73f);
    EXPECT_EQ(s.popups(), 0u);
    EXPECT_TRUE(s.hand.Now_Roll_Out) << "the hand stays out until the player rolls it in";
    EXPECT_TRUE(s.hand.Cando_Button);

    // The popup counted as pending until the next announced card clears it.
    EXPECT_EQ(s.hand.New_Cardslist.size(), 1u);
    // The list has size 1 before and after this drop, so its size alone proves little. The changed
    // beyond_card shows that the finished entry was cleared and the new card accepted.
    s.drop(K::Att_Super);
    EXPECT_TRUE(s.harness.logged("新卡片list的数量 1"));
    EXPECT_EQ(s.hand.New_Cardslist.size(), 1u);
    EXPECT_EQ(s.hand.beyond_card, K::Att_Super) << "four held and nothing pending: a new choice";
}

TEST(NewCard, ThrowingTheWaitingCardAway) {
    Drop s;
    s.openOverflow(K::Die_all);
    ASSERT_TRUE(s.hand.Beyond);
    s.popup(0).Delet_Button->press();
    EXPECT_FALSE(s.hand.Beyond);
    // The reference is cleared with the press, although the popup object goes on fading.
    EXPECT_FALSE(s.hand.Bey_Card);
    s.seconds(0.5);
    EXPECT_EQ(s.popups(), 1u) << "the popup fades for a second";
    s.seconds(0.6);
    EXPECT_EQ(s.popups(), 0u);
    ASSERT_EQ(s.hand.Cards.size(), 4u);
    EXPECT_EQ(s.card(3).card_Catrl, K::Speedup) << "the hand is untouched";
    EXPECT_TRUE(s.hand.Now_Roll_Out);
    // Still counted until the next drop; that drop then finds four held and nothing pending.
    EXPECT_EQ(s.hand.New_Cardslist.size(), 1u);
    s.drop(K::Bow);
    // One entry again, but a different one: the discarded popup was already destroyed, so the live
    // popup counted next must be the new card's.
    EXPECT_EQ(s.hand.New_Cardslist.size(), 1u);
    EXPECT_EQ(s.popups(), 1u);
}

TEST(NewCard, SupplyAnnouncesOneCardPerFreePlace) {
    const struct {
        std::vector<K> held;
        std::size_t announced;
    } cases[] = {{{}, 4}, {{K::Att_Card}, 3}, {{K::Att_Card, K::Flame}, 2}, {{K::Att_Card, K::Flame, K::cold, K::Bow}, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.held.size());
        Drop s;
        // With a single kind in the collection, each draw can only give Gold_Sword. The true marks
        // it as sealed.
        s.mess.card_type_list = std::vector<Cards_Type>{{K::Gold_Sword, true}};
        for (K k : c.held) s.hand.Add_Card(k, false);
        s.seconds(1);
        // Supply fills up to four places, so one held card leaves 4 - 1 = 3 announcements and a
        // full hand gets none.
        s.hand.Supple_Cards();
        s.seconds(0.9);
        EXPECT_TRUE(s.hand.New_Cardslist.empty()) << "a second passes first";
        s.seconds(0.2);
        EXPECT_EQ(s.hand.New_Cardslist.size(), c.announced);
        for (std::size_t i = 0; i < s.hand.New_Cardslist.size(); ++i)
            EXPECT_EQ(s.popup(i).card_Ctrl, K::Gold_Sword) << "sealed cards are drawn too";
    }
}

TEST(StartCards, DealtInOrderSkippingEmptySlots) {
    // Noon stands for the empty slot, so three stored entries deal two cards.
    const auto withStartCards = [](HandScene& s) {
        s.save.Save_Data_Init_card({K::Att_Card, K::Noon, K::Flame});
    };
    HandScene s(withStartCards);
    ASSERT_EQ(s.hand.Cards.size(), 2u);
    EXPECT_EQ(s.card(0).card_Catrl, K::Att_Card);
    EXPECT_EQ(s.card(1).card_Catrl, K::Flame);

    HandScene trial([&](HandScene& scene) {
        withStartCards(scene);
        scene.e.create("Game").add<Game_Manger>().Is_Model1 = true;
    });
    EXPECT_TRUE(trial.hand.Cards.empty()) << "the time trial starts with no cards";

    // Is_DiXiaShi outweighs Is_Model1 here: with both set, the start cards are dealt after all.
    HandScene cellar([&](HandScene& scene) {
        withStartCards(scene);
        Game_Manger& gm = scene.e.create("Game").add<Game_Manger>();
        gm.Is_Model1 = true;
        gm.Is_DiXiaShi = true;
    });
    EXPECT_EQ(cellar.hand.Cards.size(), 2u);

    HandScene hub([&](HandScene& scene) {
        withStartCards(scene);
        scene.hand.IsMainCtiy = true;
    });
    EXPECT_TRUE(hub.hand.Cards.empty());
    EXPECT_EQ(hub.hand.Card_type_list.size(), 27u) << "the hub still has the catalogue";
}

TEST(StartCards, AParkedRunIsResumedInsteadAndThenDeleted) {
    HandScene s([](HandScene& scene) {
        scene.save.Save_Data_Init_card({K::Att_Card, K::Att_Card, K::Att_Card});
        // Of these values, 14 comes back as Now_Level, 22 as Emeny_num, 5 as Card_num and 2 as
        // Weapon_type. The Noon slot is skipped, which leaves two cards; the three start cards
        // stored above would have given three.
        scene.save.Save_Now_Level({7, 14, 22, 5, 2, {K::Bow, K::Noon, K::Protect}});
        scene.e.create("Game").add<Game_Manger>();
        scene.mess.isLoad = true;
    });
    EXPECT_TRUE(s.harness.logged("载入存档了"));
    ASSERT_EQ(s.hand.Cards.size(), 2u);
    EXPECT_EQ(s.card(0).card_Catrl, K::Bow);
    EXPECT_EQ(s.card(1).card_Catrl, K::Protect);
    EXPECT_EQ(Game_Manger::game_Manger->Now_Level, 14);
    EXPECT_EQ(Game_Manger::game_Manger->Att, 3) << "weapon 2 is the axe";
    EXPECT_EQ(s.total.Emeny_num, 22);
    EXPECT_EQ(s.total.Card_num, 5);
    EXPECT_EQ(s.total.Weapon_type, 2);
    // Resuming uses up both the stored run and the isLoad flag, so the same run cannot be loaded a
    // second time.
    EXPECT_FALSE(s.save.load_Data_Now_Level().has_value());
    EXPECT_FALSE(s.mess.isLoad);
}

}  // namespace
}  // namespace ladderfall::hand_test
