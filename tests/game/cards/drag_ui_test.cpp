// Playing cards by dragging them: the bin, the teleport window, the cancel line, the
// unripe curse, the targeted cards and the cards that take effect anywhere.

#include "game/cards/drag_ui.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/cards/card.h"
#include "game/cards/card_manger.h"
#include "game/player/icon_find.h"
#include "game/run/scane_mess.h"
#include "tests/game/player/hero_scene.h"

namespace ladderfall::test {
namespace {

using engine::Vec2;

class DragTest : public HeroScene {
protected:
    // Must come before hand, because makeHand parents the hand to this canvas while the members
    // are being built.
    engine::SceneObject& canvas = makeCanvas();
    Card_Manger& hand = makeHand();

    // Both flags are static and outlive a test. They are cleared before and after each one, so a
    // test that sets them can't make the next one refuse its cards.
    void SetUp() override {
        HeroScene::SetUp();
        DragUI::NoDrag = false;
        Card::isTeaking = false;
    }
    void TearDown() override {
        DragUI::NoDrag = false;
        Card::isTeaking = false;
    }

    /// A card resting in the fan at a canvas point, last in the hand.
    DragUI& holdCard(Card_Ctrl kind, Vec2 at = {-300, -396}) {
        engine::SceneObject& o = e.create("Card", &hand.object());
        engine::RectTransform::of(o).size = {60, 80};
        o.transform().setLocalPosition({at.x, at.y, 0});
        o.transform().setLocalScale({2.73f, 3.66f, 1});
        Card& card = o.add<Card>();
        card.card_Catrl = kind;
        // Pos is the resting place the card goes back to after a refused or cancelled drag. It
        // matches the local position set above, so the card already lies at home when a test picks
        // it up.
        card.Pos = {at.x, at.y, 0};
        // The cancel line sits at -400, four points below the default resting height of -396, so
        // an ordinary press on the centre doesn't touch it.
        card.Limit_Pos = -400;
        DragUI& drag = o.add<DragUI>();
        hand.Cards.emplace_back(&o);
        // The index is refreshed after the card has joined the list, and one frame passes before a
        // test uses the card.
        hand.Card_Updata_Index();
        h.frames(1);
        return drag;
    }

    /// A press on the card's centre, as the event system reports it.
    engine::PointerEventData pressOn(const DragUI& drag) {
        engine::PointerEventData event;
        event.canvasPoint = drag.rt->canvasPosition();
        // The screen position is derived from the canvas point, so all three fields of the event
        // describe the same spot.
        event.pressPosition = engine::Canvas::canvasToScreen(e, event.canvasPoint);
        event.position = event.pressPosition;
        return event;
    }

    /// Grabs the card at its centre, moves it to a screen point (reference pixels) and lets go.
    void release(DragUI& drag, Vec2 reference) {
        engine::PointerEventData event = pressOn(drag);
        drag.onBeginDrag(event);
        // Only canvasPoint is moved. The position and pressPosition fields keep the place of the
        // press, so the drop point reaches the handlers through the canvas point alone.
        event.canvasPoint = engine::Canvas::referenceToCanvas(reference);
        drag.onDrag(event);
        drag.onEndDrag(event);
    }

    /// A screen point in reference pixels over a world point.
    Vec2 over(engine::Vec3 world) { return engine::Canvas::canvasToReference(engine::Canvas::worldToCanvas(e, world)); }

