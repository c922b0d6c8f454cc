// The tutorial played as a new knight plays it: the teacher's lines in their order and with
// their waits, the goblins fought with the sword and with a card, the hand opened, a card
// tapped and dragged, the hand closed, the run's end shown and the hub reached. A tap, a
// press or a drag at a step that does not ask for it leaves the lesson where it is.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/headless/harness.h"
#include "engine/render/art_set.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/cards/card.h"
#include "game/cards/card_manger.h"
#include "game/cards/drag_ui.h"
#include "game/enemies/normal_enemy.h"
#include "game/hub/teaching_take.h"
#include "game/hub/view_manger.h"
#include "game/player/player.h"
#include "game/run/game_manger.h"
#include "game/scenes/scene_indices.h"
#include "game/scenes/scenes.h"

using namespace ladderfall;
using engine::Vec2;

namespace {

/// A line the teacher types, and the seconds he waits after it before the next row.
struct Row {
    std::string line;
    double wait;
};
using Rows = std::vector<Row>;

class Tutorial : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        engine::ArtSet::publish(std::make_shared<engine::ArtSet>(
            engine::ArtSet::load(std::filesystem::path(LADDERFALL_ASSET_DIR) / "sprites")));
    }

    void SetUp() override {
        engine::EngineConfig c;
        c.seed = 5;
        h = std::make_unique<engine::Harness>(c);
        registerScenes(e());
        h->load(kTutorialScene);
        h->frames(1);
        ASSERT_NE(Teaching_Take::Instace, nullptr);
    }
    void TearDown() override {
        for (const auto& line : h->log())
            if (line.find("Exception in") != std::string::npos) ADD_FAILURE() << line;
    }

    engine::Engine& e() { return h->engine(); }
    Teaching_Take& script() { return *Teaching_Take::Instace; }
    Card_Manger& hand() { return *Card_Manger::Instance; }
    std::string said() { return script().doTake->text; }
    bool shown(const engine::Ref<engine::SceneObject>& o) { return o && o->activeInHierarchy(); }

    Vec2 onScreen(engine::SceneObject& o) {
        return engine::Canvas::canvasToScreen(e(), engine::RectTransform::of(o).canvasPosition());
    }
    Vec2 onScreen(engine::Vec3 world) { return engine::Canvas::worldToScreen(e(), world); }
    void tapToggle() { h->tap(onScreen(hand().Card_rool_out->object())); }
    void tapCard(std::size_t i) { h->tap(onScreen(*hand().Cards.at(i))); }
    /// Takes card i a little above its centre, as a thumb does, and drags it onto a goblin.
    void dragCardOnto(std::size_t i, engine::SceneObject& goblin) {
        h->drag(onScreen(*hand().Cards.at(i)) + Vec2{0, 20}, onScreen(goblin.transform().position()), 8);
    }
    Card_Ctrl kindOf(std::size_t i) { return hand().Cards.at(i)->get<Card>()->card_Catrl; }

    /// Steps frame by frame until the line is all on the panel; the seconds it took.
    double typedAfter(const std::string& line, double limit = 8) {
        double t = 0;
        while (said() != line && t < limit) {
            h->frames(1);
            t += 1.0 / 60;
        }
        return t;
    }
    /// Each row's line is typed in turn, a row's wait after the one before it, and stays
    /// until its own wait is over; this returns just after the last row's wait.
    void expectRows(const Rows& rows, const std::string& sequence) {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const double t = typedAfter(rows[i].line);
            ASSERT_EQ(said(), rows[i].line) << sequence << " row " << i + 1;
            if (i > 0) {
                EXPECT_NEAR(t, rows[i - 1].wait, 0.05) << sequence << " row " << i << "'s wait";
            }
        }
        h->seconds(rows.back().wait - kTyping - 0.1);
        EXPECT_EQ(said(), rows.back().line) << sequence << ": the last row near the end of its wait";
        h->seconds(0.15);
    }
    static constexpr double kTyping = 0.6;

    /// Through sequence A: the greeting and the story, 14 s.
    void pastOpening() { h->seconds(14.2); }
    /// Three sword blows on the first goblin where it stands, then B's 6 s.
    void beatFirstGoblin() {
        auto& goblin = *script().gebulin->get<Normal_Enemy>();
        for (int i = 0; i < 3; ++i) {
            if (i > 0) h->seconds(0.4);
            goblin.Injurd(1, false);
        }
        for (int f = 0; f < 30 && shown(script().gebulin); ++f) h->frames(1);
        ASSERT_FALSE(shown(script().gebulin));
    }

    std::unique_ptr<engine::Harness> h;
};

const Rows kOpening{{"就像每个游戏的标配  我是你的教学NPC", 2},
                    {"我并不想敷衍你   但请让我用几秒钟讲一下游戏的背景故事", 3},
                    {"邪恶的巨龙抓走了公主  你需要去拯救他", 3},
                    {"好了好了 这故事很俗套对吧，现在让我们赶紧开始游戏吧", 2},
                    {"现在移动过去 把他击败", 2}};

