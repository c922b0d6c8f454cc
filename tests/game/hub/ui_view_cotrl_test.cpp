/*
 * Drives UI_View_Cotrl::Set_Type in a headless engine and compares the active flags of seven panel
 * groups with expected strings. Panels builds the groups and wires them into the view, setAll
 * fixes the starting state, and shown reads the flags back, one character per group. The first two
 * tests share kRows: one expands each row through expectedFrom, the other uses only its types,
 * because Die_End overrides the rows. The last test covers cleared group references and the static
 * Instace pointer.
 */
#include "game/hub/ui_view_cotrl.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/headless/harness.h"
#include "game/run/game_manger.h"

namespace ladderfall {
namespace {

using enum Game_View_Type;

// The seven panel groups in the order New_Card_UI, Show_Card_UI, Boss_Blood, End_UI, Laji,
// New_key, DuiHua; a state's row reads '1' on, '0' off, '-' left as it was.
struct Panels {
    engine::Harness harness;
    UI_View_Cotrl* view = nullptr;
    std::array<engine::SceneObject*, 7> groups{};

    Panels() {
        engine::Engine& e = harness.engine();
        const char* names[] = {"New_Card_UI", "Show_Card_UI", "Boss_Blood", "End_UI", "Laji", "New_key", "DuiHua"};
        for (std::size_t i = 0; i < groups.size(); ++i) groups[i] = &e.create(names[i]);
        view = &e.create("UI").add<UI_View_Cotrl>();
        view->New_Card_UI = groups[0];
        view->Show_Card_UI = groups[1];
        view->Boss_Blood = groups[2];
        view->End_UI = groups[3];
        view->Laji = groups[4];
        view->New_key = groups[5];
        view->DuiHua = groups[6];
    }
    void setAll(bool on) {
        for (auto* g : groups) g->setActive(on);
    }
    std::string shown() const {
        std::string out;
        // Read through the fixture's own pointers, so a group still counts after the view's
        // reference to it has been reset.
        for (auto* g : groups) out += g->activeSelf() ? '1' : '0';
        return out;
    }
};

// What a row leaves on screen when every group started in the given state.
std::string expectedFrom(const std::string& row, bool startedOn) {
    // For example "------0" becomes "1111110" when the groups started on and "0000000" when they
    // started off.
    std::string out = row;
    for (char& c : out)
        if (c == '-') c = startedOn ? '1' : '0';
    return out;
}

struct Row {
    Game_View_Type type;
    const char* row;
};
constexpr Row kRows[] = {
    {Card_Mess, "------0"},   {New_Card_UI, "1000000"}, {Show_Card_UI, "0100000"}, {Boss_Blood, "0110000"},
    {End_UI, "0101000"},      {LaJi, "0000100"},        {New_Key, "0000010"},      {DuiHua, "0010001"},
    {Normal, "0100000"},      {Beyond, "0000000"},      {Hide_Show_Card, "0000000"}, {ZhanKai, "-------"},
    {Only_Card_Ui, "-1-----"},
};

TEST(UiViewCotrl, EveryStateShowsItsRowAndLeavesTheRestAsItWas) {
    for (const Row& r : kRows) {
        // Both starts are needed: from all off alone, a '-' could not be told from a '0'.
        for (const bool startedOn : {true, false}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(r.type)) + (startedOn ? " from all on" : " from all off"));
            Panels p;
            p.setAll(startedOn);
            p.view->Set_Type(r.type);
            EXPECT_EQ(p.shown(), expectedFrom(r.row, startedOn));
            EXPECT_EQ(p.harness.logged("执行设置"), r.type == New_Card_UI);
        }
    }
}

TEST(UiViewCotrl, AfterTheRunEndsEveryRequestShowsTheEndLayerWithTheHand) {
    Panels p;
    auto& manger = p.harness.engine().create("Game").add<Game_Manger>();
    manger.Die_End = true;
    for (const Row& r : kRows) {
        SCOPED_TRACE(static_cast<int>(r.type));
        // With all seven on first, "0101000" proves that five groups were switched off, even for
        // ZhanKai, whose own row changes nothing.
        p.setAll(true);
        p.view->Set_Type(r.type);
        EXPECT_EQ(p.shown(), "0101000");
    }
    manger.Die_End = false;  // a revive: requests count again
    p.view->Set_Type(LaJi);
    EXPECT_EQ(p.shown(), "0000100");
}

TEST(UiViewCotrl, MissingGroupsAreSkippedAndTheInstanceIsPublished) {
    Panels p;
    EXPECT_EQ(UI_View_Cotrl::Instace, p.view);
    // Only the view's references are cleared; the objects stay active. Beyond would otherwise give
    // "0000000", so the two ones at positions 1 and 6 are the skipped groups.
    p.view->DuiHua.reset();
    p.view->Show_Card_UI.reset();
    p.setAll(true);
    p.view->Set_Type(Beyond);
    EXPECT_EQ(p.shown(), "0100001");
    p.harness.engine().destroy(*p.view);
    p.harness.frames(1);
    EXPECT_EQ(UI_View_Cotrl::Instace, nullptr);
}

}  // namespace
}  // namespace ladderfall