    bool held(const DragUI& drag) const {
        // Compares object addresses, not kinds, so two cards of the same kind in one hand are told
        // apart.
        for (const auto& c : hand.Cards)
            if (c.get() == &drag.object()) return true;
        return false;
    }

private:
    engine::SceneObject& makeCanvas() {
        engine::SceneObject& o = e.create("Canvas");
        o.add<engine::Canvas>();
        return o;
    }
    Card_Manger& makeHand() {
        engine::SceneObject& o = e.create("Hand", &canvas);
        return o.add<Card_Manger>();
    }
};

TEST_F(DragTest, TheBinTakesCardsLeftOfThreeHundredAndBelowSixHundred) {
    struct Case {
        Vec2 at;
        bool discarded;
    };
    // Both limits are exclusive: 299 by 599 is in the bin, while an x of 300 or a y of 600 alone
    // is enough to be outside.
    for (const Case c : {Case{{299, 599}, true}, Case{{300, 599}, false}, Case{{299, 600}, false}}) {
        EXPECT_EQ(DragUI::inBin(c.at), c.discarded) << c.at.x << ", " << c.at.y;
    }

    // Released in the bin, a heal card is spent without healing.
    player.Heath = 2;
    DragUI& binned = holdCard(Card_Ctrl::Add_Heath_Card);
    release(binned, {299, 599});
    h.seconds(0.5);
    EXPECT_FALSE(held(binned));
    EXPECT_EQ(player.Heath, 2);
    // A binned card counts towards Card_num just as a played one does, which is why the total
    // reaches 2 further down although only one card healed.
    EXPECT_EQ(total.Card_num, 1);

    // One pixel to the right it is played.
    DragUI& played = holdCard(Card_Ctrl::Add_Heath_Card);
    release(played, {300, 599});
    h.seconds(0.5);
    EXPECT_FALSE(held(played));
    EXPECT_EQ(player.Heath, 3);
    EXPECT_EQ(total.Card_num, 2);
}

TEST_F(DragTest, TheTeleportWindowEndsAtFourPointThree) {
    struct Case {
        engine::Vec3 world;
        bool inside;
    };
    // The edges belong to the window: x runs from -6.2 to 4.3, and y is accepted at -2.5 and at
    // 1.8. A hundredth beyond 4.3, -6.2 or 1.8 is refused.
    for (const Case c : {Case{{4.3f, 0}, true}, Case{{4.31f, 0}, false}, Case{{-6.2f, -2.5f}, true},
                         Case{{-6.21f, 0}, false}, Case{{0, 1.8f}, true}, Case{{0, 1.81f}, false}}) {
        EXPECT_EQ(DragUI::inTeleportWindow(c.world), c.inside) << c.world.x << ", " << c.world.y;
    }

    hero.transform().setPosition({0, 0});
    DragUI& outside = holdCard(Card_Ctrl::ChuanSong);
    // The point lies 0.3 past the right edge, so the card must return and the hero must stay at 0.
    release(outside, over({4.6f, 0}));
    h.seconds(0.5);
    EXPECT_TRUE(held(outside));  // back to the hand, unused
    EXPECT_FLOAT_EQ(hero.transform().position().x, 0);

    DragUI& inside = holdCard(Card_Ctrl::ChuanSong);
    release(inside, over({3, 1}));
    h.seconds(0.5);
    EXPECT_FALSE(held(inside));
    // The target travels from world to canvas to reference pixels and back again, so the landing
    // place is compared with a small tolerance.
    EXPECT_NEAR(hero.transform().position().x, 3, 0.02);
    EXPECT_NEAR(hero.transform().position().y, 1, 0.02);
    EXPECT_FLOAT_EQ(hero.transform().position().z, 0);
}

TEST_F(DragTest, PullingACardDownToItsCancelLineCancelsTheWholeDrag) {
    player.Heath = 2;
    DragUI& drag = holdCard(Card_Ctrl::Add_Heath_Card);
    engine::PointerEventData event = pressOn(drag);
    drag.onBeginDrag(event);
    event.canvasPoint = {-300, -401};  // one point below the line
    drag.onDrag(event);
    // Crossing the line sets both flags at once, while the card is still being dragged. They last
    // until the drag has ended and are checked as cleared below.
    EXPECT_TRUE(drag.Dont_move);
    EXPECT_TRUE(drag.Dont_Die);
    event.canvasPoint = {400, 100};  // the rest of the drag is ignored
    drag.onDrag(event);
    // The card stays where the cancelling move left it, at -401, and doesn't follow the later
    // point at 100.
    EXPECT_NEAR(drag.rt->canvasPosition().y, -401, 0.5);
    drag.onEndDrag(event);
    h.seconds(1);
    EXPECT_TRUE(held(drag));
    EXPECT_EQ(player.Heath, 2);
    EXPECT_FALSE(drag.Dont_move || drag.Dont_Die || drag.Is_TuoZhuai);
    EXPECT_NEAR(drag.transform().localPosition().y, -396, 0.5);  // back at its place

    // The card can be played afterwards.
    release(drag, {900, 700});
    h.seconds(0.5);
    EXPECT_EQ(player.Heath, 3);
}

TEST_F(DragTest, TheCurseWaitsForItsCounter) {
    DragUI& drag = holdCard(Card_Ctrl::devil);
    Card& curse = *drag.object().get<Card>();
    struct Step {
        bool locked;
        int left;
        bool playable;
    };
    // Two conditions must hold together: Devil_FS is false and devil_num is zero. Each row breaks
    // at least one, and the last shows that a counter at zero isn't enough while Devil_FS is set.
    // The same card serves all rows because a refused release returns it to the hand.
    for (const Step s : {Step{true, 5, false}, Step{false, 1, false}, Step{true, 0, false}}) {
        curse.Devil_FS = s.locked;
        curse.devil_num = s.left;
        release(drag, {900, 700});
        h.seconds(0.5);
        EXPECT_TRUE(held(drag)) << s.locked << " " << s.left;
    }
    // Checked before the playable release, so the true value at the end can only come from that
    // one.
    EXPECT_FALSE(manager.Deviing);
    curse.Devil_FS = false;
    curse.devil_num = 0;
    release(drag, {900, 700});
    h.seconds(0.5);
    EXPECT_FALSE(held(drag));
    EXPECT_TRUE(manager.Deviing);
}

TEST_F(DragTest, NoDragAndTheTutorialHoldCardsBack) {
    player.Heath = 2;
    DragUI& drag = holdCard(Card_Ctrl::Add_Heath_Card);
    DragUI::NoDrag = true;
    release(drag, {900, 700});
    h.seconds(0.5);
    EXPECT_TRUE(held(drag));

    DragUI::NoDrag = false;
    Card::isTeaking = true;  // only the attack card may be played
    release(drag, {900, 700});
    h.seconds(0.5);
    EXPECT_TRUE(held(drag));
    EXPECT_EQ(player.Heath, 2);
    // Neither refused release counts as a card played, unlike a card dropped in the bin.
    EXPECT_EQ(total.Card_num, 0);
}

TEST_F(DragTest, TheSupplyCardCountsTheFreePlacesWithoutItself) {
    holdCard(Card_Ctrl::Att_Card, {-509, -395});
    holdCard(Card_Ctrl::Att_Card, {-358, -336});
    // With this one the hand holds three cards. Two stay once it is spent, and two new ones must
    // be announced; counting the supply card as still held would give one fewer.
    DragUI& supply = holdCard(Card_Ctrl::Supplement, {-162, -330});
    Scane_Mess& mess = e.create("Mess").add<Scane_Mess>();
    mess.card_type_list = std::vector<Cards_Type>{{Card_Ctrl::Att_Card, false}};
    e.addTemplate("Popup", [](engine::SceneObject&) {});  // a bare popup: only the announcements count here
    hand.New_Card = "Popup";
    h.frames(1);
    release(supply, {900, 700});
    h.seconds(0.5);
    ASSERT_EQ(hand.cardCount(), 2);
    // The log is marked after the supply card has left, so only lines written from here on are
    // counted.
    const std::size_t before = h.log().size();
    h.seconds(1.2);
    int announced = 0;
    for (std::size_t i = before; i < h.log().size(); ++i)
        if (h.log()[i].find("新卡片list的数量") != std::string::npos) ++announced;
    EXPECT_EQ(announced, 2);
}

// ---------------------------------------------------------------- targeted cards

class TargetTest : public DragTest {
protected:
    // One marker serves every card of a test. It is built after the canvas and hand of the base
    // fixture.
    engine::SceneObject& marker = makeMarker();