TEST_F(Tutorial, TheOpeningGreetsAKnightOfUpTo999TellsTheStoryThenSendsTheFirstGoblin) {
    h->seconds(0.7);
    std::smatch number;
    const std::string greeting = said();
    ASSERT_TRUE(std::regex_match(greeting, number, std::regex("Hi,你好! 第  (\\d+) 位骑士"))) << greeting;
    EXPECT_GE(std::stoi(number[1]), 1);
    EXPECT_LE(std::stoi(number[1]), 999);
    EXPECT_FALSE(shown(View_manger::Instace ? View_manger::Instace->Att : nullptr)) << "the controls wait";
    h->seconds(2 - 0.7 - 0.1);
    EXPECT_EQ(said(), greeting);
    expectRows(kOpening, "A");

    EXPECT_EQ(said(), "");
    EXPECT_TRUE(shown(script().gebulin));
    EXPECT_FALSE(shown(script().Gebulin2l));
    EXPECT_FALSE(shown(script().doTake->object().parent())) << "the speech panel goes";
    EXPECT_TRUE(shown(View_manger::Instace->Att));
    EXPECT_EQ(script().waitingFor(), Teaching_Take::Step::FirstGoblin);
}

TEST_F(Tutorial, TheHeroCannotBeHurtEvenAfterASprint) {
    pastOpening();
    Player& hero = *Player::Instace;
    h->press(engine::Key::K);  // a sprint hands the hurt window back when it ends
    h->seconds(1);
    hero.Injurd(1);
    EXPECT_EQ(hero.Heath, 3);
}

