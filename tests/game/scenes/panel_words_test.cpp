// The panels a player meets say what they are and what their buttons do, and the ones that
// hold the game cover the room behind them.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/headless/harness.h"
#include "engine/render/art_set.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/run/game_manger.h"
#include "game/scenes/scene_indices.h"
#include "game/scenes/scenes.h"

using namespace ladderfall;

namespace {

// Loads the main run scene headless and inspects the object tree it builds, without pressing
// anything. Each test finds panels by name through object(). One gathers their texts with words()
// and looks for the expected ones, the other reads the images and sizes of the covers and backs.
// The harness is a fixture member, so each test gets its own engine.
class PanelWords : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        engine::ArtSet::publish(std::make_shared<engine::ArtSet>(
            engine::ArtSet::load(std::filesystem::path(LADDERFALL_ASSET_DIR) / "sprites")));
    }
    void SetUp() override {
        // A static outlives the harness, so it is set again before each test rather than inherited
        // from the last one.
        Game_Manger::FixJoy = true;
        registerScenes(h.engine());
    }
    // Returns the first object in the engine's list with this name, or null if there is none. The
    // pointer is borrowed: the engine keeps the object.
    engine::SceneObject* object(const std::string& name) {
        for (const auto& o : h.engine().objects())
            if (o->name() == name) return o.get();
        return nullptr;
    }
    /// Every word written under the object, shown or waiting to be.
    std::vector<std::string> words(const engine::SceneObject& root) {
        // Depth first: the object's own text, then each child's subtree in order. Empty texts are
        // skipped, so a panel with no writing gives an empty list.
        std::vector<std::string> out;
        if (const auto* t = root.get<engine::Text>(); t && !t->text.empty()) out.push_back(t->text);
        for (const engine::SceneObject* c : root.children()) {
            const auto more = words(*c);
            out.insert(out.end(), more.begin(), more.end());
        }
        return out;
    }
    engine::Harness h;
};

}  // namespace

TEST_F(PanelWords, EveryPanelOfTheRunSaysWhatItIsAndWhatItsButtonsDo) {
    h.load(kMainRunScene);
    h.frames(1);
    const struct {
        const char* panel;
        std::vector<std::string> words;
    } cases[] = {
        {"ZTPanel", {"暂停中", "继续游戏"}},
        {"Exit_Panel", {"要离开城堡吗？", "离开", "继续战斗"}},
        {"Key_Show", {"你得到了一把钥匙", "收下"}},
        {"End_Panel", {"本局得分", "新纪录", "获得金币", "抽卡进度", "重新开始", "看广告复活", "返回"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.panel);
        const engine::SceneObject* panel = object(c.panel);
        ASSERT_NE(panel, nullptr);
        const auto written = words(*panel);
        // Order and extra words don't matter, and a missing word doesn't stop the loop, so one run
        // reports them all.
        for (const std::string& w : c.words)
            EXPECT_NE(std::find(written.begin(), written.end(), w), written.end()) << w;
    }
}

TEST_F(PanelWords, ThePanelsThatHoldTheGameCoverTheRoom) {
    h.load(kMainRunScene);
    h.frames(1);
    // The end panel is split differently from the others: End_UI is its cover and End_Panel its
    // solid back.
    for (const char* name : {"ZTPanel", "Exit_Panel", "Key_Show", "End_UI"}) {
        SCOPED_TRACE(name);
        const engine::SceneObject* cover = object(name);
        ASSERT_NE(cover, nullptr);
        const auto* image = cover->get<engine::Image>();
        ASSERT_NE(image, nullptr);
        EXPECT_GE(image->color.a, 0.6f);  // the room reads as held, not as playing on
        EXPECT_TRUE(image->raycastTarget);
        const engine::Vec2 size = cover->get<engine::RectTransform>()->size;
        // A cover larger than the reference screen passes too.
        EXPECT_GE(size.x, engine::Canvas::kReferenceWidth);
        EXPECT_GE(size.y, engine::Canvas::kReferenceHeight);
    }
    // A panel's back is solid: nothing of the room shows through it.
    for (const char* name : {"ZTPanel_back", "Exit_Panel_back", "Key_Show_back", "End_Panel"}) {
        SCOPED_TRACE(name);
        ASSERT_NE(object(name), nullptr);
        EXPECT_EQ(object(name)->get<engine::Image>()->color.a, 1);
    }
}
