// The hub's own panels: the opening logo, the notice board, the bookshelf's book and the
// stand-ins of the panels other systems bring.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/key_shortcut.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/hub/book_view.h"
#include "game/hub/coming_panel.h"
#include "game/hub/gong_gao.h"
#include "game/hub/start_panel.h"
#include "game/meta/xiao_cat.h"
#include "game/persistence/save.h"
#include "tests/game/hub/hub_scene.h"
#include "tests/game/hub/hub_taps.h"

namespace ladderfall {
namespace {

using hub_test::Hub;
using hub_test::tapWidget;

TEST(Logo, TheFirstEntryPlaysTheLogoAndLaterEntriesShowTheControlsAtOnce) {
    Hub hub([](Save&) {}, true);
    EXPECT_TRUE(hub.shown("Logo"));
    EXPECT_FALSE(hub.shown("Att"));
    hub.h.seconds(3.2);  // 1 s, the shine twice (1 s and 0.5 s), then 0.8 s of fading
    EXPECT_FALSE(hub.shown("Att"));
    hub.h.seconds(0.2);
    EXPECT_FALSE(hub.shown("Logo"));
    EXPECT_TRUE(hub.shown("Att"));
    EXPECT_FALSE(Game_Manger::First_do);
    hub.e.loadScene(0);
    hub.h.frames(3);
    EXPECT_FALSE(hub.shown("Logo"));
    EXPECT_TRUE(hub.shown("Att"));
}

TEST(GongGao, TheNoticeBoardOpensItsPanelAndClosesBackToTheHub) {
    Hub hub;
    hub.walkTo("公告板");
    hub.interact();
    ASSERT_TRUE(hub.shown("GG"));
    EXPECT_TRUE(hub.h.logged("执行展示公告了啊"));
    EXPECT_FALSE(hub.shown("Att"));
    hub.h.seconds(0.65);
    GongGao& board = *hub.object("GG").get<GongGao>();
    EXPECT_NEAR(board.transform().localScale().x, 6.97f, 1e-3f);
    EXPECT_NEAR(board.transform().localScale().y, 9.18f, 1e-3f);
    EXPECT_EQ(board.title->text, "公告");
    EXPECT_EQ(board.content->text, "暂无公告");
    EXPECT_EQ(board.buttonText->text, "");
    board.closeButton->press();
    EXPECT_FALSE(hub.shown("GG"));
    EXPECT_TRUE(hub.shown("Att"));
}

TEST(Book_View, TheBookshelfOpensTheBookWhosePagesTurnWithinItsCovers) {
    Hub hub;
    hub.walkTo("书柜");
    hub.interact();
    ASSERT_TRUE(hub.shown("Book"));
    Book_View& book = *hub.object("Book").get<Book_View>();
    hub.h.frames(2);
    EXPECT_EQ(book.pageNumber->text, "1 / 6");
    EXPECT_EQ(book.title->text, "城堡编年史");
    EXPECT_EQ(book.page->text, "这座城堡没有人知道是谁建造的。\n它的楼层一直向上，看不到尽头。");
    // Every word stands on a leaf: none of the texts reaches across the spine down the middle.
    const float spine = engine::RectTransform::of(hub.object("Book")).canvasPosition().x;
    for (const engine::Text* t : {book.title.get(), book.page.get(), book.pageNumber.get()}) {
        float left = 1e9f, right = -1e9f;
        for (const engine::Vec2 c : engine::RectTransform::of(t->object()).canvasCorners()) {
            left = std::min(left, c.x);
            right = std::max(right, c.x);
        }
        EXPECT_TRUE(right < spine - 40 || left > spine + 40) << t->object().name();
    }
    book.previous->press();
    EXPECT_EQ(book.current(), 0);
    for (int i = 0; i < 8; ++i) book.next->press();
    EXPECT_EQ(book.pageNumber->text, "6 / 6");
    book.close->press();
    EXPECT_FALSE(hub.shown("Book"));
    EXPECT_TRUE(hub.shown("Att"));
}

// A control whose panel is still to come opens a panel that says so, and closes.
TEST(ComingPanel, TheScreenScaleButtonSaysOnScreenThatItIsComing) {
    Hub hub;
    hub.h.seconds(0.5);
    hub.object("平板适配_Scale_button").get<engine::Button>()->press();
    hub.h.seconds(0.5);
    ASSERT_TRUE(hub.shown("Suofang_Panel"));
    ComingPanel& panel = *hub.object("Suofang_Panel").get<ComingPanel>();
    EXPECT_EQ(panel.note->text, "「界面缩放」即将开放，敬请期待");
    EXPECT_GT(panel.transform().localScale().x, 0.5f);
    panel.close->press();
    EXPECT_FALSE(hub.shown("Suofang_Panel"));
}

// The start panel's tutorial button starts nothing: its panel tells how the lesson comes.
TEST(ComingPanel, TheStartPanelsTutorialButtonTellsWhenTheTutorialIsPlayed) {
    Hub hub;
    hub.walkTo("开始游戏");
    hub.interact();
    hub.h.seconds(0.5);
    ASSERT_TRUE(tapWidget(hub.h, hub.object("Start_Panel").findChild("Teaching"), "新手教程"));
    hub.h.seconds(0.5);
    ASSERT_TRUE(hub.shown("Teaching_Obj"));
    ComingPanel& panel = *hub.object("Teaching_Obj").get<ComingPanel>();
    EXPECT_EQ(panel.note->text, "新手教程在新存档起名后开始");
    // Drawn over the start panel: its button is the one a finger reaches.
    ASSERT_TRUE(tapWidget(hub.h, &panel.close->object(), "知道了"));
    EXPECT_FALSE(hub.shown("Teaching_Obj"));
    EXPECT_TRUE(hub.shown("Start_Panel"));
    EXPECT_EQ(hub.e.sceneIndex(), 0);

    // The way back closes the note alone, and the start panel stays for the next choice.
    ASSERT_TRUE(tapWidget(hub.h, hub.object("Start_Panel").findChild("Teaching"), "新手教程"));
    hub.h.seconds(0.5);
    hub.h.press(engine::Key::Backspace);
    hub.h.seconds(0.5);
    EXPECT_FALSE(hub.shown("Teaching_Obj"));
    EXPECT_TRUE(hub.shown("Start_Panel"));
}

}  // namespace
}  // namespace ladderfall

