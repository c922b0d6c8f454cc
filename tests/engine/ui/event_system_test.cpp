/*
 * Checks how pointer input becomes enter, down, drag, up, click and exit events, and which
 * components hear them. Input given with down, moveTo and up is delivered by the next frame(),
 * while tap() needs no frame after it. A raycast picks the topmost graphic under the pointer, and
 * the nearest handler from there up the hierarchy takes the press and keeps it until the lift.
 * Moving more than 10 pixels from the press starts a drag where something handles drags, and that
 * rules out the click. Recorder logs what arrives, and its names() leaves out enter and exit
 * unless given true.
 */
#include "engine/ui/event_system.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "engine/services/debug_log.h"
#include "ui_test_support.h"

namespace engine::test {
namespace {

using Names = std::vector<std::string>;

TEST(EventSystem, DragArrivesAsBeginDragThenDragsThenEndWithThePointersPositions) {
    UiScene s;
    SceneObject& card = s.widget("Card", {40, -40}, {200, 200});  // screen centre (1000, 500)
    auto& rec = card.add<Recorder>();

    s.down({1000, 500});
    s.frame();
    s.moveTo({1010, 500});  // exactly the threshold: still a press
    s.frame();
    EXPECT_EQ(rec.names(), (Names{"down"}));

    // One pixel past the threshold starts the drag. The same frame sends beginDrag and then a
    // first drag, both with this position.
    s.moveTo({1011, 500});
    s.frame();
    s.moveTo({300, 100});  // far off the card: the drag stays with it
    s.frame();
    s.up({300, 100});
    s.frame();

    // The list has no click at the end, because the press turned into a drag.
    ASSERT_EQ(rec.names(), (Names{"down", "beginDrag", "drag", "drag", "up", "endDrag"}));
    std::vector<Recorder::Entry> e;
    // names() drops enter and exit but entries keeps them, so they are filtered out here to make
    // the indices below match the list above.
    for (const auto& entry : rec.entries)
        if (entry.name != "enter" && entry.name != "exit") e.push_back(entry);
    EXPECT_EQ(e[0].data.canvasPoint, Vec2(40, -40));
    EXPECT_EQ(e[0].data.pressed.get(), &card);
    EXPECT_EQ(e[1].data.position, Vec2(1011, 500));
    EXPECT_EQ(e[1].data.pressPosition, Vec2(1000, 500));
    EXPECT_TRUE(e[1].data.dragging);
    EXPECT_EQ(e[2].data.position, Vec2(1011, 500));
    EXPECT_EQ(e[3].data.position, Vec2(300, 100));
    // Measured from the position of the previous drag: (300 - 1011, 100 - 500).
    EXPECT_EQ(e[3].data.delta, Vec2(-711, -400));
    // Canvas points count from the centre, giving (300 - 960, 100 - 540). Reference positions
    // count from the bottom-left corner and equal the pixels at this screen size.
    EXPECT_EQ(e[3].data.canvasPoint, Vec2(-660, -440));
    EXPECT_EQ(e[3].data.referencePosition(), Vec2(300, 100));
    // Nothing lies under the pointer here, yet the card still hears the drag.
    EXPECT_EQ(e[3].data.current.get(), nullptr);
    EXPECT_EQ(e[5].data.position, Vec2(300, 100));
    EXPECT_FALSE(s.engine.events().isDragging(kMousePointer));
}

TEST(EventSystem, ALiftThatMovesSendsItsLastDragBeforeTheEnd) {
    UiScene s;
    auto& rec = s.widget("Card", {0, 0}, {200, 200}).add<Recorder>();
    s.down({960, 540});
    s.moveTo({1000, 540});
    // The lift is 100 pixels further right than the last move, so it has to send a drag of its own
    // before up and endDrag. Without it a widget that follows the drags would stop at (1000, 540).
    s.up({1100, 560});  // all in one frame
    s.frame();
    EXPECT_EQ(rec.names(), (Names{"down", "beginDrag", "drag", "drag", "up", "endDrag"}));
    EXPECT_EQ(rec.entries.back().data.position, Vec2(1100, 560));
}

/// Counts clicks and nothing else, so moving does not start a drag.
struct ClickCounter : Component, PointerClickHandler {
    int clicks = 0;
    void onPointerClick(const PointerEventData&) override { ++clicks; }
};

TEST(EventSystem, AClickNeedsTheDownAndTheUpOnTheSameHandlerAndNoDrag) {
    const Vec2 onA{660, 540}, onB{1260, 540}, nowhere{960, 1000};
    struct Case {
        const char* name;
        Vec2 press;
        std::vector<Vec2> moves;
        Vec2 lift;
        // Puts a Recorder, which handles drags, on A beside its ClickCounter.
        bool aDraggable;
        int clicksOnA;
        int clicksOnB;
    };
    // The wobble of (5, 5) is about 7 pixels and stays under the threshold, while x = 760 is 100
    // pixels from the press. Leaving A and coming back still clicks in the fifth case, because
    // nothing on A handles drags there.
    const Case cases[] = {
        {"down and up on A", onA, {}, onA, false, 1, 0},
        {"down on A, up on B", onA, {}, onB, false, 0, 0},
        {"down on B, up on A", onB, {}, onA, false, 0, 0},
        {"down on nothing, up on A", nowhere, {}, onA, false, 0, 0},
        {"leaves A and comes back before the lift", onA, {onB, onA}, onA, false, 1, 0},
        {"dragged A and lifted on it", onA, {{760, 540}, onA}, onA, true, 0, 0},
        {"a small wobble is still a tap", onA, {{665, 545}}, onA, true, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UiScene s;
        SceneObject& a = s.widget("A", {-300, 0}, {200, 200});
        auto& clicksA = a.add<ClickCounter>();
        if (c.aDraggable) a.add<Recorder>();
        auto& clicksB = s.widget("B", {300, 0}, {200, 200}).add<ClickCounter>();
        s.down(c.press);
        s.frame();
        for (Vec2 m : c.moves) {
            s.moveTo(m);
            s.frame();
        }
        s.up(c.lift);
        s.frame();
        EXPECT_EQ(clicksA.clicks, c.clicksOnA);
        EXPECT_EQ(clicksB.clicks, c.clicksOnB);
    }
}

TEST(EventSystem, UpGoesToThePressedWidgetWhereverThePointerIsLifted) {
    UiScene s;
    auto& a = s.widget("A", {-300, 0}, {200, 200}).add<Recorder>();
    auto& b = s.widget("B", {300, 0}, {200, 200}).add<Recorder>();
    s.down({660, 540});
    s.up({1260, 540});
    s.frame();
    // A heard the down and needs the matching up to end what it began, although B is the one under
    // the pointer by then.
    EXPECT_EQ(a.count("up"), 1);
    EXPECT_EQ(b.count("up"), 0);
    EXPECT_EQ(b.count("down"), 0);
}

TEST(EventSystem, ThePressGoesToTheNearestHandlerUpTheHierarchy) {
    UiScene s;
    SceneObject& panel = s.widget("Panel", {0, 0}, {400, 400});
    auto& rec = panel.add<Recorder>();
    SceneObject& icon = s.widget("Icon", {50, 0}, {100, 100}, &panel);  // an image with no handler
    s.tap({1010, 540});
    ASSERT_EQ(rec.names(), (Names{"down", "up", "click"}));
    // current is the object of the graphic that was hit, while pressed is the object whose handler
    // took the press.
    EXPECT_EQ(rec.entries[1].data.current.get(), &icon);
    EXPECT_EQ(rec.entries[1].data.pressed.get(), &panel);
}

TEST(EventSystem, TheTopmostRaycastTargetWins) {
    using Setup = std::function<void(UiScene&, SceneObject & lower, SceneObject & upper)>;
    // Moves o onto a second canvas with the given order. Lambdas in the table capture this one by
    // reference, so it must be declared before the table and stay alive while the cases run.
    const auto onNewCanvas = [](UiScene& s, SceneObject& o, int order, bool enabled = true) {
        SceneObject& c = s.engine.create("Canvas2");
        auto& canvas = c.add<Canvas>();
        canvas.sortingOrder = order;
        canvas.setEnabled(enabled);
        o.setParent(&c, false);
    };
    struct Case {
        const char* name;
        Setup setup;
        const char* winner;
    };
    // Upper is created after Lower and both cover the tested point, so Upper wins unless the setup
    // changes that. A new canvas with order 1 goes above the scene's own and one with -1 below it;
    // 0 is a tie, which the later canvas wins. Alpha has no say in the hit, unlike raycastTarget
    // and the enabled and active flags.
    const Case cases[] = {
        {"the later sibling", [](UiScene&, SceneObject&, SceneObject&) {}, "Upper"},
        {"an earlier sibling after reordering", [](UiScene&, SceneObject&, SceneObject& u) { u.setAsFirstSibling(); },
         "Lower"},
        {"a child over its parent", [](UiScene&, SceneObject& l, SceneObject& u) { u.setParent(&l, false); }, "Upper"},
        {"an inactive widget is skipped", [](UiScene&, SceneObject&, SceneObject& u) { u.setActive(false); }, "Lower"},
        {"a disabled image is skipped",
         [](UiScene&, SceneObject&, SceneObject& u) { u.get<Image>()->setEnabled(false); }, "Lower"},
        {"an image that is no raycast target is skipped",
         [](UiScene&, SceneObject&, SceneObject& u) { u.get<Image>()->raycastTarget = false; }, "Lower"},
        {"a transparent image still catches the pointer",
         [](UiScene&, SceneObject&, SceneObject& u) { u.get<Image>()->color.a = 0; }, "Upper"},
        {"a canvas with a higher sorting order",
         [&](UiScene& s, SceneObject& l, SceneObject&) { onNewCanvas(s, l, 1); }, "Lower"},
        {"a later canvas of the same order", [&](UiScene& s, SceneObject& l, SceneObject&) { onNewCanvas(s, l, 0); },
         "Lower"},
        {"a canvas with a lower sorting order",
         [&](UiScene& s, SceneObject& l, SceneObject&) { onNewCanvas(s, l, -1); }, "Upper"},
        {"a disabled canvas hides its widgets",
         [&](UiScene& s, SceneObject&, SceneObject& u) { onNewCanvas(s, u, 1, false); }, "Lower"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UiScene s;
        SceneObject& lower = s.widget("Lower", {0, 0}, {200, 200});
        SceneObject& upper = s.widget("Upper", {0, 0}, {100, 100});
        c.setup(s, lower, upper);
        Graphic* hit = s.engine.events().raycast({960, 540});
        // Ends the test on a miss, since the next line dereferences the hit.
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(hit->object().name(), c.winner);
    }
}

// Handlers are searched for up the hierarchy, not down through overlapping siblings, so the press
// never reaches Lower.
TEST(EventSystem, OnlyTheTopmostWidgetHearsThePress) {
    UiScene s;
    auto& lower = s.widget("Lower", {0, 0}, {200, 200}).add<Recorder>();
    auto& upper = s.widget("Upper", {0, 0}, {100, 100}).add<Recorder>();
    s.tap({960, 540});
    EXPECT_EQ(upper.names(), (Names{"down", "up", "click"}));
    EXPECT_TRUE(lower.names().empty());
}

/// Moves its widget's centre to the pointer on every drag.
struct Follower : Component, DragHandler {
    void onDrag(const PointerEventData& e) override { RectTransform::of(object()).setCanvasPosition(e.canvasPoint); }
};

TEST(EventSystem, TwoTouchesDragTwoWidgetsAtOnce) {
    UiScene s;
    SceneObject& left = s.widget("Left", {-400, 0}, {200, 200});   // screen (560, 540)
    SceneObject& right = s.widget("Right", {400, 0}, {200, 200});  // screen (1360, 540)
    auto& recLeft = left.add<Recorder>();
    auto& recRight = right.add<Recorder>();
    left.add<Follower>();
    right.add<Follower>();

    s.down({560, 540}, 0);
    s.down({1360, 540}, 1);
    s.frame();
    s.moveTo({600, 560}, 0);
    s.moveTo({1300, 500}, 1);
    s.frame();
    // The touches come in the opposite order to the last frame, so their events must be matched by
    // pointer id and not by arrival.
    s.moveTo({1310, 490}, 1);
    s.moveTo({650, 600}, 0);
    s.frame();
    s.up({650, 600}, 0);
    s.frame();
    s.moveTo({1250, 450}, 1);  // the other finger is still dragging
    s.frame();
    s.up({1250, 450}, 1);
    s.frame();

    // Left is lifted where its last move ended, so the lift adds no drag: its two moves give two
    // drags, and Right's three give three.
    const Names expectLeft{"down", "beginDrag", "drag", "drag", "up", "endDrag"};
    const Names expectRight{"down", "beginDrag", "drag", "drag", "drag", "up", "endDrag"};
    EXPECT_EQ(recLeft.names(), expectLeft);
    EXPECT_EQ(recRight.names(), expectRight);
    for (const auto& e : recLeft.entries) EXPECT_EQ(e.data.pointerId, 0);
    for (const auto& e : recRight.entries) EXPECT_EQ(e.data.pointerId, 1);
    // Each widget rests at its own finger's last drag: (650, 600) is (-310, 60) in canvas points,
    // and (1250, 450) is (290, -90).
    EXPECT_EQ(RectTransform::of(left).canvasPosition(), Vec2(-310, 60));
    EXPECT_EQ(RectTransform::of(right).canvasPosition(), Vec2(290, -90));
}

/// Runs an action on one kind of event, before the recorder on the same object sees it.
struct Saboteur : Component, PointerDownHandler, BeginDragHandler {
    // Either may stay empty. Calling an empty std::function throws, which is why both handlers
    // test it first.
    std::function<void(Saboteur&)> onDown, onBegin;
    void onPointerDown(const PointerEventData&) override {
        if (onDown) onDown(*this);
    }
    void onBeginDrag(const PointerEventData&) override {
        if (onBegin) onBegin(*this);
    }
};

TEST(EventSystem, AWidgetHiddenMidDragHearsNoMoreOfIt) {
    UiScene s;
    SceneObject& card = s.widget("Card", {0, 0}, {200, 200});
    // Added before the recorder, so the card is already hidden when the recorder's turn for
    // beginDrag comes. It must miss even that event, which takes a check before each handler and
    // not one per event.
    card.add<Saboteur>().onBegin = [](Saboteur& self) { self.object().setActive(false); };
    auto& rec = card.add<Recorder>();
    s.down({960, 540});
    s.frame();
    s.moveTo({1000, 540});
    s.frame();
    // Further input for the same press: neither a drag nor the up or endDrag may reach the hidden
    // card.
    s.moveTo({1100, 540});
    s.up({1100, 540});
    s.frame();
    EXPECT_EQ(rec.names(), (Names{"down"}));
}

TEST(EventSystem, AWidgetDestroyedByItsOwnPressIsLeftAlone) {
    // Writes to a log that outlives the widget.
    struct Witness : Component, PointerDownHandler, PointerUpHandler, DragHandler {
        std::vector<std::string>* heard = nullptr;
        void onPointerDown(const PointerEventData&) override { heard->push_back("down"); }
        void onPointerUp(const PointerEventData&) override { heard->push_back("up"); }
        void onDrag(const PointerEventData&) override { heard->push_back("drag"); }
    };
    UiScene s;
    std::vector<std::string> heard;
    SceneObject& card = s.widget("Card", {0, 0}, {200, 200});
    // Asks for destruction in the middle of the dispatch. Witness sits on the same object and is
    // next in turn, but must not hear even this down.
    card.add<Saboteur>().onDown = [](Saboteur& self) { self.engine().destroy(self.object()); };
    card.add<Witness>().heard = &heard;
    auto& below = s.widget("Below", {0, 0}, {400, 400}).add<Recorder>();
    // Below is created after the card and would cover it, so it is moved underneath.
    below.object().setAsFirstSibling();
    s.down({960, 540});
    s.frame();  // the card is gone at the end of this frame
    s.moveTo({1100, 540});
    s.frame();
    // Below spans x 760 to 1160 and is under the pointer at this lift, yet it gets neither up nor
    // click, because it never took the press.
    s.up({1100, 540});
    s.frame();
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(below.names().empty());  // the press was the card's
    // A fresh press now finds Below, which shows that the lost press left nothing behind to block
    // the pointer.
    s.tap({960, 540});
    EXPECT_EQ(below.names(), (Names{"down", "up", "click"}));
}

TEST(EventSystem, AThrowingHandlerIsLoggedAndTheOthersStillHearTheEvent) {
    struct Thrower : Component, PointerDownHandler {
        void onPointerDown(const PointerEventData&) override { throw std::runtime_error("bad press"); }
    };
    UiScene s;
    SceneObject& card = s.widget("Card", {0, 0}, {200, 200});
    // Stands before the recorder on the card, so the recorder hears the down only if the exception
    // is caught around the single handler.
    card.add<Thrower>();
    auto& rec = card.add<Recorder>();
    s.tap({960, 540});
    EXPECT_EQ(rec.names(), (Names{"down", "up", "click"}));
    // The entry reads object/component.method, then the exception's message.
    EXPECT_TRUE(s.engine.log().contains("Card/Thrower.onPointerDown: bad press"));
}

TEST(EventSystem, TheMouseHoversWithoutPressingAndAFingerOnlyWhileDown) {
    UiScene s;
    auto& rec = s.widget("Card", {0, 0}, {200, 200}).add<Recorder>();
    s.moveTo({960, 540});
    s.frame();
    s.moveTo({100, 100});
    s.frame();
    EXPECT_EQ(rec.names(true), (Names{"enter", "exit"}));

    // Drops the mouse's enter and exit so that what follows is the finger's alone. The mouse
    // itself rests at (100, 100), off the card.
    rec.entries.clear();
    s.moveTo({960, 540}, 0);  // a finger not on the glass
    s.frame();
    EXPECT_TRUE(rec.names(true).empty());
    s.tap({960, 540}, 0);
    // For a finger, touching and lifting begin and end the hover: enter comes before down, and
    // exit after click, although the finger has not moved away.
    EXPECT_EQ(rec.names(true), (Names{"enter", "down", "up", "click", "exit"}));
}

}  // namespace
}  // namespace engine::test
