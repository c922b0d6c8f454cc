#include "game/hub/teaching_take.h"

#include "engine/core/engine.h"
#include "engine/services/random.h"
#include "engine/tween/tween_kinds.h"
#include "engine/ui/ui_tweens.h"
#include "game/cards/card.h"
#include "game/cards/card_manger.h"
#include "game/cards/drag_ui.h"
#include "game/hub/player_main_ctiy.h"
#include "game/hub/view_manger.h"
#include "game/player/player.h"
#include "game/run/game_manger.h"

namespace ladderfall {

namespace {
constexpr int kHubScene = 0;
constexpr float kDetailClose = 0.2f;
}  // namespace

void Teaching_Take::onCreate() { Instace = this; }

void Teaching_Take::onDestroy() {
    if (Instace == this) Instace = nullptr;
    // Both restrictions live in statics: a tutorial left half way must not carry them into
    // the hub or the next run.
    DragUI::NoDrag = false;
    Card::isTeaking = false;
}

void Teaching_Take::onStart() {
    Player_main_Ctiy::Now_Take = false;
    hideRunControls(true);
    play(sequenceA());
    if (Player::Instace) Player::Instace->CanInjurd = false;
}

void Teaching_Take::lateUpdate() {
    // The sprint's and the flash's ends hand the hero his hurt window back; here nothing
    // may hurt him, so it is closed again before the next physics step.
    if (Player::Instace) Player::Instace->CanInjurd = false;
}

// ---------------------------------------------------------------- entry points

void Teaching_Take::Dotake2() {
    if (step_ != Step::FirstGoblin || talking()) return;
    step_ = Step::OpenHand;
    play(sequenceB());
}

void Teaching_Take::DoTake3() {
    const bool handSteps = step_ == Step::OpenHand || step_ == Step::TapCard || step_ == Step::DragCard;
    if (!handSteps || talking() || Types != 0) return;
    // A press the hand does not take (it is still turning) opens nothing to talk about.
    if (const Card_Manger* hand = Card_Manger::Instance; hand && !hand->Cando_Button) return;
    play(sequenceC());
}

void Teaching_Take::DoTake4() {
    if (step_ != Step::TapCard || talking() || !Card::isTeaking) return;
    // A tucked-in card shows no details; only a tap in the fan is the one taught here.
    if (const Card_Manger* hand = Card_Manger::Instance; hand && !hand->Now_Roll_Out) return;
    play(sequenceD());
}

void Teaching_Take::DoTake5() {
    // The second goblin dies once, whatever is being said: it is never lost.
    if (!secondGoblinOut_ || step_ == Step::CloseHand || step_ == Step::Closing) return;
    step_ = Step::CloseHand;
    play(sequenceE());
}

void Teaching_Take::DoTake6() {
    if (step_ != Step::CloseHand || talking() || Types != 1) return;
    step_ = Step::Closing;
    play(sequenceF());
}

// ---------------------------------------------------------------- steps

void Teaching_Take::play(engine::Sequence sequence) {
    stop(running_);
    running_ = start(std::move(sequence));
}

void Teaching_Take::type(const std::string& line) {
    // Every line is typed into an empty field: a line typed over another would keep the
    // other's tail.
    clearLine();
    if (doTake) engine::tweenText(*doTake, line, kTypeSeconds);
}

void Teaching_Take::clearLine() {
    if (!doTake) return;
    engine::killTweens(doTake->object(), engine::TweenKind::Typewriter);
    doTake->text.clear();
}

void Teaching_Take::showSpeech(bool shown) {
    if (doTake && doTake->object().parent()) doTake->object().parent()->setActive(shown);
}

void Teaching_Take::show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

void Teaching_Take::hideRunControls(bool hidden) {
    if (View_manger::Instace) View_manger::Instace->Hidden_UI(!hidden);
}

engine::Sequence Teaching_Take::sequenceA() {
    const int knight = engine().random().range(kFirstKnight, kKnightsEnd);
    type("Hi,你好! 第  " + std::to_string(knight) + " 位骑士");
    co_await engine::wait(2);
    type("就像每个游戏的标配  我是你的教学NPC");
    co_await engine::wait(2);
    type("我并不想敷衍你   但请让我用几秒钟讲一下游戏的背景故事");
    co_await engine::wait(3);
    type("邪恶的巨龙抓走了公主  你需要去拯救他");
    co_await engine::wait(3);
    type("好了好了 这故事很俗套对吧，现在让我们赶紧开始游戏吧");
    co_await engine::wait(2);
    type("现在移动过去 把他击败");
    co_await engine::wait(2);
    clearLine();
    hideRunControls(false);
    show(gebulin, true);
    showSpeech(false);
    step_ = Step::FirstGoblin;
    running_ = {};
}

engine::Sequence Teaching_Take::sequenceB() {
    showSpeech(true);
    hideRunControls(true);
    type("真不错,但这只是一个小考验");
    co_await engine::wait(2);
    type("给你两张卡牌，试着用卡牌打败他");
    co_await engine::wait(2);
    type("点击这里打开卡牌");
    co_await engine::wait(2);
    clearLine();
    show(Zhizhen, true);
    if (Card_Manger* hand = Card_Manger::Instance) {
        hand->Add_Card(Card_Ctrl::Add_Heath_Card, false);
        hand->Add_Card(Card_Ctrl::Att_Card, false);
    }
    running_ = {};
}

engine::Sequence Teaching_Take::sequenceC() {
    DragUI::NoDrag = true;
    show(Zhizhen, false);
    show(zz3, false);
    show(DontDo, true);
    Card::isTeaking = true;
    type("好了，这样你就能展开你的卡组了");
    co_await engine::wait(2);
    type("单击这个卡片 可以查看他的信息");
    co_await engine::wait(2);
    show(DontDo, false);
    show(ZHizhen2, true);
    step_ = Step::TapCard;
    running_ = {};
}

engine::Sequence Teaching_Take::sequenceD() {
    show(DontDo, true);
    show(ZHizhen2, false);
    clearLine();
    co_await engine::wait(3);
    if (xiangqing) engine::tweenScale(*xiangqing, 0, kDetailClose);
    type("好耶 现在使用这卡片吧");
    DragUI::NoDrag = false;
    co_await engine::wait(3);
    show(Gebulin2l, true);
    secondGoblinOut_ = true;
    type("长按拖动他，并把它拖到敌人身上");
    co_await engine::wait(2);
    show(zz3, true);
    show(DontDo, false);
    step_ = Step::DragCard;
    running_ = {};
}

engine::Sequence Teaching_Take::sequenceE() {
    show(DontDo, true);
    // The pointers of the hand's steps go, whichever of them was showing.
    for (const auto* pointer : {&zz3, &ZHizhen2, &Zhizhen}) show(*pointer, false);
    DragUI::NoDrag = false;
    clearLine();
    co_await engine::wait(1);
    type("干的不错，不同的卡牌有不同的效果");
    co_await engine::wait(2);
    type("卡牌会从敌人身上掉落 ，但你必须先解锁卡牌");
    co_await engine::wait(3);
    Types = 1;
    type("点击这里回归正常的战斗吧！");
    show(zz4, true);
    show(DontDo, false);
    running_ = {};
}

engine::Sequence Teaching_Take::sequenceF() {
    show(DontDo, false);
    show(zz4, false);
    show(Zhizhen, false);
    clearLine();
    co_await engine::wait(1);
    type("这样时间就恢复了");
    co_await engine::wait(2);
    type("现在我来给你介绍一下卡牌系统吧！");
    show(DontDo, true);
    co_await engine::wait(2);
    // The run's end: its panel slides in and draws a card by the score.
    if (Game_Manger::game_Manger) Game_Manger::game_Manger->End_Game();
    type("当你每次战斗完之后");
    co_await engine::wait(3);
    type("会根据你的得分，来进行抽卡！");
    co_await engine::wait(3);
    type("得分越高抽到卡片的几率越大");
    co_await engine::wait(4);
    type("除此之外你每局 都能得到相应的金币奖励");
    co_await engine::wait(3);
    type("更强大的卡组能帮助你前往更高的层次");
    co_await engine::wait(3);
    type("哦，不要忘记在城堡里开始游戏时");
    co_await engine::wait(3);
    type("你能携带三张初始卡牌进入战斗");
    co_await engine::wait(3);
    type("一场战斗中你手牌数量最多有四张");
    co_await engine::wait(3);
    type("好了，现在回去吧，我要接待下一位骑士了");
    Card::isTeaking = false;
    co_await engine::wait(4);
    running_ = {};
    engine().loadScene(kHubScene);
}

}  // namespace ladderfall