namespace ladderfall {
namespace {

// Switched to the floating stick, the hub still shows where the stick is: its ring stands
// faint at its resting place, comes to the finger while held, and waits there again after.
TEST(FloatingStick, TheFloatingStickShowsWhereItWaitsWhileNoFingerHoldsIt) {
    hub_test::Hub hub;
    hub.h.seconds(0.5);
    ASSERT_TRUE(hub_test::tapWidget(hub.h, &hub.object("手柄切换_Joy_button"), "the stick switch"));
    hub.h.frames(2);
    ASSERT_FALSE(Game_Manger::FixJoy);
    EXPECT_FALSE(hub.shown("Fix_Joy"));
    EXPECT_TRUE(hub.shown("Joy_rest"));
    EXPECT_FALSE(hub.shown("Joy_base"));

    const engine::Vec2 at = engine::Canvas::canvasToScreen(
        hub.e, engine::RectTransform::of(hub.object("Joy_rest")).canvasPosition() + engine::Vec2{60, 0});
    const engine::Vec3 start = hub.hero().transform().position();
    hub.e.input().pointerDown(4, at);
    hub.h.frames(1);
    hub.e.input().pointerMove(4, at + engine::Vec2{80, 0});
    hub.h.frames(20);
    EXPECT_TRUE(hub.shown("Joy_base"));
    EXPECT_FALSE(hub.shown("Joy_rest"));
    EXPECT_GT(hub.hero().transform().position().x, start.x + 0.3f);  // it steers
    hub.e.input().pointerUp(4, at + engine::Vec2{80, 0});
    hub.h.frames(2);
    EXPECT_FALSE(hub.shown("Joy_base"));
    EXPECT_TRUE(hub.shown("Joy_rest"));
}

TEST(ModalPanel, TheCatButtonUnderTheGoldWaitsBehindTheResumePrompt) {
    // The kitten follows the hero, so its button shows, and a parked run waits at the start point.
    Hub hub([](Save& save) {
        save.save_MaoXin(14);  // won over
        save.save_MaoGensui(1);
        save.Save_Now_Level(Save_Game{5, 17, 23, 9, 2, {}});
    });
    engine::SceneObject& cat = hub.object("Mao_button");
    EXPECT_TRUE(engine::touchable(cat));
    hub.walkTo("开始游戏");
    hub.interact();
    ASSERT_TRUE(hub.shown("Load_Save"));
    EXPECT_FALSE(engine::touchable(cat));
    engine::Vec2 middle{};
    for (const engine::Vec2 corner : engine::RectTransform::of(cat).canvasCorners()) middle = middle + corner * 0.25f;
    hub.h.tap(engine::Canvas::canvasToScreen(hub.e, middle));
    hub.h.press(engine::Key::M);
    hub.h.frames(2);
    EXPECT_TRUE(XiaoCat::gensui) << "the tap reached the cat button through the prompt";
    EXPECT_TRUE(hub.shown("Load_Save"));
}

}  // namespace
}  // namespace ladderfall
