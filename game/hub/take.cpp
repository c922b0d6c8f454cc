/*
 * Runs one dialogue panel shared by several speakers. Set_Take picks buttons and choice groups
 * from the speaker's name; then Take_sm types a random saying or offers a story, or
 * Show_Take_Y_ir_N raises a group whose Take_Story writes the prompt. Lines are typed by the
 * Take_Smting sequence, which is stopped before another talk starts so that two never write to
 * Mess at once. Close_This shrinks the panel, and talkEnded then runs what afterTalk queued. Queue
 * callbacks after Set_Take, since it empties the list.
 */
#include "game/hub/take.h"

#include <exception>

#include "engine/core/engine.h"
#include "engine/services/debug_log.h"
#include "engine/services/random.h"
#include "engine/tween/tween_kinds.h"
#include "engine/ui/ui_tweens.h"
#include "game/hub/ctrl_view_show.h"
#include "game/hub/king_stories.h"
#include "game/hub/take_story.h"
#include "game/hub/total_panel.h"
#include "game/hub/view_manger.h"

namespace ladderfall {

namespace {
constexpr float kTypeSeconds = 0.5f;
constexpr float kStoryLinePause = 1.5f;
constexpr float kSayingLinePause = 2.0f;
constexpr float kCloseSeconds = 1.0f;
}  // namespace

void Take::onCreate() { Instance = this; }

void Take::onDestroy() {
    // Another panel may have registered itself since; its pointer must stay.
    if (Instance == this) Instance = nullptr;
    // A close cut short by leaving the hub must not keep the next hub's talks shut.
    closeing = false;
}

void Take::onStart() {
    samll_Story_List = king::sayings();
    // The tenth story is kept with the others but never told.
    const auto& stories = king::stories();
    // The source list must hold at least nine stories for this range to be valid.
    Big_Story_List.assign(stories.begin(), stories.begin() + 9);
    if (ALL_Close) ALL_Close->onClick.addListener([this] { closeEverything(); });
    if (Close_button)
        if (auto* close = Close_button->get<engine::Button>()) close->onClick.addListener([this] { Close_This(); });
    if (ltch) ltch->onClick.addListener([this] { confess(); });
    if (Buy_card) Buy_card->onClick.addListener([this] { openShop(); });
}

void Take::show(const engine::Ref<engine::SceneObject>& o, bool shown) {
    if (o) o->setActive(shown);
}

void Take::showButton(const engine::Ref<engine::Button>& b, bool shown) {
    if (b) b->object().setActive(shown);
}

void Take::clearLine() {
    if (!Mess) return;
    // The typing tween goes first, or it would keep writing into the emptied line.
    engine::killTweens(Mess->object());
    Mess->text.clear();
}

void Take::Set_Take(engine::SpriteRef image, const std::string& Names) {
    afterTalk_.clear();
    auto has = [&Names](const char* key) { return Names.find(key) != std::string::npos; };
    // Keys are matched as substrings and the first hit wins; a name with none of the three gets
    // the knight's set. The king's branch leaves groups 0 and 1 alone, and Take_sm hides both
    // before he speaks.
    if (has("国王")) {
        showButton(Buy_card, false);
        showButton(ltch, false);
        show(shoeTake_s[2], false);
        show(shoeTake_s[3], false);
    } else if (has("牧师神父")) {
        show(shoeTake_s[0], false);
        show(shoeTake_s[1], false);
        show(shoeTake_s[3], false);
        show(shoeTake_s[2], true);
        showButton(Buy_card, false);
        showButton(ltch, true);
    } else if (has("小喵喵")) {
        // The shop and the confession belong to the knight's and the priest's talks.
        showButton(Buy_card, false);
        showButton(ltch, false);
        show(shoeTake_s[0], false);
        show(shoeTake_s[1], false);
        show(shoeTake_s[2], false);
        show(shoeTake_s[3], true);
    } else {
        show(shoeTake_s[0], false);
        show(shoeTake_s[1], true);
        showButton(ltch, false);
        show(shoeTake_s[2], false);
        show(shoeTake_s[3], false);
        showButton(Buy_card, true);
    }
    if (image_) image_->sprite = std::move(image);
    if (Name) Name->text = Names;
}

void Take::Take_sm() {
    if (Mess) Mess->object().setActive(true);
    show(shoeTake_s[0], false);
    show(shoeTake_s[1], false);
    stopAllSequences();
    clearLine();
    engine::Random& random = engine().random();
    // The upper bound is exclusive, so the draw is 0 to 9: 6, 7, 8 and 9 offer a story, 0 to 5
    // tell a saying.
    if (random.range(0, 10) > 5) {
        // An offer to tell a story instead.
        showButton(ALL_Close, false);
        show(Close_Imaghe, false);
        Show_Take_Y_ir_N(0);
        return;
    }
    showButton(ALL_Close, true);
    show(Close_Imaghe, true);
    if (samll_Story_List.empty()) return;
    const int i = random.range(0, static_cast<int>(samll_Story_List.size()));
    start(Take_Smting(samll_Story_List[static_cast<std::size_t>(i)], false));
}

void Take::Take_Big_Take() {
    if (Mess) Mess->object().setActive(true);
    stopAllSequences();
    clearLine();
    showButton(ALL_Close, true);
    show(Close_Imaghe, true);
    show(shoeTake_s[0], false);
    show(shoeTake_s[1], false);
    if (!Big_Story_List.empty()) {
        const int i = engine().random().range(0, static_cast<int>(Big_Story_List.size()));
        start(Take_Smting(Big_Story_List[static_cast<std::size_t>(i)], true));
    }
    showButton(Button1, false);
    showButton(Button2, false);
}

// The lines are taken by value, so the suspended sequence owns its copy between waits. A
// three-line saying takes 3 x (0.5 + 2.0) = 7.5 s before the close control shows, a three-line
// story 3 x (0.5 + 1.5) = 6 s. An empty list shows it at once; a sequence stopped midway does not
// reach that step.
engine::Sequence Take::Take_Smting(std::vector<std::string> takes, bool is_Big) {
    for (const std::string& line : takes) {
        clearLine();
        if (Mess) engine::tweenText(*Mess, line, kTypeSeconds);
        co_await engine::wait(kTypeSeconds);
        co_await engine::wait(is_Big ? kStoryLinePause : kSayingLinePause);
    }
    show(Close_button, true);
}

void Take::Show_Take_Y_ir_N(int index) {
    if (index < 0 || index >= static_cast<int>(shoeTake_s.size())) return;
    const auto& group = shoeTake_s[static_cast<std::size_t>(index)];
    show(group, true);
    Take_Story* story = group ? group->get<Take_Story>() : nullptr;
    if (!story) return;
    // Prompt types match group numbers except for the kitten, whose group 3 uses type 7. The
    // priest's Yes text is set again before his prompt is written.
    if (index == 3) {
        story->DoTake(7);
    } else if (index == 2) {
        story->chongzhiMushi();
        story->DoTake(2);
    } else {
        story->DoTake(index);
    }
}

void Take::Close_This() {
    closeing = true;
    show(Close_button, false);
    engine::killTweens(object(), engine::TweenKind::Scale);
    const engine::Ref<Take> self(this);
    // The flag is static and outlives the panel, so it is cleared before the check that the panel
    // still exists; only talkEnded needs a live one.
    engine::tweenScale(object(), 0, kCloseSeconds).onComplete([self] {
        closeing = false;
        if (self) self->talkEnded();
    });
    if (View_manger::Instace) View_manger::Instace->Hidden_UI(true);
}

void Take::afterTalk(std::function<void()> then) { afterTalk_.push_back(std::move(then)); }

void Take::talkEnded() {
    // Taken out first: what runs may start the next talk.
    std::vector<std::function<void()>> waiting;
    // The swap also means a callback that calls afterTalk queues for the next close instead of
    // growing the list being walked.
    waiting.swap(afterTalk_);
    for (auto& then : waiting) then();
}

void Take::closeEverything() {
    try {
        if (TotalPanel::instance) TotalPanel::instance->closeTotalPanel();
    } catch (const std::exception&) {
        // A records panel that cannot close must not keep the dialogue open.
    }
    if (Ctrl_View_Show::Instate) Ctrl_View_Show::Instate->Set_Type(View_Type::Close_All);
    Close_This();
}

void Take::confess() {
    engine().log().write("执行忏悔");
    if (!Total_Panel) return;
    Total_Panel->setActive(true);
    engine::tweenScale(*Total_Panel, {1.38f, 1.36f, 1}, 0.8f);
}

void Take::openShop() {
    // Each step checks its own pointer, so a missing one does not hold back the others.
    if (Ctrl_View_Show::Instate) Ctrl_View_Show::Instate->Set_Type(View_Type::Buy_Card);
    if (Buy_cards_Panel) engine::tweenScale(*Buy_cards_Panel, {1.2125f, 1, 1}, 0.3f);
    if (View_manger::Instace) View_manger::Instace->hideButton();
}

}  // namespace ladderfall
