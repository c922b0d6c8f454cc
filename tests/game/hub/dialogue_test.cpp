// The dialogue panel: the typed line's pace, the king's sayings and stories, the choice
// groups and what their Yes and No open, and the close that no talk interrupts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/random.h"
#include "engine/ui/text.h"
#include "game/hub/take.h"
#include "game/hub/take_story.h"
#include "game/hub/total_panel.h"
#include "tests/game/hub/hub_scene.h"

namespace ladderfall {
namespace {

using hub_test::Hub;

// Inherits the hub's constructors so a test can pass a callback that fills the save, as the
// confession test does with its records.
struct Talk : Hub {
    using Hub::Hub;
    Take& take() { return *Take::Instance; }
    const std::string& line() { return take().Mess->text; }
    bool closeShown() { return take().Close_button->activeSelf(); }
    // The index picks the speaker's choice group: 0 is the king, 1 the knight, 2 the priest and 3
    // the kitten.
    Take_Story& group(int i) { return *take().shoeTake_s[static_cast<std::size_t>(i)]->get<Take_Story>(); }
    /// Types lines as a saying or a story, from now.
    void type(std::vector<std::string> lines, bool story) { take().start(take().Take_Smting(std::move(lines), story)); }
    /// Opens the king's talk; the draws decide between a saying and a story's offer.
    void talkToKing(std::vector<int> draws) {
        // Draws are used in the order given. The first decides between a saying and an offer, and
        // the second, if there is one, picks the saying: {0, 28} tells the saying at index 28.
        for (int d : draws) e.random().queueInt(d);
        // Sets the flag for being at the king directly, so the hero need not walk there.
        Player_main_Ctiy::Now_Take = true;
        interact();
        h.seconds(0.5);  // the panel opens, then the king talks
    }
};

TEST(Dialogue, EachLineIsTypedInHalfASecondAndHeldTwoForASaying) {
    Talk t;
    t.type({"一二三四", "五六七八"}, false);
    t.h.seconds(0.25);
    // Sizes are in bytes, and each of these characters takes three in UTF-8, so the full line is
    // 12. Halfway through typing the text must be neither empty nor complete.
    EXPECT_TRUE(t.line().size() > 0 && t.line().size() < std::string("一二三四").size()) << t.line();
    // Finding the typed text at position 0 means it is a prefix of the full line, so characters
    // appear from the start and in order.
    EXPECT_EQ(std::string("一二三四").rfind(t.line(), 0), 0u) << t.line();
    t.h.seconds(0.3);
    EXPECT_EQ(t.line(), "一二三四");
    // A line lasts 0.5 s of typing plus 2 s of holding, so the change comes at 2.5 s. The samples
    // at 2.45 s and 3.05 s sit just before it and just after the second line is complete.
    t.h.seconds(1.9);  // 2.45 s in: still the first line
    EXPECT_EQ(t.line(), "一二三四");
    t.h.seconds(0.6);  // 3.05 s in: the second line is fully typed
    EXPECT_EQ(t.line(), "五六七八");
    EXPECT_FALSE(t.closeShown());
    t.h.seconds(1.85);  // 4.9 s
    EXPECT_FALSE(t.closeShown());
    t.h.seconds(0.15);  // 5.05 s: two lines of 0.5 s typing and 2 s each
    EXPECT_TRUE(t.closeShown());
}

TEST(Dialogue, AStoryOfEighteenLinesShowsTheCloseControlAfterItsLastLine) {
    Talk t;
    t.e.random().queueInt(1);  // the second story, the violinist's
    t.take().Take_Big_Take();
    t.h.seconds(0.55);
    EXPECT_EQ(t.line(), "-优雅的提琴手-");
    // Story lines are held for 1.5 s rather than 2, giving 2 s a line. The checks at 35.85 s and
    // 36.05 s enclose the end at 36 s, so a change to either duration fails here.
    t.h.seconds(35.3);  // 35.85 s: 18 lines of 0.5 s typing and 1.5 s each make 36 s
    EXPECT_FALSE(t.closeShown());
    t.h.seconds(0.2);
    EXPECT_TRUE(t.closeShown());
}

TEST(Dialogue, ANewTalkWhileALineIsTypingReplacesIt) {
    Talk t;
    t.type({"一二三四", "五六七八"}, false);
    // Stops in the middle of the first line, so the new talk has to cancel typing that is under
    // way.
    t.h.seconds(0.25);
    t.e.random().queueInt(0);   // a saying
    t.e.random().queueInt(13);  // the fourteenth
    t.take().Take_sm();
    t.h.seconds(0.55);
    EXPECT_EQ(t.line(), "我接个电话");
    // By now 3.05 s have passed since the new talk began. Its single line ended at 2.5 s, which is
    // why the close control is showing, and the old second line would have appeared too.
    t.h.seconds(2.5);  // the old talk's second line never comes
    EXPECT_EQ(t.line(), "我接个电话");
    EXPECT_TRUE(t.closeShown());
}

TEST(Dialogue, TheKingSaysASayingOrOffersAStory) {
    struct Case {
        int draw;  ///< the draw in [0, 10): above 5 offers a story
        bool offer;
    };
    // 5 and 6 lie on either side of the limit, while 0 and 9 are the ends of the range.
    for (const Case c : {Case{5, false}, Case{0, false}, Case{6, true}, Case{9, true}}) {
        Talk t;
        t.talkToKing({c.draw, 6});  // a saying would be the seventh
        t.h.seconds(0.6);
        EXPECT_EQ(t.take().shoeTake_s[0]->activeSelf(), c.offer) << c.draw;
        // The panel's own close control and the offer exclude each other: while a choice waits for
        // an answer, that control stays hidden.
        EXPECT_EQ(t.take().ALL_Close->object().activeSelf(), !c.offer) << c.draw;
        if (c.offer)
            EXPECT_EQ(t.group(0).tile_Text->text, "愿意听我讲个故事吗?") << c.draw;
        else
            EXPECT_EQ(t.line(), "拯救公主是你唯一的使命") << c.draw;
    }
}

TEST(Dialogue, TheKingsSayingsAreTypedLineByLineAsWritten) {
    struct Case {
        int index;
        std::vector<std::string> lines;
    };
    // Texts are compared exactly, so the double space in the first and the trailing space in the
    // second are part of what must match.
    const Case cases[] = {
        {0, {"可我究竟说的是什么呢  思考的价值吗"}},
        {3, {"可故事的结局终究会是美好的 ", "公主被解救  骑士获得了奖赏", "没有痛苦的故事真的存在吗"}},
        {10, {"偶尔也要施舍一点广告给开发者，他们真的很累"}},
        {20, {"如果有很多人在这座城堡，我会很开心的", "开发者也会更有动力"}},
        {28, {"这座城堡发生过怪事", "黑夜中隐隐约约能听到野兽的撕哄"}},
        {29, {"因为这座城堡在哭泣，每个人都背负着独自的痛苦"}},
    };
    for (const Case& c : cases) {
        Talk t;
        t.talkToKing({0, c.index});
        for (const std::string& expected : c.lines) {
            // 0.55 s and 1.95 s add up to 2.5 s, the length of one line. Each pass therefore
            // samples its line at the same point, just after typing ends, however many lines came
            // before.
            t.h.seconds(0.55);
            EXPECT_EQ(t.line(), expected) << c.index;
            t.h.seconds(1.95);
        }
    }
}

TEST(Dialogue, TheNineStoriesHaveTheirLengthsAndOpenings) {
    struct Case {
        std::size_t lines;
        const char* first;
    };
    const Case cases[] = {{5, "我当然是国王"},    {18, "-优雅的提琴手-"}, {11, "我有没有给你讲过哭泣王子的故事"},
                          {10, "-黑色的白雪-"},   {12, "-灰色骑士-"},     {12, "国王特别喜欢在城堡上面看夕阳"},
                          {10, "-敲钟人的故事-"}, {8, "-弱小的骑士-"},    {11, "-风一样的旅人-"}};
    Talk t;
    // The list sizes are asserted first, because the loop below indexes nine stories and would
    // read past the end of a shorter list.
    ASSERT_EQ(t.take().samll_Story_List.size(), 30u);
    ASSERT_EQ(t.take().Big_Story_List.size(), 9u);
    for (std::size_t i = 0; i < 9; ++i) {
        EXPECT_EQ(t.take().Big_Story_List[i].size(), cases[i].lines) << i;
        EXPECT_EQ(t.take().Big_Story_List[i].front(), cases[i].first) << i;
    }
}

TEST(Dialogue, YesToTheKingsOfferTellsAStory) {
    Talk t;
    t.talkToKing({7});
    t.h.seconds(1.1);
    // Queued only once the offer is on screen, so pressing Yes is what uses it. Story 0 is chosen
    // and its opening line is typed.
    t.e.random().queueInt(0);
    t.group(0).Yes_button->press();
    t.h.seconds(0.55);
    EXPECT_EQ(t.line(), "我当然是国王");
    EXPECT_FALSE(t.take().Button1->object().activeSelf());
}

TEST(Dialogue, TheDialogueDoesNotReopenWhileItCloses) {
    Talk t;
    t.talkToKing({0, 0});
    t.h.seconds(3);
    t.take().Close_button->get<engine::Button>()->press();
    EXPECT_TRUE(Take::closeing);
    // Still inside the closing animation, so the interaction that follows must be ignored although
    // the hero is at the king.
    t.h.seconds(0.3);
    t.interact();  // still at the king
    // 1.1 s after the press the panel is fully shrunk and the closing flag is down. Had the
    // earlier interaction been accepted, the scale would not be 0 here.
    t.h.seconds(0.8);
    EXPECT_NEAR(t.take().transform().localScale().x, 0, 1e-3f);  // shrunk away, not reopened
    EXPECT_FALSE(Take::closeing);
    // The same call that was ignored a moment ago now works, so the closing flag alone was holding
    // it back.
    t.interact();
    t.h.seconds(0.55);
    EXPECT_NEAR(t.take().transform().localScale().x, 0.84f, 1e-3f);
}

TEST(Dialogue, NoOnAPromptClosesTheWholePanel) {
    Talk t;
    Player_main_Ctiy::CBqs = true;
    t.interact();
    t.h.seconds(1.1);
    EXPECT_EQ(t.group(1).tile_Text->text, "Hi,有什么需要我帮助的");
    t.group(1).No_button->press();
    t.h.seconds(0.6);
    EXPECT_NEAR(t.take().transform().localScale().x, 0, 1e-3f);
    // Closing must also hide the choice group, and the hub's controls must return, or the next
    // talk would start with leftovers on screen.
    EXPECT_FALSE(t.take().shoeTake_s[1]->activeSelf());
    EXPECT_TRUE(t.shown("Att"));
}

TEST(Dialogue, EachSpeakersYesOpensWhatItOffers) {
    struct Case {
        const char* speaker;
        // Points at the static flag that marks whom the hero is next to, so one loop can drive
        // different speakers.
        bool* flag;
        int group;
        const char* opened;
        const char* logged;
    };
    const Case cases[] = {{"knight", &Player_main_Ctiy::CBqs, 1, "Paizu_Ctrl", "骑士卡组"},
                          {"priest", &Player_main_Ctiy::mushi, 2, "jinxingJiuShuPanel", "进行祈祷+确定加血"}};
    for (const Case& c : cases) {
        Talk t;
        *c.flag = true;
        t.interact();
        t.h.seconds(0.6);
        t.group(c.group).Yes_button->press();
        t.h.frames(2);
        EXPECT_TRUE(t.shown(c.opened)) << c.speaker;
        EXPECT_TRUE(t.h.logged(c.logged)) << c.speaker;
    }
}

TEST(Dialogue, ThePriestsConfessionShowsTheSavedRecords) {
    // The records are written through the save callback, and the name, floor and kill count must
    // then appear in the panel's sentences exactly as stored: 12 gives "12层" and 40 gives "40只怪物".
    Talk t([](Save& save) {
        save.save_MaxCeng(12);
        save.save_JsEmenyCount(40);
        save.Save_Data_Name("阿明");
    });
    Player_main_Ctiy::mushi = true;
    t.interact();
    t.h.seconds(0.6);
    EXPECT_EQ(t.group(2).Yes->text, "进行救赎");
    // The confession has its own button beside the group's Yes, which leads to healing instead.
    t.take().ltch->press();
    t.h.seconds(0.85);
    EXPECT_TRUE(t.h.logged("执行忏悔"));
    const TotalPanel& records = *TotalPanel::instance;
    // Width and height have different final scales, so they are checked separately.
    EXPECT_NEAR(records.transform().localScale().x, 1.38f, 1e-3f);
    EXPECT_NEAR(records.transform().localScale().y, 1.36f, 1e-3f);
    EXPECT_EQ(records.zero->text, "亲爱的[阿明]骑士");
    EXPECT_EQ(records.one->text, "- 你最高挑战到：12层");
    EXPECT_EQ(records.two->text, "- 你已经英勇的击杀了40只怪物");
    EXPECT_EQ(records.three->text, "- 授予你[锋芒毕露]称号");
}

TEST(Dialogue, TheConfessionClosesByItsOwnButtonOrBackspace) {
    // Both ways of closing must end in the same state, so each gets a new hub and opens the
    // records from the beginning.
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "Backspace" : "the button");
        Talk t;  // nobody has named his knight yet
        Player_main_Ctiy::mushi = true;
        t.interact();
        t.h.seconds(0.6);
        t.take().ltch->press();
        t.h.seconds(0.85);
        const TotalPanel& records = *TotalPanel::instance;
        // With no name saved, the greeting falls back to a default word instead of leaving the
        // brackets empty.
        EXPECT_EQ(records.zero->text, "亲爱的[冒险者]骑士");
        // Asserted because the button is dereferenced next, both for its caption and for the
        // press.
        ASSERT_TRUE(records.shouxia);
        EXPECT_EQ(records.shouxia->object().child(0)->get<engine::Text>()->text, "关闭");
        if (byKey)
            t.h.press(engine::Key::Backspace);
        else
            records.shouxia->press();
        t.h.seconds(0.55);
        EXPECT_NEAR(records.transform().localScale().x, 0, 1e-3f);
    }
}

