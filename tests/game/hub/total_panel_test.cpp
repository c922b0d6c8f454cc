/*
 * Checks the hub's records panel: the title earned by the best floor, the four lines it writes and
 * how it closes. The title table is tested directly through titleFor, without an engine. The other
 * tests build a small scene with just a save store and the panel, put records into the store, and
 * then run one frame, on which the panel reads them and fills its lines. Records therefore have to
 * be saved before that first frame.
 */
#include "game/hub/total_panel.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/headless/harness.h"
#include "engine/ui/text.h"
#include "game/persistence/save.h"

namespace ladderfall {
namespace {

TEST(TotalPanel, TheTitleFollowsTheBestFloor) {
    struct Case {
        int floor;
        const char* title;
    };
    // The floors sit on both sides of each step: 9 and 10, 19 and 20, 49 and 50, 99 and 100, 999
    // and 1000.
    const Case cases[] = {
        {0, "初入城堡"},      {9, "初入城堡"},       {10, "锋芒毕露"},       {19, "锋芒毕露"},  {20, "英勇骑士"},
        {49, "英勇骑士"},     {50, "皇家骑士"},      {99, "皇家骑士"},       {100, "征服世界"}, {999, "征服世界"},
        {1000, "开挂了吧你"}, {99999, "开挂了吧你"}, {100000, "开挂了吧你"},  // the last title holds past the table
    };
    for (const Case& c : cases) EXPECT_EQ(TotalPanel::titleFor(c.floor), c.title) << c.floor;
}

// The hub's records panel with its four lines, over the save store.
struct Records {
    // The harness must stay declared before e, which is initialised from it; members are set up in
    // order of declaration.
    engine::Harness h;
    engine::Engine& e = h.engine();
    Save* save = nullptr;
    TotalPanel* panel = nullptr;
    Records() {
        e.build([&] {
            save = &e.create("Save").add<Save>();
            engine::SceneObject& p = e.create("TotalPanel");
            panel = &p.add<TotalPanel>();
            panel->zero = &e.create("zero", &p).add<engine::Text>();
            panel->one = &e.create("one", &p).add<engine::Text>();
            panel->two = &e.create("two", &p).add<engine::Text>();
            panel->three = &e.create("three", &p).add<engine::Text>();
        });
    }
};

TEST(TotalPanel, GreetsThePlayerWithHisRecordsOnItsFirstFrame) {
    Records r;
    r.save->save_MaxCeng(23);
    r.save->save_JsEmenyCount(140);
    r.save->Save_Data_Name("小明");
    // The panel publishes itself on its first frame and not when it is built, so nothing has been
    // read from the store yet.
    EXPECT_EQ(TotalPanel::instance, nullptr);
    r.h.frames(1);
    EXPECT_EQ(TotalPanel::instance, r.panel);
    EXPECT_EQ(r.panel->MaxCheng, 23);
    EXPECT_EQ(r.panel->jsEmenyCount, 140);
    EXPECT_EQ(r.panel->zero->text, "亲爱的[小明]骑士");
    EXPECT_EQ(r.panel->one->text, "- 你最高挑战到：23层");
    EXPECT_EQ(r.panel->two->text, "- 你已经英勇的击杀了140只怪物");
    // Floor 23 lies between 20 and 49, which gives the third title.
    EXPECT_EQ(r.panel->three->text, "- 授予你[英勇骑士]称号");
    EXPECT_EQ(r.panel->chenghao, "英勇骑士");
}

// Nothing is saved, so the name falls back to the adventurer, both counts to 0, and floor 0 earns
// the first title.
TEST(TotalPanel, AFreshInstallationIsGreetedAsAnAdventurer) {
    Records r;
    r.h.frames(1);
    EXPECT_EQ(r.panel->zero->text, "亲爱的[冒险者]骑士");
    EXPECT_EQ(r.panel->one->text, "- 你最高挑战到：0层");
    EXPECT_EQ(r.panel->two->text, "- 你已经英勇的击杀了0只怪物");
    EXPECT_EQ(r.panel->three->text, "- 授予你[初入城堡]称号");
}

TEST(TotalPanel, ClosingShrinksThePanelAway) {
    Records r;
    r.h.frames(1);
    r.panel->closeTotalPanel();
    EXPECT_TRUE(r.h.logged("执行收回"));
    // The shrinking takes time, so the scale is read only after a little over half a second.
    r.h.seconds(0.55);
    EXPECT_FLOAT_EQ(r.panel->transform().localScale().x, 0);
    EXPECT_FLOAT_EQ(r.panel->transform().localScale().y, 0);
}

}  // namespace
}  // namespace ladderfall