TEST_F(Tutorial, EveryStepWaitsForWhatItTeachesAndTheLessonEndsInTheHub) {
    // Before the first goblin falls, the toggle opens no lesson.
    tapToggle();
    h->seconds(0.2);
    pastOpening();
    tapToggle();
    h->seconds(1.5);
    EXPECT_EQ(script().waitingFor(), Teaching_Take::Step::FirstGoblin);
    ASSERT_EQ(hand().cardCount(), 0);

    // B: the first goblin beaten; two cards and a pointer at the toggle.
    beatFirstGoblin();
    h->seconds(0.7);
    EXPECT_EQ(said(), "真不错,但这只是一个小考验");
    tapToggle();  // a press while he talks is no answer to him
    expectRows({{"给你两张卡牌，试着用卡牌打败他", 2}, {"点击这里打开卡牌", 2}}, "B");
    EXPECT_EQ(said(), "");
    EXPECT_TRUE(shown(script().Zhizhen));
    ASSERT_EQ(hand().cardCount(), 2);
    EXPECT_EQ(kindOf(0), Card_Ctrl::Add_Heath_Card);
    EXPECT_EQ(kindOf(1), Card_Ctrl::Att_Card);
    h->seconds(1);  // the hand has settled

    // C: the hand opened; the blocker is up while he talks, and no card may be dragged yet.
    tapToggle();
    h->seconds(0.7);
    EXPECT_EQ(said(), "好了，这样你就能展开你的卡组了");
    EXPECT_FALSE(shown(script().Zhizhen));
    EXPECT_TRUE(shown(script().DontDo));
    EXPECT_TRUE(DragUI::NoDrag);
    EXPECT_TRUE(Card::isTeaking);
    ASSERT_TRUE(hand().Now_Roll_Out);
    tapCard(1);  // under the blocker
    EXPECT_NEAR(typedAfter("单击这个卡片 可以查看他的信息"), 2 + kTyping - 0.7 - 2.0 / 60, 0.05);
    expectRows({{"单击这个卡片 可以查看他的信息", 2}}, "C");
    EXPECT_FALSE(shown(script().DontDo));
    EXPECT_TRUE(shown(script().ZHizhen2));
    EXPECT_EQ(script().waitingFor(), Teaching_Take::Step::TapCard);

    // A drag here is not the tap he asked for: the card stays and so does the lesson.
    dragCardOnto(1, *script().gebulin);
    h->seconds(0.6);
    EXPECT_EQ(hand().cardCount(), 2);
    EXPECT_EQ(script().waitingFor(), Teaching_Take::Step::TapCard);
    EXPECT_EQ(said(), "单击这个卡片 可以查看他的信息");

    // D: a card tapped; its details are read behind the blocker, then closed.
    tapCard(1);
    h->seconds(0.7);
    EXPECT_EQ(said(), "");
    EXPECT_TRUE(shown(script().DontDo));
    EXPECT_FALSE(shown(script().ZHizhen2));
    EXPECT_GT(script().xiangqing->transform().localScale().x, 0.1f) << "the card's details are open";
    EXPECT_NEAR(typedAfter("好耶 现在使用这卡片吧"), 3 + kTyping - 0.7, 0.05);
    EXPECT_FALSE(DragUI::NoDrag);
    EXPECT_FLOAT_EQ(script().xiangqing->transform().localScale().x, 0);
    EXPECT_FALSE(shown(script().Gebulin2l));
    expectRows({{"好耶 现在使用这卡片吧", 3}, {"长按拖动他，并把它拖到敌人身上", 2}}, "D");
    EXPECT_TRUE(shown(script().Gebulin2l));
    EXPECT_TRUE(shown(script().zz3));
    EXPECT_FALSE(shown(script().DontDo));

    // Only the attack card may be used: the healing card comes back to the hand.
    engine::SceneObject& second = *script().Gebulin2l;
    dragCardOnto(0, second);
    h->seconds(0.8);
    EXPECT_EQ(hand().cardCount(), 2);
    EXPECT_TRUE(shown(script().Gebulin2l));
    EXPECT_EQ(script().waitingFor(), Teaching_Take::Step::DragCard);

    // E: the attack card beats the second goblin.
    dragCardOnto(1, second);
    h->seconds(0.5);
    EXPECT_FALSE(shown(script().Gebulin2l));
    EXPECT_TRUE(shown(script().DontDo));
    EXPECT_FALSE(shown(script().zz3));
    EXPECT_EQ(said(), "");
    expectRows({{"干的不错，不同的卡牌有不同的效果", 2},
                {"卡牌会从敌人身上掉落 ，但你必须先解锁卡牌", 3},
                {"点击这里回归正常的战斗吧！", 1}},
               "E");
    EXPECT_EQ(said(), "点击这里回归正常的战斗吧！") << "it waits for the press";
    EXPECT_EQ(script().Types, 1);
    EXPECT_TRUE(shown(script().zz4));
    EXPECT_FALSE(shown(script().DontDo));

    // F: the hand closed; the run's end and its draw, the card system, and home.
    tapToggle();
    h->seconds(0.7);
    EXPECT_EQ(said(), "");
    EXPECT_FALSE(shown(script().zz4));
    EXPECT_NEAR(typedAfter("这样时间就恢复了"), 1 + kTyping - 0.7, 0.05);
    EXPECT_FALSE(hand().Now_Roll_Out);
    EXPECT_NEAR(typedAfter("现在我来给你介绍一下卡牌系统吧！"), 2, 0.05);
    EXPECT_TRUE(shown(script().DontDo));
    EXPECT_FALSE(Game_Manger::game_Manger->Die_End) << "the run ends only after this line";
    EXPECT_NEAR(typedAfter("当你每次战斗完之后"), 2, 0.05);
    EXPECT_TRUE(Game_Manger::game_Manger->Die_End);
    expectRows({{"当你每次战斗完之后", 3},
                {"会根据你的得分，来进行抽卡！", 3},
                {"得分越高抽到卡片的几率越大", 4},
                {"除此之外你每局 都能得到相应的金币奖励", 3},
                {"更强大的卡组能帮助你前往更高的层次", 3},
                {"哦，不要忘记在城堡里开始游戏时", 3},
                {"你能携带三张初始卡牌进入战斗", 3},
                {"一场战斗中你手牌数量最多有四张", 3}},
               "F");
    EXPECT_TRUE(shown(Game_Manger::game_Manger->End_Panel)) << "the end panel with its draw";
    EXPECT_NEAR(typedAfter("好了，现在回去吧，我要接待下一位骑士了"), kTyping - 0.05, 0.05);
    EXPECT_FALSE(Card::isTeaking);
    h->seconds(4 - kTyping - 0.1);
    EXPECT_EQ(e().sceneIndex(), kTutorialScene) << "the hub comes 4 s after the last line";
    h->seconds(0.3);
    EXPECT_EQ(e().sceneIndex(), kHubScene);
    EXPECT_FALSE(DragUI::NoDrag);
}

TEST_F(Tutorial, TheToggleBeforeTheSecondGoblinFallsRepeatsTheOpeningOfTheHand) {
    pastOpening();
    beatFirstGoblin();
    h->seconds(7);
    tapToggle();
    h->seconds(4.2);
    ASSERT_EQ(script().waitingFor(), Teaching_Take::Step::TapCard);
    tapToggle();  // the hand rolls in, and he explains the hand again
    h->seconds(0.7);
    EXPECT_EQ(said(), "好了，这样你就能展开你的卡组了");
    EXPECT_TRUE(shown(script().DontDo));
    h->seconds(3.5);
    EXPECT_EQ(script().waitingFor(), Teaching_Take::Step::TapCard);
    tapCard(1);  // tucked in, a card shows nothing and teaches nothing
    h->seconds(0.5);
    EXPECT_EQ(said(), "单击这个卡片 可以查看他的信息");
    EXPECT_FALSE(shown(script().DontDo));
}

TEST_F(Tutorial, LeavingHalfWayCarriesNoRestrictionIntoTheNextScene) {
    pastOpening();
    beatFirstGoblin();
    h->seconds(7);
    tapToggle();
    h->seconds(1);
    ASSERT_TRUE(DragUI::NoDrag);
    e().loadScene(kHubScene);
    h->frames(2);
    EXPECT_FALSE(DragUI::NoDrag);
    EXPECT_FALSE(Card::isTeaking);
}

}  // namespace
