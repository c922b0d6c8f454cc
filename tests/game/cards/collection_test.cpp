// The hub's collection as a player meets it: the knight's "查看卡组", the start panel's start
// cards and deck settings, the sealing grid with its allowance, the quality browser and the
// name banner, every step through taps and keys, every choice read back from its save file.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/cards/card_mess_ctrl.h"
#include "game/cards/card_sset.h"
#include "game/cards/cards_main_manger.h"
#include "game/cards/cards_static.h"
#include "game/cards/cheak_this.h"
#include "game/cards/config_cards.h"
#include "game/cards/init_cards.h"
#include "game/cards/paizu_ctrl.h"
#include "game/hub/coming_panel.h"
#include "game/hub/take.h"
#include "game/hub/take_story.h"
#include "game/hub/view_manger.h"
#include "game/persistence/new_save.h"
#include "game/run/scane_mess.h"
#include "tests/game/hub/hub_scene.h"

namespace ladderfall {
namespace {

using engine::SceneObject;

/// The kinds 1, 2, 3 … in order, again from 1 past 26, each unsealed.
std::vector<Cards_Type> owning(int count) {
    std::vector<Cards_Type> cards;
    // The remainder wraps the numbers: i = 25 gives kind 26 and i = 26 gives kind 1 again. Noon is
    // not produced, and for the first 26 entries the index is the kind's number minus one.
    for (int i = 0; i < count; ++i) cards.push_back({static_cast<Card_Ctrl>(i % 26 + 1), false});
    return cards;
}

// The hub scene with helpers that reach the collection's screens the way a player does. Each
// opener starts in the hall and waits out the panels it passes, so a test calls one of them first
// and then works with tapCard and the buttons. The save is filled by a callback handed to the
// base, which lets the scene start from the wanted collection.
struct Collection : hub_test::Hub {
    template <class Before>
    explicit Collection(Before&& before) : Hub(std::forward<Before>(before)) {}
    // The lambda copies the cards and the start choice, so it does not depend on the constructor's
    // arguments. Saving a name keeps the name prompt from showing up in tests that are about
    // something else.
    explicit Collection(std::vector<Cards_Type> cards, Init_Card_Save start = {})
        : Hub([cards, start](Save& save) {
              save.Save_Data(cards);
              save.Save_Data_Init_card(start);
              save.Save_Data_Name("阿明");
          }) {}

    // Turns the object's canvas position into a screen point and taps there, so the tap passes
    // through the input path instead of calling a handler. The extra frame lets the result settle
    // before the test looks at it.
    void tap(SceneObject& o) {
        h.tap(engine::Canvas::canvasToScreen(e, engine::RectTransform::of(o).canvasPosition()));
        h.frames(1);
    }
    void tap(const std::string& name) { tap(object(name)); }
    void tap(engine::Button& b) { tap(b.object()); }

    Paizu_Ctrl& view() { return *object("Paizu_Ctrl").get<Paizu_Ctrl>(); }
    Card_Mess_Ctrl& detail() { return *object("Card_mess").get<Card_Mess_Ctrl>(); }
    Cards_Main_manger& cards() { return *object("Cards_Main_manger").get<Cards_Main_manger>(); }
    /// The grid's slot holding the first entry of a kind.
    Cards_Static& slotOf(Card_Ctrl kind) {
        // Skips null and unfilled slots. With duplicates the lowest index is returned, so a second
        // copy must be reached through Cards_Panel directly.
        for (const auto& slot : cards().Cards_Panel)
            if (slot && slot->Open && slot->Cards_Type.card_type == kind) return *slot;
        // Returning a reference leaves no way to say "none", and a throw ends the test with a
        // clear reason.
        throw std::runtime_error("no filled slot holds that kind");
    }