    engine::SceneObject& makeMarker() {
        engine::SceneObject& o = e.create("Marker");
        o.add<engine::Rigidbody>(engine::BodyType::Kinematic);
        // A trigger reports overlaps without pushing anything, so the marker can lie over an enemy
        // and leave it in place.
        o.add<engine::BoxCollider>(engine::Vec2{0.4f, 0.4f}).isTrigger = true;
        o.add<Icon_Find>();
        e.create("Glow", &o).add<engine::SpriteRenderer>();
        return o;
    }

    DragUI& holdTargeted(Card_Ctrl kind) {
        DragUI& drag = holdCard(kind);
        drag.Icon = &marker;
        return drag;
    }

    /// Drags the card over a world point, lets the physics see the marker there, lets go.
    void releaseOver(DragUI& drag, engine::Vec3 world) {
        engine::PointerEventData event = pressOn(drag);
        drag.onBeginDrag(event);
        event.canvasPoint = engine::Canvas::referenceToCanvas(over(world));
        drag.onDrag(event);
        // The frames must fall between the move and the release. The plain release helper has no
        // such pause, so the physics would not yet have seen the marker at its new place.
        h.frames(2);
        drag.onEndDrag(event);
    }
};

TEST_F(TargetTest, AnAttackCardStrikesTheEnemyUnderItsMarkerOnceWithTheCardFlag) {
    engine::SceneObject& enemy = makeEnemy(e, "Enemy", {2, 1});
    DragUI& drag = holdTargeted(Card_Ctrl::Att_Card);
    releaseOver(drag, {2, 1});
    // The pair holds the damage and the card flag. The blow has landed by the time the drag ends,
    // before further time passes; the later check makes sure the wait adds no second one.
    EXPECT_EQ(hitsOf(enemy), (std::vector<std::pair<int, bool>>{{1, true}}));
    EXPECT_EQ(marker.parent(), &enemy);
    h.seconds(1.5);
    EXPECT_FALSE(held(drag));
    EXPECT_EQ(hitsOf(enemy).size(), 1u);
    EXPECT_EQ(total.Card_num, 1);
}

TEST_F(TargetTest, TheSuperAttackKeepsItsPromiseOfThreeWhileTheEnemyLives) {
    engine::SceneObject& enemy = makeEnemy(e, "Enemy", {2, 1});
    releaseOver(holdTargeted(Card_Ctrl::Att_Super), {2, 1});
    h.seconds(1.5);
    // The three strikes are spread over time, so the list is read after 1.5 seconds. Each is a
    // separate hit of one point with the card flag, not a single hit of three.
    EXPECT_EQ(hitsOf(enemy), (std::vector<std::pair<int, bool>>{{1, true}, {1, true}, {1, true}}));
}

TEST_F(TargetTest, WithNoEnemyUnderTheMarkerTheCardComesBackWithTheNotice) {
    engine::SceneObject& notice = e.create("No_find");
    // Hidden first, so that seeing it active afterwards proves the failed release showed it.
    notice.setActive(false);
    hand.No_find = &notice;
    DragUI& drag = holdTargeted(Card_Ctrl::Att_Card);
    // No enemy exists in this scene, so the marker finds nothing, and the card is neither spent
    // nor counted.
    releaseOver(drag, {-3, 0});
    h.seconds(1);
    EXPECT_TRUE(held(drag));
    EXPECT_TRUE(notice.activeSelf());
    EXPECT_EQ(total.Card_num, 0);
}

}  // namespace
}  // namespace ladderfall::test
