#include "game/hub/take_story.h"

#include <array>
#include <string>

#include "engine/core/engine.h"
#include "engine/services/debug_log.h"
#include "engine/services/random.h"
#include "engine/tween/tween_kinds.h"
#include "engine/ui/ui_tweens.h"
#include "game/cards/paizu_ctrl.h"
#include "game/hub/coming_panel.h"
#include "game/hub/player_main_ctiy.h"
#include "game/hub/take.h"
#include "game/hub/view_manger.h"

namespace ladderfall {

namespace {

constexpr const char* kHelp = "Hi,有什么需要我帮助的";
constexpr std::array<const char*, 4> kPriest{"孩子，你需要进行救赎吗？", "快乐只是人生的瞬间，痛苦才是全部",
                                             "至少我们能够留下那些感动的瞬间吧", "活在自己世界中的人也一定是孤独的吧"};
constexpr std::array<const char*, 4> kMeows{"喵喵喵", "喵~喵~", "喵呜", "喵！喵！"};
constexpr float kPromptSeconds = 0.5f;
constexpr float kMeowSeconds = 0.3f;
constexpr float kMeowHeld = 0.5f;   // the answering meow is read before the kitten's panel comes
constexpr float kTalkGives = 0.5f;  // the talk shrinks away as the panel grows

void fade(const engine::Ref<engine::Text>& t, float alpha, float seconds) {
    if (t) engine::tweenFade(*t, alpha, seconds);
}

void fade(const engine::Ref<engine::Graphic>& g, float alpha, float seconds) {
    if (g) engine::tweenFade(*g, alpha, seconds);
}

void show(const engine::Ref<engine::Button>& b, bool shown) {
    if (b) b->object().setActive(shown);
}

void open(const engine::Ref<engine::SceneObject>& panel) {
    if (!panel) return;
    if (auto* coming = panel->get<ComingPanel>())
        coming->Open();
    else if (auto* collection = panel->get<Paizu_Ctrl>())
        collection->Open(0);  // the knight shows the collection to look at
    else
        panel->setActive(true);
}

}  // namespace

void Take_Story::onStart() {
    if (bound_) return;
    bound_ = true;
    if (Yes_button) Yes_button->onClick.addListener([this] { yesPressed(); });
    if (No_button) No_button->onClick.addListener([this] { noPressed(); });
}

// Hidden, the group's sequences end: a panel it was about to bring no longer comes.
void Take_Story::onDisable() { catPanelComing_ = false; }

void Take_Story::chongzhiMushi() {
    if (Yes) Yes->text = "进行救赎";
}

void Take_Story::DoTake(int type) {
    Take* take = Take::Instance;
    if (tile_Text) tile_Text->color.a = 1;
    if ((type == 1 || type == 2) && take && take->Mess) take->Mess->object().setActive(false);
    if (tile_Text) {
        engine::Random& random = engine().random();
        if (type == 7) {
            // A meow still being typed is not interrupted by the next.
            if (!isMiaotake) {
                isMiaotake = true;
                engine::killTweens(tile_Text->object());
                tile_Text->text.clear();
                const engine::Ref<Take_Story> self(this);
                engine::tweenText(*tile_Text, kMeows[static_cast<std::size_t>(random.range(0, 4))], kMeowSeconds)
                    .onComplete([self] {
                        if (self) self->isMiaotake = false;
                    });
            }
        } else {
            std::string prompt = kHelp;
            if (type == 0) prompt = "愿意听我讲个故事吗?";
            if (type == 2) prompt = kPriest[static_cast<std::size_t>(random.range(1, 5) - 1)];
            engine::killTweens(tile_Text->object());
            tile_Text->text.clear();
            engine::tweenText(*tile_Text, prompt, kPromptSeconds);
        }
    }
    if (take && take->Mess) {
        engine::killTweens(take->Mess->object());
        take->Mess->text.clear();
    }
    fade(Yes, 1, 1);
    fade(No, 1, 1);
    fade(xian, 1, 0.8f);
    fade(xian2, 1, 0.8f);
    show(Yes_button, true);
    show(No_button, true);
    qishitype = type;
    onStart();  // bound once, however many prompts
}

void Take_Story::yesPressed() {
    const std::string& name = object().name();
    engine().log().write(name);
    auto has = [&name](const char* key) { return name.find(key) != std::string::npos; };
    Take* take = Take::Instance;
    auto hideLine = [take] {
        if (take && take->Mess) take->Mess->object().setActive(false);
    };
    if (has("骑士卡组") && Player_main_Ctiy::CBqs) {
        hideLine();
        stopAllSequences();
        if (qishitype != 0) open(paiz_Ctrl);
    } else if (has("牧师神父卡组") && Player_main_Ctiy::mushi) {
        hideLine();
        stopAllSequences();
        engine().log().write("进行祈祷+确定加血");
        open(jinxingJiuShuPanel);
    } else if (has("小喵喵") && Player_main_Ctiy::Xiaomiaomiao) {
        engine().log().write("执行摸摸");
        DoTake(7);
        if (!catPanelComing_) {
            catPanelComing_ = true;
            start(openCatPanelAfterMeow());
        }
    } else if (Player_main_Ctiy::Now_Take && take) {
        take->Take_Big_Take();
    }
}

engine::Sequence Take_Story::openCatPanelAfterMeow() {
    co_await engine::wait(kMeowSeconds + kMeowHeld);
    catPanelComing_ = false;
    // The talk goes and the panel comes: its own close gives the hub's controls back.
    if (Take* panel = object().getInParent<Take>()) {
        engine::killTweens(panel->object(), engine::TweenKind::Scale);
        // The choices go with the talk, as a goodbye takes them: left standing in the shrunk
        // panel, the talk still counted as open.
        const engine::Ref<engine::SceneObject> group = &object();
        engine::tweenScale(panel->object(), 0, kTalkGives).onComplete([group] {
            if (group) group->setActive(false);
        });
    }
    if (View_manger::Instace) View_manger::Instace->openCatPanel();
}

void Take_Story::noPressed() {
    // A pat answered and then a goodbye: the kitten's panel no longer comes.
    stopAllSequences();
    catPanelComing_ = false;
    if (tile_Text) {
        engine::killTweens(tile_Text->object());
        tile_Text->text.clear();
    }
    fade(Yes, 0, 0.5f);
    fade(No, 0, 0.5f);
    fade(xian, 0, 0.5f);
    const engine::Ref<engine::SceneObject> group = &object();
    if (xian2)
        engine::tweenFade(*xian2, 0, 0.5f).onComplete([group] {
            if (group) group->setActive(false);
        });
    else
        object().setActive(false);
    show(Yes_button, false);
    show(No_button, false);
    if (View_manger::Instace) View_manger::Instace->Hidden_UI(true);
    // The dialogue panel the group stands in (its content may sit between them).
    if (Take* panel = object().getInParent<Take>()) {
        const engine::Ref<Take> talk(panel);
        engine::tweenScale(panel->object(), 0, 0.5f).onComplete([talk] {
            if (talk) talk->talkEnded();
        });
    }
}

}  // namespace ladderfall
