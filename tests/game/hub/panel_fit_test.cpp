// What a panel writes and shows stays on its light page, off the wooden frame: a line over
// the frame is cut by it or unreadable against it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/key_shortcut.h"
#include "engine/ui/rect_transform.h"
#include "game/hub/take.h"
#include "game/hub/take_story.h"
#include "game/meta/buy_card.h"
#include "game/persistence/save.h"
#include "game/persistence/save_records.h"
#include "tests/game/hub/hub_scene.h"
#include "tests/game/hub/hub_taps.h"

namespace ladderfall {
namespace {

using engine::SceneObject;
using engine::Vec2;
using hub_test::Hub;
using hub_test::tapWidget;

// Searches depth first and tests the root before its children, so a panel can be its own back, as
// BossTujian is in the table below. If a name occurs twice, the first in child order wins; null
// means that no object in the tree has it.
SceneObject* below(SceneObject& root, const std::string& name) {
    if (root.name() == name) return &root;
    for (SceneObject* child : root.children())
        if (SceneObject* found = below(*child, name)) return found;
    return nullptr;
}

struct Box {
    float left, bottom, right, top;
};

// The upright box around an object, in canvas coordinates, so a part and its panel's back can be
// compared directly even though they have different parents. It starts from one corner and widens
// over all four, which makes the result independent of the order of the corners.
Box boxOf(SceneObject& o) {
    const auto corners = engine::RectTransform::of(o).canvasCorners();
    Box b{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const Vec2 c : corners) {
        b.left = std::min(b.left, c.x);
        b.right = std::max(b.right, c.x);
        b.bottom = std::min(b.bottom, c.y);
        b.top = std::max(b.top, c.y);
    }
    return b;
}

/// The page inside a panel's frame: the frame art is 24 pixels square with its page from
/// the fifth pixel in; its pixels stay square at the smaller side's scale, and no bigger
/// than eight points, so a big panel keeps a slim frame.
Box pageOf(SceneObject& back) {
    Box b = boxOf(back);
    // Four frame pixels lie before the page. A back of 480 by 144 gives 144 / 24 = 6 points a
    // pixel and an inset of 24; one of 480 by 240 would give 10, is held to 8, and has an inset of
    // 32.
    const float inset = std::min(std::min(b.right - b.left, b.top - b.bottom) / 24, 8.0f) * 4;
    return {b.left + inset, b.bottom + inset, b.right - inset, b.top - inset};
}

TEST(PanelFit, TheirWordsAndPrizesStayOnThePage) {
    struct Case {
        const char* panel;  ///< the panel's root, as it is open
        const char* back;   ///< its framed back
        std::vector<const char*> parts;
        std::function<void(Hub&)> open;
    };
    // Each row reaches its panel as a player would, by walking, interacting and tapping. The waits
    // between steps let one panel come up before the next tap is aimed at it.
    const Case cases[] = {
        {"Find_Game",
         "back",
         {"odds"},
         [](Hub& hub) {
             hub.walkTo("城堡骑士");
             hub.interact();
             hub.h.seconds(0.6);
             ASSERT_TRUE(tapWidget(hub.h, &Take::Instance->Buy_card->object(), "卡包商店"));
             hub.h.seconds(0.4);
             ASSERT_TRUE(tapWidget(hub.h, &Buy_Card::Instance->Find->object(), "卡包说明"));
             hub.h.seconds(0.4);
         }},
        {"Luck",
         "back",
         {"ChouJiangJi_Text", "left_Image", "right_image"},
         [](Hub& hub) {
             hub.walkTo("抽奖机");
             hub.interact();
             hub.h.seconds(0.6);
         }},
        {"Shop",
         "Devil_Card_devil",
         {"Show_mess", "Buy_Card", "Gold_No", "Yijinghave", "Buy_Success"},
         [](Hub& hub) {
             hub.walkTo("地下室");
             hub.interact();
             hub.h.seconds(0.4);
             ASSERT_TRUE(tapWidget(hub.h, hub.h.find("Devil_Shop"), "恶魔商店"));
             hub.h.seconds(0.6);
         }},
        {"BossTujian",
         "BossTujian",
         {"nameText", "conText"},
         [](Hub& hub) {
             hub.walkTo("展示柜");
             hub.interact();
             hub.h.seconds(0.6);
         }},
    };
    for (const Case& c : cases) {
        // Every row gets a new hub, so no panel left open by one row can cover the next. The same
        // save serves all the rows, with the boss records and the cellar key set even where a row
        // has no use for them.
        Hub hub([](Save& save) {
            save.Save_BeatBoos({true, true});
            save.save_DiXiashi_Key(1);
        });
        // A failed ASSERT inside the row's function returns from that function alone, so the test
        // goes on to the lookup below, which then reports the panel that did not open.
        c.open(hub);
        SceneObject* panel = hub.h.find(c.panel);
        ASSERT_NE(panel, nullptr) << c.panel << " did not open";
        SceneObject* back = below(*panel, c.back);
        ASSERT_NE(back, nullptr) << c.panel;
        const Box page = pageOf(*back);
        for (const char* name : c.parts) {
            SceneObject* part = below(*panel, name);
            ASSERT_NE(part, nullptr) << c.panel << " has no " << name;
            const Box b = boxOf(*part);
            // Half a point of slack absorbs rounding: with the page starting at 100, a part at
            // 99.5 passes and one at 99.4 fails. These are EXPECTs so that one run reports each
            // side and each part that sticks out.
            EXPECT_GE(b.left, page.left - 0.5f) << c.panel << " / " << name;
            EXPECT_LE(b.right, page.right + 0.5f) << c.panel << " / " << name;
            EXPECT_GE(b.bottom, page.bottom - 0.5f) << c.panel << " / " << name;
            EXPECT_LE(b.top, page.top + 0.5f) << c.panel << " / " << name;
        }
    }
}

TEST(PanelFit, AFullPageOfTheCollectionStaysOnThePage) {
    Hub hub([](Save& save) {
        std::vector<Cards_Type> cards;
        // Kinds 1 to 24, one card of each: i = 0 gives kind 1 and i = 23 gives kind 24. Kind 0 is
        // left out.
        for (int i = 0; i < 24; ++i) cards.push_back({static_cast<Card_Ctrl>(i + 1), false});
        save.Save_Data(cards);
        save.Save_Data_Name("阿明");
    });
    hub.walkTo("城堡骑士");
    hub.interact();
    hub.h.seconds(0.6);
    ASSERT_TRUE(tapWidget(hub.h, &hub.object("骑士卡组").get<Take_Story>()->Yes_button->object(), "查看卡组"));
    hub.h.seconds(2);
    SceneObject* view = hub.h.find("Paizu_Ctrl");
    ASSERT_NE(view, nullptr);
    const Box page = pageOf(*below(*view, "Paizu_Ctrl_back"));
    SceneObject* grid = below(*view, "Cards_Panel");
    ASSERT_NE(grid, nullptr);
    int slots = 0;
    for (SceneObject* slot : grid->children()) {
        // Inactive slots are not drawn, so their place does not matter and they are not counted.
        // The number in the failure messages is therefore the position among the visible slots,
        // from 1.
        if (!slot->activeInHierarchy()) continue;
        ++slots;
        const Box b = boxOf(*slot);
        EXPECT_GE(b.left, page.left - 0.5f) << slots;
        EXPECT_LE(b.right, page.right + 0.5f) << slots;
        EXPECT_GE(b.bottom, page.bottom - 0.5f) << slots;
        EXPECT_LE(b.top, page.top + 0.5f) << slots;
    }
    // Without this count an empty or half-filled grid would pass, since the loop would have little
    // or nothing to measure.
    EXPECT_EQ(slots, 24);
}

TEST(PanelFit, TheSealCountAndTheQualityBrowsersCloseStayOnTheirPages) {
    Hub hub;
    hub.walkTo("城堡骑士");
    hub.interact();
    hub.h.seconds(0.6);
    ASSERT_TRUE(tapWidget(hub.h, &hub.object("骑士卡组").get<Take_Story>()->Yes_button->object(), "查看卡组"));
    hub.h.seconds(2);
    SceneObject* view = hub.h.find("Paizu_Ctrl");
    ASSERT_NE(view, nullptr);
    // The seal count shows in the sealing mode alone, at the grid's top-left.
    const Box page = pageOf(*below(*view, "Paizu_Ctrl_back"));
    // Only the left and top sides are checked, the two by which a label in the top-left corner
    // could run onto the frame. The box comes from the label's rect, and the test does not enter
    // the sealing mode to measure it.
    const Box count = boxOf(*below(*view, "Lock_Text"));
    EXPECT_GE(count.left, page.left - 0.5f);
    EXPECT_LE(count.top, page.top + 0.5f);

    // Taken before the browser opens and kept, because the checks at the end are about this button
    // and not the browser's own Close_Btn.
    SceneObject* close = below(*view, "close");
    ASSERT_TRUE(tapWidget(hub.h, below(*view, "quality"), "品质图鉴"));
    hub.h.seconds(1);
    SceneObject* browser = hub.h.find("Cheak_This");
    ASSERT_NE(browser, nullptr);
    // The browser has a back of its own, so its button is measured against that page and not
    // against the collection's.
    const Box browserPage = pageOf(*below(*browser, "back"));
    const Box own = boxOf(*below(*browser, "Close_Btn"));
    EXPECT_GE(own.left, browserPage.left - 0.5f);
    EXPECT_LE(own.right, browserPage.right + 0.5f);
    EXPECT_GE(own.bottom, browserPage.bottom - 0.5f);
    EXPECT_LE(own.top, browserPage.top + 0.5f);
    // The collection's close waits under the browser: one close to take at a time.
    EXPECT_FALSE(engine::touchable(*close));
    const Box theirs = boxOf(*close);
    // The whole back is used here, frame included, since the frame hides what lies under it just
    // as the page does.
    const Box cover = boxOf(*below(*browser, "back"));
    // No slack this time: the button may touch the edge of the back but not pass it on any side.
    EXPECT_TRUE(theirs.left >= cover.left && theirs.right <= cover.right && theirs.bottom >= cover.bottom &&
                theirs.top <= cover.top)
        << "the collection's close peeks out beside the browser's";
}

}  // namespace
}  // namespace ladderfall
