// The boss collection in the hub: the catalogue opened at the trophy cabinet, whose pages
// show only the bosses beaten, and the statues beside the cabinet.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/bosses/boss_tujian_manger.h"
#include "game/bosses/zhan_shi_gui.h"
#include "tests/game/hub/hub_scene.h"
#include "tests/game/hub/hub_taps.h"

namespace ladderfall {
namespace {

using hub_test::Hub;
using hub_test::tapWidget;

const std::string kKnight = "堕落骑士";
const std::string kClown = "提音小丑";
// Heads the extra page that follows the beaten bosses; kNone heads the sole page when no boss is
// beaten.
const std::string kLocked = "未解锁";
const std::string kNone = "???";

// A hub whose save holds the given beaten bosses, the knight's flag first and the clown's second.
// The catalogue starts hidden, so call open() before turning pages.
struct Cabinet {
    Hub hub;
    explicit Cabinet(BeatBosses beaten) : hub([beaten](Save& save) { save.Save_BeatBoos(beaten); }) {}

    BossTujianManger& book() { return *hub.object("BossTujian").get<BossTujianManger>(); }
    void open() {
        hub.walkTo("展示柜");
        hub.interact();
        hub.h.frames(2);
    }
    std::string page() { return book().nameText->text; }
    /// Turns with the next or previous button and gives the page's name.
    std::string turn(bool next) {
        BossTujianManger& b = book();
        // The tap's own result is not checked here; a missed tap shows up as an unchanged page
        // name in the caller.
        tapWidget(hub.h, next ? &b.nextYe->object() : &b.shangYe->object(), next ? "next" : "previous");
        hub.h.seconds(0.5);  // the page turn's tilt and fades have ended
        return page();
    }
};

TEST(BossTujianManger, TheCabinetOpensTheCatalogueAtItsFirstPageAndClosesBackToTheHub) {
    struct Case {
        const char* label;
        BeatBosses beaten;
        std::string name;
        std::string textStart;
        std::string portrait;
    };
    const Case cases[] = {
        {"none beaten",
         {false, false},
         kNone,
         "你还没有打败过BOSS,击败BOSS即可解锁图鉴和展柜",
         "boss/unknown/portrait"},
        {"the knight", {true, false}, kKnight, "可他再次回到这里时，仍然对自我产生了怀疑", "boss/knight/portrait"},
        {"both", {true, true}, kKnight, "可他再次回到这里时，仍然对自我产生了怀疑", "boss/knight/portrait"},
    };
    // Each case builds a fresh hub, so no page or save state carries over. A failed ASSERT ends
    // the whole test, and the later cases then do not run.
    for (const Case& c : cases) {
        Cabinet cabinet(c.beaten);
        EXPECT_FALSE(cabinet.hub.shown("BossTujian")) << c.label;
        cabinet.open();
        ASSERT_TRUE(cabinet.hub.shown("BossTujian")) << c.label;
        EXPECT_EQ(cabinet.page(), c.name) << c.label;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test and the rest of the text may change freely.
        EXPECT_EQ(cabinet.book().conText->text.rfind(c.textStart, 0), 0u) << c.label;
        ASSERT_TRUE(cabinet.book().touXimage->sprite) << c.label;
        EXPECT_EQ(cabinet.book().touXimage->sprite->name, c.portrait) << c.label;
        // This object is hidden while the catalogue is open and must come back once it closes.
        EXPECT_FALSE(cabinet.hub.shown("Att")) << c.label;
        ASSERT_TRUE(tapWidget(cabinet.hub.h, &cabinet.book().Close->object(), "close")) << c.label;
        EXPECT_FALSE(cabinet.hub.shown("BossTujian")) << c.label;
        EXPECT_TRUE(cabinet.hub.shown("Att")) << c.label;
    }
}

TEST(BossTujianManger, ThePagesTurnThroughTheBeatenBossesAndOneLockedPage) {
    struct Case {
        const char* label;
        BeatBosses beaten;
        bool next;
        std::vector<std::string> pages;  // after each turn
    };
    // The pages form a ring of the beaten bosses plus one locked page, entered at the knight. With
    // both beaten, next goes knight, clown, locked, knight, and previous goes the other way round.
    // With one boss the ring has two pages, so both directions give the same list. With none
    // beaten there is a single page and a turn stays on it.
    const Case cases[] = {
        {"none, next", {false, false}, true, {kNone, kNone}},
        {"none, previous", {false, false}, false, {kNone, kNone}},
        {"the knight, next", {true, false}, true, {kLocked, kKnight, kLocked}},
        {"the knight, previous", {true, false}, false, {kLocked, kKnight, kLocked}},
        {"both, next", {true, true}, true, {kClown, kLocked, kKnight, kClown}},
        {"both, previous", {true, true}, false, {kLocked, kClown, kKnight, kLocked}},
    };
    for (const Case& c : cases) {
        Cabinet cabinet(c.beaten);
        cabinet.open();
        std::vector<std::string> seen;
        // The opening page is not recorded; the list starts with the page reached by the first
        // turn, and its length sets how many turns are made.
        for (std::size_t i = 0; i < c.pages.size(); ++i) seen.push_back(cabinet.turn(c.next));
        EXPECT_EQ(seen, c.pages) << c.label;
    }

    // Each page shows its own words: the clown's lore, the locked page's question marks.
    Cabinet both({true, true});
    both.open();
    // The book opens at the knight, so one turn reaches the clown and a second the locked page.
    // The name is asserted first, because the checks after it mean nothing on another page.
    ASSERT_EQ(both.turn(true), kClown);
    EXPECT_EQ(both.book().conText->text.rfind("无法包容的真的是自己吗？", 0), 0u);
    EXPECT_EQ(both.book().touXimage->sprite->name, "boss/clown/portrait");
    ASSERT_EQ(both.turn(true), kLocked);
    EXPECT_EQ(both.book().conText->text, "?????");
}

TEST(BossTujianManger, AnyTurnTiltsTheCardEvenWithNothingToShow) {
    Cabinet cabinet({false, false});
    cabinet.open();
    engine::SceneObject& card = *cabinet.book().ZhuCard;
    // Tapped directly instead of through turn(), which waits half a second and would miss the
    // animation.
    tapWidget(cabinet.hub.h, &cabinet.book().nextYe->object(), "next");
    cabinet.hub.h.seconds(0.15);
    // 0.15 s into the turn the card is tilted and the name mostly faded; another 0.5 s must bring
    // back both the upright card and the full alpha.
    EXPECT_GT(card.transform().localEulerAngles().z, 5.0f);
    EXPECT_LT(cabinet.book().nameText->color.a, 0.5f);
    cabinet.hub.h.seconds(0.5);
    EXPECT_NEAR(card.transform().localEulerAngles().z, 0, 1e-3f);
    EXPECT_NEAR(cabinet.book().nameText->color.a, 1, 1e-3f);
}

TEST(ZhanShiGui, EachStatueStandsOnceItsBossHasFallen) {
    struct Case {
        const char* label;
        BeatBosses beaten;
        bool knight, clown;
    };
    // The knight's statue stands if either flag is set, the clown's only for its own flag: {false,
    // true} shows both, {true, false} the knight alone.
    const Case cases[] = {
        {"none", {false, false}, false, false},
        {"the knight", {true, false}, true, false},
        {"the clown alone shows both", {false, true}, true, true},
        {"both", {true, true}, true, true},
    };
    for (const Case& c : cases) {
        Cabinet cabinet(c.beaten);
        // The statues are checked as soon as the hub is built, without opening the catalogue, so
        // they depend on the save alone.
        EXPECT_EQ(cabinet.hub.shown("duoluoQS"), c.knight) << c.label;
        EXPECT_EQ(cabinet.hub.shown("tiyinXC"), c.clown) << c.label;
    }
}

}  // namespace
}  // namespace ladderfall