    void openStartPanel() {
        walkTo("开始游戏");
        h.press(engine::Key::Enter);
        h.seconds(0.5);
    }
    /// Start panel, deck settings, their seal button: the grid in its sealing mode, filled.
    void openSealing() {
        openStartPanel();
        tap("PaiZu_Btn");
        h.seconds(0.4);
        tap("Set_Btn");
        // The wait grows with the collection, 0.05 seconds a card plus half a second: 12 cards
        // wait 1.1 seconds. A fixed wait could look at a large grid before its last slots are
        // filled.
        h.seconds(0.05 * static_cast<double>(cards().Cards_list.size()) + 0.5);
    }
    /// Start panel, start cards, slot `index`: the grid in its choosing mode, filled.
    void openChoosing(int index) {
        // The index runs from 1 to 3 and is lowered by one for the array, so 0 or 4 would read
        // outside it.
        openStartPanel();
        tap("Initial");
        h.seconds(0.4);
        // These are the scene's own object names, uneven spelling included; correcting one here
        // would make the lookup miss.
        const char* slots[] = {"add_button", "AddBUtton2", "AddButton3"};
        tap(slots[index - 1]);
        h.seconds(0.05 * static_cast<double>(cards().Cards_list.size()) + 0.5);
    }
    /// Taps a kind's slot (turning to its page first) and lets the details grow.
    void tapCard(Card_Ctrl kind) {
        // The slot is found before paging, and its own visibility decides when to stop, so the
        // helper needs no knowledge of how many cards fit a page.
        Cards_Static& slot = slotOf(kind);
        while (!slot.object().activeInHierarchy()) tap("next");
        tap(*slot.Do_button);
        h.seconds(0.6);
    }
    // Reads the collection back through the save, so a check on it proves that a change was stored
    // and not merely drawn.
    std::vector<Cards_Type> savedCards() { return Save::Instance->load(); }
};

// The allowance steps up at 10, 12, 15, 17, 18 and 20 cards and then stays at 6. The rows sit on
// each step and beside it, so a limit moved by one card fails.
TEST(Collection, TheSealAllowanceGrowsWithTheCollectionAtEachStepOfItsTable) {
    struct Row {
        int owned;
        const char* text;
    };
    const Row rows[] = {{9, " 可封锁    0/0"},  {10, " 可封锁    0/1"}, {11, " 可封锁    0/1"}, {12, " 可封锁    0/2"},
                        {14, " 可封锁    0/2"}, {15, " 可封锁    0/3"}, {16, " 可封锁    0/3"}, {17, " 可封锁    0/4"},
                        {18, " 可封锁    0/5"}, {19, " 可封锁    0/5"}, {20, " 可封锁    0/6"}, {30, " 可封锁    0/6"}};
    for (const Row& row : rows) {
        // A new scene for each row, since the collection is put into the save before the hub is
        // built.
        Collection c(owning(row.owned));
        c.openSealing();
        ASSERT_TRUE(c.view().Lock_Text) << row.owned;
        EXPECT_EQ(c.view().Lock_Text->text, row.text) << row.owned;
        EXPECT_TRUE(c.view().Lock_Text->object().activeInHierarchy()) << row.owned;
    }
}

// Follows one scene through the counts 0, 1, 3 and 2 against an allowance of 2, so the order of
// the steps matters.
TEST(Collection, SealsAreTakenUpToTheAllowanceThenRefusedAndUnsealingIsAlwaysAllowed) {
    // Twelve cards allow two seals; the twelfth is a second 攻击卡.
    std::vector<Cards_Type> cards = owning(11);
    // Twelve entries but only eleven kinds. Eleven cards would allow one seal, so the allowance of
    // two shows that entries are counted, not kinds.
    cards.push_back({Card_Ctrl::Att_Card, false});
    Collection c(cards);
    c.openSealing();
    c.tapCard(Card_Ctrl::Att_Super);
    EXPECT_EQ(c.detail().Lock_This_Text->text, "封锁卡片");
    // In sealing mode the details offer the seal button and hide the one that picks a start card.
    EXPECT_FALSE(c.detail().Join->object().activeSelf());
    c.tap(*c.detail().Lock_This_Card_Btn);
    // Written at once.
    EXPECT_TRUE(c.savedCards()[1].locking);
    EXPECT_EQ(c.view().Lock_Text->text, " 可封锁    1/2");
    EXPECT_TRUE(c.slotOf(Card_Ctrl::Att_Super).FS->activeSelf());
    // Gives the details time to go away before the next slot is tapped.
    c.h.seconds(0.6);

    // Sealing one of two duplicates seals both, and both count.
    c.tapCard(Card_Ctrl::Att_Card);
    c.tap(*c.detail().Lock_This_Card_Btn);
    // A fresh copy of the saved list; the one read before this tap would not show the new seals.
    auto saved = c.savedCards();
    EXPECT_TRUE(saved[0].locking);
    EXPECT_TRUE(saved[11].locking);
    // One seal was free, so the tap was accepted, and the two copies took the count from 1 to 3.
    // The allowance decides whether a seal may begin, not how high the count ends.
    EXPECT_EQ(c.view().Lock_Text->text, " 可封锁    3/2");
    // slotOf would return the first copy at index 0, so the second is addressed by its place in
    // the grid.
    EXPECT_TRUE(c.cards().Cards_Panel[11]->FS->activeSelf());
    c.h.seconds(0.6);

    // No seal is left: the panel closes and nothing is sealed.
    c.tapCard(Card_Ctrl::Flame);
    c.tap(*c.detail().Lock_This_Card_Btn);
    c.h.seconds(0.6);
    // Flame is kind 9 and the collection starts at kind 1, so it sits at index 8.
    EXPECT_FALSE(c.savedCards()[8].locking);
    EXPECT_FALSE(c.slotOf(Card_Ctrl::Flame).FS->activeSelf());
    // The details are put away by shrinking to zero scale, so the scale is what tells closed from
    // open.
    EXPECT_NEAR(c.detail().transform().localScale().x, 0, 1e-3f);

    // Unsealing is allowed even over the allowance.
    c.tapCard(Card_Ctrl::Att_Super);
    EXPECT_EQ(c.detail().Lock_This_Text->text, "解锁卡片");
    c.tap(*c.detail().Lock_This_Card_Btn);
    EXPECT_FALSE(c.savedCards()[1].locking);
    // Only one copy of Att_Super is owned, so the count drops by one, from 3 to 2.
    EXPECT_EQ(c.view().Lock_Text->text, " 可封锁    2/2");
}

// Ten cards allow exactly one seal. The pool is read after Start_Game is tapped and must hold the
// other nine.
TEST(Collection, ASealedKindLeavesTheDropPoolTheStartButtonRebuilds) {
    Collection c(owning(10));
    c.openSealing();
    c.tapCard(Card_Ctrl::Speedup);
    c.tap(*c.detail().Lock_This_Card_Btn);
    c.h.seconds(0.6);
    c.tap(c.view().close->object());
    // The grid has to be gone before the start button behind it can take the tap.
    c.h.seconds(0.7);
    EXPECT_FALSE(c.shown("Paizu_Ctrl"));
    c.tap("Start_Game");
    const auto& pool = Scane_Mess::Instate->Can_card_list;
    ASSERT_EQ(pool.size(), 9u);
    for (const Cards_Type& card : pool) EXPECT_NE(card.card_type, Card_Ctrl::Speedup);
}

// Twelve cards with one sealed give 12 in total, 11 that can drop and one of two seals used. The
// seal is set in the save, so the numbers come from the loaded collection.
TEST(Collection, TheDeckSettingsCountTheCardsThatCanDropAndTheSeals) {
    std::vector<Cards_Type> cards = owning(12);
    cards[4].locking = true;
    Collection c(cards);
    c.openStartPanel();
    c.tap("PaiZu_Btn");
    c.h.seconds(0.4);
    const Config_Cards& deck = *c.object("PaiZu_Obj").get<Config_Cards>();
    // Each label has its own format: the total carries a slash, and the seal count has spaces
    // around its slash, unlike the grid's text.
    EXPECT_EQ(deck.Zong_Su->text, "/12");
    EXPECT_EQ(deck.UnLocking->text, "11");
    EXPECT_EQ(deck.CanLoking->text, "1 / 2");
    EXPECT_EQ(deck.zongshu->text, "12");
    c.tap(*deck.Close_Btn);
    c.h.seconds(0.4);
    EXPECT_NEAR(deck.transform().localScale().x, 0, 1e-3f);
}

// Each case builds its own scene from the same saved choice, because an accepted card overwrites
// the save that the next case starts from.
TEST(Collection, AtMostTwoOfTheStartCardsAreEpic) {
    // Saved: 大砍斧 and 时间沙漏 (epic), 攻击卡 (normal).
    const Init_Card_Save saved{Card_Ctrl::Iron_Axe, Card_Ctrl::TimeLow, Card_Ctrl::Att_Card};
    struct Case {
        int slot;
        Card_Ctrl chosen;
        bool taken;
    };
    // In the second case, swapping one epic for another would still leave two, yet it is refused:
    // the count includes the card about to be replaced.
    const Case cases[] = {{3, Card_Ctrl::Giant_tanks, false},  // a third epic
                          {1, Card_Ctrl::Die_all, false},      // even in an epic card's own slot
                          {3, Card_Ctrl::Flame, true},         // a rare card is welcome
                          {1, Card_Ctrl::Add_Heath_Card, true}};
    for (const Case& k : cases) {
        Collection c(owning(26), saved);
        c.openChoosing(k.slot);
        c.tapCard(k.chosen);
        // The reverse of sealing mode: the pick button is offered and the seal button hidden.
        EXPECT_TRUE(c.detail().Join->object().activeSelf());
        EXPECT_FALSE(c.detail().Lock_This_Card_Btn->object().activeSelf());
        c.tap(*c.detail().Join);
        c.h.seconds(0.4);
        const Init_Card_Save now = Save::Instance->load_Data_init();
        Init_Card_Save expected = saved;
        // Handles slots 1 and 3 only; a case for slot 2 would be written into card3 unless this
        // line and the similar choices below were extended.
        if (k.taken) (k.slot == 1 ? expected.card1 : expected.card3) = k.chosen;
        // Compares all three start cards, so a refusal must leave the whole choice alone and an
        // accepted card must change just its own slot.
        EXPECT_EQ(now, expected) << k.slot;
        if (k.taken) {
            // The choice has to reach the run's data as well as the save, because a run started
            // now takes its cards from there.
            EXPECT_EQ(k.slot == 1 ? Scane_Mess::Instate->card1 : Scane_Mess::Instate->card3, k.chosen);
            c.h.seconds(0.7);
            EXPECT_FALSE(c.shown("Paizu_Ctrl"));
            const Init_Cards& init = *c.object("Init").get<Init_Cards>();
            const Card_SSet& shown = *(k.slot == 1 ? init.card1 : init.card3);
            // Knows just the two accepted kinds of the table, so another accepted case needs its
            // name added here.
            EXPECT_EQ(shown.cardName->text, k.chosen == Card_Ctrl::Flame ? "火焰灾厄" : "小血瓶");
        } else {
            // A refusal is told in the details and in the log, and the grid stays open for another
            // choice.
            EXPECT_EQ(c.detail().cardXianzhiTip->text, "你最多只能携带两张史诗卡哦");
            EXPECT_TRUE(c.h.logged("你最多只能携带两张史诗卡哦"));
            EXPECT_TRUE(c.shown("Paizu_Ctrl"));
        }
    }
}

// With no start choice saved the three cards are Noon. Picking for slot 2 must fill that slot
// alone and leave Noon on both sides of it.
TEST(Collection, AnEmptyStartSlotShowsNothingAndAChosenCardGoesIntoTheNextRun) {
    Collection c(owning(3));
    c.openChoosing(2);
    const Init_Cards& init = *c.object("Init").get<Init_Cards>();
    EXPECT_FALSE(init.card1->object().activeSelf());
    EXPECT_FALSE(init.card2->object().activeSelf());
    c.tapCard(Card_Ctrl::Add_Heath_Card);
    c.tap(*c.detail().Join);
    EXPECT_EQ(Save::Instance->load_Data_init(),
              (Init_Card_Save{Card_Ctrl::Noon, Card_Ctrl::Add_Heath_Card, Card_Ctrl::Noon}));
    EXPECT_TRUE(init.card2->object().activeSelf());
    EXPECT_EQ(init.card2->text->text, "Buff");
    EXPECT_EQ(Scane_Mess::Instate->card2, Card_Ctrl::Add_Heath_Card);
    EXPECT_EQ(Scane_Mess::Instate->card1, Card_Ctrl::Noon);
}

// The knight opens the grid in mode 0, where the details show neither the pick button nor the seal
// button.
TEST(Collection, TheKnightShowsEveryOwnedCardToLookAtOnly) {
    Collection c(owning(26));
    c.walkTo("城堡骑士");
    c.interact();
    c.h.seconds(1.1);
    Take_Story& group = *c.object("骑士卡组").get<Take_Story>();
    EXPECT_EQ(group.Yes->text, "查看卡组");
    c.tap(*group.Yes_button);
    // The same wait as in the openers, worked out for 26 cards: 1.8 seconds.
    c.h.seconds(26 * 0.05 + 0.5);
    ASSERT_TRUE(c.shown("Paizu_Ctrl"));
    EXPECT_EQ(Paizu_Ctrl::Type, 0);
    ASSERT_EQ(c.cards().Cards_Panel.size(), 26u);
    for (const auto& slot : c.cards().Cards_Panel) EXPECT_TRUE(slot->Open);
    EXPECT_EQ(c.view().pageText->text, "1 / 2");
    EXPECT_EQ(c.slotOf(Card_Ctrl::BuWen_Shiji).cardName->text, "不稳定的试剂");

    // BuWen_Shiji is the last of the 26 kinds, so tapCard has to turn the page before it can tap
    // the slot.
    c.tapCard(Card_Ctrl::BuWen_Shiji);  // on the second page
    EXPECT_EQ(c.view().pageText->text, "2 / 2");
    EXPECT_NEAR(c.detail().transform().localScale().x, 0.4291f, 1e-3f);
    c.h.seconds(0.5);
    EXPECT_EQ(c.detail().Card_Name->text, "不稳定的试剂");
    EXPECT_EQ(c.detail().Bootm->text, "Orlimae - 设计");
    EXPECT_FALSE(c.detail().Join->object().activeSelf());
    EXPECT_FALSE(c.detail().Lock_This_Card_Btn->object().activeSelf());
    // Backspace puts the card away; the grid behind it waits for its own close.
    c.h.press(engine::Key::Backspace);
    c.h.seconds(0.7);
    EXPECT_NEAR(c.detail().transform().localScale().x, 0, 1e-3f);
    EXPECT_TRUE(c.shown("Paizu_Ctrl"));
    c.h.press(engine::Key::Backspace);
    c.h.seconds(0.7);
    EXPECT_FALSE(c.shown("Paizu_Ctrl"));
}

TEST(Collection, TheQualityBrowserShowsOnePageOfEachQuality) {
    struct Case {
        const char* button;
        const char* page;
        std::size_t kinds;
        const char* firstName;
    };
    // Normal 1, 3, 8, 18; rare 2, 4, 5, 7, 9, 13, 15, 16, 17, 24, 26; epic 6, 10, 11, 12, 14, 19, 25.
    const Case cases[] = {{"Nor_mal_Btn", "Nor_mal_Panel", 4, "Att_Card"},
                          {"Rate_Btn", "Rate_Panel", 11, "Att_Super"},
                          {"Epic_Btn", "Epic_Panel", 7, "Iron_Axe"}};
    for (const Case& k : cases) {
        // One owned card is enough: the browser lists the kinds of a quality whether the player
        // has them or not.
        Collection c(owning(1));
        c.walkTo("城堡骑士");
        c.interact();
        c.h.seconds(1.1);
        c.tap(*c.object("骑士卡组").get<Take_Story>()->Yes_button);
        c.h.seconds(0.5);
        c.tap("quality");
        c.h.seconds(0.4);
        c.tap(k.button);
        SceneObject& page = c.object(k.page);
        EXPECT_FALSE(c.shown("Start_panelk"));
        // The pages replace one another, so opening one must leave the other two hidden.
        for (const char* other : {"Nor_mal_Panel", "Rate_Panel", "Epic_Panel"})
            if (std::string(other) != k.page) {
                EXPECT_FALSE(c.shown(other)) << k.page;
            }
        // The page's title, then one face per kind of the quality.
        ASSERT_EQ(page.children().size(), k.kinds + 1) << k.page;
        // Child 0 is the title, so the faces start at 1. For the normal page that makes 5 children
        // for 4 kinds.
        EXPECT_EQ(page.child(1)->name(), k.firstName);
    }
}

TEST(Collection, APlayerWithoutANameIsAskedForOneAndMayWalkOnFirst) {
    Collection named(owning(1));
    EXPECT_FALSE(named.shown("Creat_Name"));
    EXPECT_EQ(Scane_Mess::Instate->Name, "阿明");
    EXPECT_TRUE(named.h.logged("读取总共的卡牌是1"));

    // An empty callback leaves the save without a name, and that is what brings up the prompt.
    Collection fresh([](Save&) {});
    ASSERT_TRUE(fresh.shown("Creat_Name"));
    fresh.h.seconds(0.4);
    EXPECT_EQ(fresh.object("note").get<engine::Text>()->text, "为你的骑士起个名字吧");
    fresh.tap(fresh.object("later"));
    EXPECT_FALSE(fresh.shown("Creat_Name"));
    // Putting the question off must leave the player in the hall, with the naming panel still
    // closed.
    EXPECT_TRUE(fresh.shown("Att"));
    EXPECT_FALSE(fresh.shown("New_Save"));
}

TEST(Collection, TheNamePromptAsksOnceASessionAndCoversNoButton) {
    Collection fresh([](Save&) {});
    ASSERT_TRUE(fresh.shown("Creat_Name"));
    // The banner keeps clear of the gold and of every corner button.
    const auto box = [](engine::SceneObject& o) { return engine::RectTransform::of(o).canvasCorners(); };
    const auto banner = box(fresh.object("Creat_Name_content"));
    View_manger& view = *View_manger::Instace;
    // The views are picked by fixed position, 3 for the gold and 7 for the parent of the corner
    // buttons. The count below notices when that order or the number of buttons changes.
    std::vector<engine::SceneObject*> others{view.All_Views[3].get()};
    for (engine::SceneObject* b : view.All_Views[7]->children())
        if (b->get<engine::Button>()) others.push_back(b);
    ASSERT_EQ(others.size(), 5u);  // the gold, music, joystick, scale and fold buttons
    for (engine::SceneObject* o : others) {
        const auto other = box(*o);
        // Two boxes are apart when one ends before the other begins on either axis, with corner 0
        // as the low corner and corner 2 as the high one. Edges that merely touch count as apart.
        const bool apart = other[2].x <= banner[0].x || other[0].x >= banner[2].x || other[2].y <= banner[0].y ||
                           other[0].y >= banner[2].y;
        EXPECT_TRUE(apart) << o->name();
    }
    fresh.h.seconds(0.4);
    fresh.tap(fresh.object("later"));
    EXPECT_FALSE(fresh.shown("Creat_Name"));
    // Back in the hall from a run, still nameless: the player is not asked again.
    fresh.h.load(0);
    fresh.h.frames(3);
    // Shows that the hall really is loaded, as the missing banner would otherwise prove nothing.
    EXPECT_NE(fresh.h.find("Att"), nullptr);
    EXPECT_FALSE(fresh.shown("Creat_Name"));
}

TEST(Collection, TheNamePromptOpensTheNamingPanel) {
    Collection fresh([](Save&) {});
    ASSERT_TRUE(fresh.shown("Creat_Name"));
    fresh.h.seconds(0.4);
    fresh.tap(fresh.object("name"));
    EXPECT_FALSE(fresh.shown("Creat_Name"));
    // The naming panel must be up before its component is searched for and dereferenced.
    ASSERT_TRUE(fresh.shown("New_Save"));
    EXPECT_EQ(fresh.e.findObjectOfType<New_Save>()->take->text, "为自己起个名字吧。");
}

// The slot is checked straight after the refresh with no frame in between, so it must not wait its
// turn as cards do when the grid opens.
TEST(Collection, ACardWonWhileTheGridIsUpTakesTheNextSlotAtOnce) {
    Collection c(owning(2));
    c.walkTo("城堡骑士");
    c.interact();
    c.h.seconds(1.1);
    c.tap(*c.object("骑士卡组").get<Take_Story>()->Yes_button);
    c.h.seconds(0.5);
    ASSERT_EQ(c.cards().Cards_Panel.size(), 2u);
    // A pack, a prize or a devil card adds to the saved collection and asks the grid to refresh.
    std::vector<Cards_Type> more = owning(2);
    // Owning two gives kinds 1 and 2, and this adds kind 1 again. A duplicate must get a slot of
    // its own instead of merging with the first.
    more.push_back({Card_Ctrl::Att_Card, false});
    Save::Instance->Save_Data(more);
    c.cards().Updata_This();
    ASSERT_EQ(c.cards().Cards_Panel.size(), 3u);
    EXPECT_TRUE(c.cards().Cards_Panel[2]->Open);
    EXPECT_EQ(c.cards().Cards_Panel[2]->cardName->text, "攻击卡");
    // The run's card count has to follow the refresh too, from 2 to 3.
    EXPECT_EQ(Scane_Mess::Instate->Get_ALL_Num(), 3);
}

TEST(Collection, TheDevilShopOnlyShowsItsCardsWhateverModeTheGridWasLastOpenedIn) {
    // A devil card the player does not own is neither a start card nor his to seal, even
    // right after the grid chose or sealed cards.
    for (const bool sealing : {false, true}) {
        Collection c([](Save& save) {
            // Kinds 1 to 12 are owned and devil is kind 21, so the shop shows a card that is not
            // in the collection.
            save.Save_Data(owning(12));
            save.Save_Data_Name("阿明");
            save.save_DiXiashi_Key(1);
        });
        // Leaves the grid in one of its two acting modes, which must not carry over to the shop.
        if (sealing)
            c.openSealing();
        else
            c.openChoosing(1);
        c.tap(*c.view().close);
        c.h.seconds(0.7);
        // The choosing route passes through the start cards panel, which has to be closed before
        // the start panel beneath it can be.
        if (!sealing) {
            c.tap(*c.object("Init").get<Init_Cards>()->close);
            c.h.seconds(0.4);
        }
        c.tap(*c.object("Start_Panel").findChild("Close_button"));
        c.h.seconds(0.6);
        c.walkTo("地下室");
        c.interact();
        c.h.seconds(0.4);
        c.tap("Devil_Shop");
        c.h.seconds(0.4);
        c.tap(*c.object("Devil_Card_devil").findChild("Show_mess"));
        c.h.seconds(0.6);
        // Makes sure the details now show the shop's card; the hidden buttons would mean little on
        // a card left from before.
        ASSERT_EQ(c.detail().card_, Card_Ctrl::devil) << sealing;
        EXPECT_FALSE(c.detail().Join->object().activeSelf()) << sealing;
        EXPECT_FALSE(c.detail().Lock_This_Card_Btn->object().activeSelf()) << sealing;
    }
}

}  // namespace
}  // namespace ladderfall
