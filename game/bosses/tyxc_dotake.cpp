/*
 * Runs a speech as a chain of tweens: open freezes the clocks and grows the panel, then typeLine
 * types a line and calls itself with the next index from the completion callback. Past the last
 * line it runs the speech's closing step and Hide, whose own callback lets time run again. Which
 * speech is on is known by the address of its static list, so both lists must stay single shared
 * objects.
 */
#include "game/bosses/tyxc_dotake.h"

#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/tween/tween_kinds.h"
#include "engine/ui/ui_tweens.h"
#include "game/bosses/bass_boss.h"
#include "game/hub/game_view_type.h"
#include "game/hub/ui_view_cotrl.h"
#include "game/run/time_manger.h"

namespace ladderfall {

const std::vector<TYXC_Dotake::Line>& TYXC_Dotake::arrivalLines() {
    static const std::vector<Line> lines{
        {"这座城堡还会认同我吗?", 2},     {"但我再也没有资格拿起那把提琴了", 2.5f},
        {"不！不！我讨厌那琴声！", 2.5f}, {"我讨厌这座无法让我安身的城堡！", 2.5f, 2.5f},
        {"这座城堡只属于小丑", 2.5f},     {"不属于一个自作高清的提琴手", 2.5f},
        {"现在请看好我的表演吧！", 1.5f}, {"这会是我献给这座城堡最后的乐谱", 2},
    };
    return lines;
}

const std::vector<TYXC_Dotake::Line>& TYXC_Dotake::farewellLines() {
    static const std::vector<Line> lines{
        {"从前有把孤独的提琴陪伴着你...", 3},
        {"但你却抛弃了他", 2.5f},
        {"...", 2},
        {"我的提琴？我的提琴在哪...", 3, 0, true},
        {"...我听到了这座城堡哭泣的声音", 3},
        {"...答应我，你会让这座城堡再次响起悠扬的琴声", 3},
        {"...", 1.5f},
    };
    return lines;
}

void TYXC_Dotake::onCreate() { Instance = this; }

void TYXC_Dotake::onDestroy() {
    if (Instance == this) Instance = nullptr;
}

void TYXC_Dotake::freeze(bool on) {
    if (Time_manger::time_Manger) Time_manger::time_Manger->Time_End(on, false);
}

void TYXC_Dotake::Show() {
    open(arrivalLines(), [] {
        if (UI_View_Cotrl::Instace) UI_View_Cotrl::Instace->Set_Type(Game_View_Type::Only_Card_Ui);
    });
}

// The portrait is hidden before the panel opens so that the fourth farewell line, the one flagged
// showPortrait, can bring it back.
void TYXC_Dotake::Show_Die() {
    if (touxiang) touxiang->setActive(false);
    engine::Ref<TYXC_Dotake> self = this;
    open(farewellLines(), [self] {
        if (!self || !self->sprite) return;
        // The clown stays in the room as a fallen figure.
        engine::SceneObject& body = self->sprite->object();
        if (auto* clown = body.get<Bass_Boss>()) clown->setEnabled(false);
        if (auto* animator = body.get<engine::Animator>()) animator->setEnabled(false);
        self->sprite->sprite = self->die;
    });
}

// Keeps a pointer to the list, not a copy, so the list must outlive the speech; both callers pass
// static ones.
void TYXC_Dotake::open(const std::vector<Line>& lines, std::function<void()> done) {
    lines_ = &lines;
    done_ = std::move(done);

    speaking_ = true;
    freeze(true);
    // A closing tween still at work would pull the scale towards 0 while this one pulls it to 1.
    engine::killTweens(object(), engine::TweenKind::Scale);
    engine::Ref<TYXC_Dotake> self = this;
    engine::tweenScale(object(), engine::Vec3{1, 1, 1}, 0.3f).onComplete([self] {
        if (!self) return;
        if (self->TYXC_Take_Text) self->TYXC_Take_Text->text.clear();
        self->typeLine(0);
    });
}

void TYXC_Dotake::typeLine(std::size_t index) {
    engine::Ref<TYXC_Dotake> self = this;
    // The index one past the end closes the speech: the farewell has 7 lines, so typeLine(7) lands
    // here.
    if (!lines_ || index >= lines_->size()) {
        // The arrival's last step changes the interface before the panel closes; the
        // farewell lays the clown down after.
        auto done = std::move(done_);
        // A moved-from function has no defined content, so the member is emptied explicitly; the
        // step then runs from the local copy and at most once.
        done_ = {};
        if (lines_ == &arrivalLines() && done) done();
        Hide();
        if (lines_ == &farewellLines() && done) done();
        return;
    }
    const Line& line = (*lines_)[index];
    if (line.showPortrait && touxiang) touxiang->setActive(true);
    auto next = [self, index] {
        if (self) self->typeLine(index + 1);
    };
    // The dummy tween lasts as long as typing and hold together, so the closing step comes at the
    // same moment with or without text.
    if (!TYXC_Take_Text) {
        // Without the text field the speech still takes its time.
        engine::tweenFloat(
            *this, [] { return 0.0f; }, [](float) {}, 1, line.seconds + line.hold)
            .onComplete(next);
        return;
    }
    TYXC_Take_Text->text.clear();
    const float hold = line.hold;
    engine::tweenText(*TYXC_Take_Text, line.text, line.seconds)
        .setEase(engine::Ease::Linear)
        .onComplete([self, hold, next] {
            if (!self) return;
            // Without a hold the next line starts at once. The fourth arrival line types for 2.5 s
            // and holds for 2.5 s, so the fifth begins 5 s after it started.
            if (hold <= 0) {
                next();
                return;
            }
            // The line stays a while before the next one.
            engine::tweenFloat(
                *self, [] { return 0.0f; }, [](float) {}, 1, hold)
                .onComplete(next);
        });
}

// The clocks stay frozen and speaking() stays true through the 0.3 s of shrinking; both change
// when the tween completes.
void TYXC_Dotake::Hide() {
    engine::killTweens(object(), engine::TweenKind::Scale);
    engine::Ref<TYXC_Dotake> self = this;
    engine::tweenScale(object(), engine::Vec3{0, 0, 0}, 0.3f).onComplete([self] {
        if (!self) return;
        self->speaking_ = false;
        self->freeze(false);
    });
}

}  // namespace ladderfall