TEST(Dialogue, OnlyTheKnightsTalkShowsTheCardPackShop) {
    Talk t;
    // The knight first, so the kitten's talk comes after a talk that showed the shop.
    Player_main_Ctiy::CBqs = true;
    t.interact();
    t.h.seconds(0.6);
    EXPECT_TRUE(t.take().Buy_card->object().activeSelf());
    t.take().Close_This();
    // Cleared by hand, since otherwise the knight's flag would still be set alongside the kitten's
    // when the next talk opens.
    Player_main_Ctiy::CBqs = false;
    // Waits out the closing animation; an interaction during it would be ignored and the kitten's
    // talk would never open.
    t.h.seconds(1.1);
    Player_main_Ctiy::Xiaomiaomiao = true;
    t.interact();
    t.h.seconds(0.6);
    EXPECT_EQ(t.take().Name->text, "小喵喵");
    // The shop was visible in the previous talk, so this shows that it is hidden again for a
    // speaker who does not offer it.
    EXPECT_FALSE(t.take().Buy_card->object().activeSelf());
    EXPECT_FALSE(t.take().ltch->object().activeSelf());
}

TEST(Dialogue, ASecondPatWhileTheKittenMeowsShowsNoNewMeow) {
    Talk t;
    // Each draw picks a meow: 0 is for the greeting, 2 for the first pat and 3 for the second.
    t.e.random().queueInt(0);  // "喵喵喵"
    Player_main_Ctiy::Xiaomiaomiao = true;
    t.interact();
    t.h.seconds(0.4);
    EXPECT_EQ(t.group(3).tile_Text->text, "喵喵喵");
    t.e.random().queueInt(2);  // "喵呜"
    t.group(3).Yes_button->press();
    // Only three frames pass, so the first pat's meow is still playing when the second pat
    // arrives.
    t.h.frames(3);
    t.e.random().queueInt(3);  // a pat in the middle of the meow changes nothing
    t.group(3).Yes_button->press();
    t.h.seconds(0.4);
    // The text belongs to draw 2. Had the second pat restarted the meow, draw 3 would have chosen
    // the text instead.
    EXPECT_EQ(t.group(3).tile_Text->text, "喵呜");
    EXPECT_TRUE(t.h.logged("执行摸摸"));
}

}  // namespace
}  // namespace ladderfall
