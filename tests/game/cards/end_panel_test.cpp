/*
 * Plays the end of a run from the death to each way out of it. A test sets the run's totals and
 * ends the run; the panel slides in, one random draw is made, and the pointer and the card then
 * act that draw out over several seconds. From there the run is restarted, left for the hub or
 * revived by a watched advert, and each way must clear the static DoPro flag and the run's
 * Die_End. Timing matters throughout, so the tests step the clock and look at the state between
 * the stages.
 */
#include "game/scenes/end_panel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/tween/tween.h"
#include "game/cards/draw_card_manger.h"
#include "game/services/ad_settings.h"
#include "game/services/rewarded_ad_request.h"
#include "tests/game/cards/end_scene.h"
#include "tests/game/run/scripted_rewarded_video.h"

namespace ladderfall {
namespace {

using end_test::EndScene;

// The panel's places and sizes, as the end of a run has them.
constexpr float kPanelOut = -1500;     // where it waits and where a revive slides it
constexpr float kPanelIn = 100;        // where the death slides it
constexpr float kRestartX = -445;      // the pointer's start and where it wraps to
constexpr float kPointerRestX = 0.3f;  // the pointer's width at rest

// Counts the line that each draw writes to the log. The log is never cleared here, so the number
// covers all falls of one scene.
int draws(const EndScene& s) {
    int n = 0;
    for (const auto& line : s.h.log())
        if (line.find("取到的随机数是") != std::string::npos) ++n;
    return n;
}

float panelX(const EndScene& s) { return s.run->End_Panel->transform().localPosition().x; }

TEST(End_Panel, TheEndSlidesThePanelInAndDrawsOnceItHasArrived) {
    EndScene s;
    s.tally(3, 1);
    EXPECT_FLOAT_EQ(panelX(s), kPanelOut);
    s.e.random().queueFloat(0);
    s.run->End_Game();
    EXPECT_TRUE(s.endLayer->activeSelf());
    s.h.seconds(0.5);
    EXPECT_EQ(draws(s), 0);
    // Called halfway through the slide. If it started a second slide or draw, the count below
    // would go past 1; the two further seconds catch a late one.
    s.run->End_Game();  // the same death again changes nothing
    s.h.seconds(0.55);
    EXPECT_FLOAT_EQ(panelX(s), kPanelIn);
    EXPECT_EQ(draws(s), 1);
    EXPECT_TRUE(Draw_card_Manger::DoPro);
    s.h.seconds(2);
    EXPECT_EQ(draws(s), 1);
}

TEST(End_Panel, ThePointerSweepsWrapsAndStopsWhereTheDrawFellThenTheCardTurns) {
    EndScene s;
    s.tally(150, 5);  // progress 50
    // A draw of -100 lies within a progress of 50, so the card is won. The two queued zeros pick a
    // rare card and the first of its list.
    s.die(-100, {0, 0});
    Draw_card_Manger& d = *s.draw;
    engine::SceneObject& pointer = *d.Pointer;
    EXPECT_FLOAT_EQ(d.chushipos.x, kRestartX);
    // At 60 frames a second the pointer makes the wrap before its speed runs out.
    for (int frame = 0; frame < 240 && d.nnu == 0; ++frame) s.h.frames(1);
    ASSERT_EQ(d.nnu, 1);
    EXPECT_GT(d.Speed, -d.reduce);  // it had speed to spare
    s.h.seconds(2.05);
    EXPECT_FLOAT_EQ(pointer.transform().localPosition().x, -100);
    s.h.seconds(1.7);  // grown, turned, labelled
    EXPECT_EQ(d.nnu, 1);
    EXPECT_FLOAT_EQ(pointer.transform().localPosition().x, -100);
    EXPECT_FLOAT_EQ(d.Card->transform().localEulerAngles().y, -90);
    EXPECT_FLOAT_EQ(d.ZZ_Card->transform().localEulerAngles().y, -180);
    EXPECT_FLOAT_EQ(pointer.transform().localScale().x, kPointerRestX);
    // The bar's width follows the progress: 50 times 0.0494 is a scale of 2.47.
    EXPECT_FLOAT_EQ(d.progress->transform().localScale().x, 50 * 0.0494f);
    EXPECT_EQ(d.Text_percentage->text, "50%");
    // Three points a floor and two a kill: 150 floors give 450 and 5 kills give 10.
    EXPECT_EQ(d.Score->text, "460");
    EXPECT_EQ(d.Card_quality->text, "稀有");
    EXPECT_FLOAT_EQ(d.cardMaterial->outlineColor.b, d.Rare_color.b);
    EXPECT_FLOAT_EQ(d.cardMaterial->get(engine::material_param::kShineLocation), 1);

    // The reset must undo everything checked above, because the same panel serves the next fall
    // after a revive. The turned cards are looked at after 0.6 seconds.
    d.HuifuMubu();
    s.h.seconds(0.6);
    EXPECT_FALSE(Draw_card_Manger::DoPro);
    EXPECT_EQ(d.nnu, 0);
    EXPECT_FLOAT_EQ(d.Speed, 500);
    EXPECT_FLOAT_EQ(pointer.transform().localPosition().x, kRestartX);
    EXPECT_FLOAT_EQ(d.progress->transform().localScale().x, 0);
    EXPECT_EQ(d.Text_percentage->text, "");
    EXPECT_EQ(d.Score->text, "");
    EXPECT_FLOAT_EQ(d.Card->transform().localEulerAngles().y, 0);
    EXPECT_FLOAT_EQ(d.ZZ_Card->transform().localEulerAngles().y, 0);
}

TEST(End_Panel, AResetDuringTheRevealStopsIt) {
    EndScene s;
    s.tally(150, 5);
    s.die(-100, {0, 0});
    s.h.seconds(2.5);  // wrapped, gliding
    s.draw->HuifuMubu();
    // Waits longer than the rest of the reveal would take, so any step still pending would have
    // moved the pointer, turned the card or written the label by now.
    s.h.seconds(4);
    EXPECT_FLOAT_EQ(s.draw->Pointer->transform().localPosition().x, kRestartX);
    EXPECT_FLOAT_EQ(s.draw->ZZ_Card->transform().localEulerAngles().y, 0);
    EXPECT_EQ(s.draw->Card_quality->text, "");
}

TEST(End_Panel, RestartAndTheHubLeaveWithTheClocksRunning) {
    struct Case {
        const char* button;
        int scene;
    };
    for (const Case c : {Case{"Restart", 1}, Case{"Exit", 0}}) {
        EndScene s;
        s.tally(3, 1);
        s.die(0);
        SCOPED_TRACE(c.button);
        s.object(c.button).get<engine::Button>()->press();
        // Both flags are read straight after the press, before the frame in which the scene
        // changes.
        EXPECT_FALSE(s.run->Die_End);
        EXPECT_FALSE(Draw_card_Manger::DoPro);
        s.h.frames(1);
        EXPECT_EQ(s.e.sceneIndex(), c.scene);
        EXPECT_FLOAT_EQ(s.e.worldClock().timeScale, 1);
        EXPECT_FLOAT_EQ(s.e.heroClock().timeScale, 1);
        EXPECT_NE(Scane_Mess::Instate, nullptr);  // the record goes along
    }
}

TEST(End_Panel, TheTutorialsSkipGoesToTheHub) {
    EndScene s;
    s.draw->tiaoguoJC();
    s.h.frames(1);
    EXPECT_EQ(s.e.sceneIndex(), 0);
}

// An end scene whose adverts are scripted: a test decides whether one is ready and whether it is
// watched or skipped. The placement comes from the scene's own settings, so the script answers for
// the same advert the button asks for.
struct RevivedRun : EndScene {
    std::shared_ptr<ad_test::ScriptedRewardedVideo> video = std::make_shared<ad_test::ScriptedRewardedVideo>();
    std::string placement = mainPlacementId(e.settings());
    RevivedRun() { e.setRewardedVideo(video); }
    engine::Button& revive() const { return *draw->Ad_Contiune; }
    void fall() {
        tally(5, 2);
        // Health is emptied first, so the 3 found after a revive must have come from the revive
        // itself.
        hero->Heath = 0;
        die(0);
    }
    /// Presses the revive button, and the advert is watched to its end.
    void watchAndRevive() {
        video->ready.insert(placement);
        revive().press();
        video->watch(placement);
        // The outcome of the advert is looked at only after a frame has passed, as in the skipped
        // case.
        h.frames(1);
    }
};

TEST(End_Panel, TwoRevivesARunThenTheButtonIsCovered) {
    RevivedRun s;
    for (int revive = 1; revive <= 2; ++revive) {
        SCOPED_TRACE(revive);
        s.fall();
        EXPECT_FALSE(s.draw->ADEnd->activeSelf());
        s.watchAndRevive();
        // Two revives at the start, so 1 is left after the first and 0 after the second.
        EXPECT_EQ(s.draw->Ad_Num, 2 - revive);
        EXPECT_FALSE(s.run->Die_End);
        EXPECT_EQ(s.hero->Heath, 3);
        EXPECT_FALSE(s.hero->CanInjurd);  // three seconds untouchable
        EXPECT_FLOAT_EQ(s.e.worldClock().timeScale, 1);
        EXPECT_FLOAT_EQ(s.e.heroClock().timeScale, 1);
        EXPECT_FALSE(s.endLayer->activeSelf());  // the controls can be touched again
        EXPECT_FALSE(Draw_card_Manger::DoPro);
        s.h.seconds(0.35);
        EXPECT_FLOAT_EQ(panelX(s), kPanelOut);
        // Together with the 0.35 seconds above this makes 3.35, just past the three seconds of
        // protection.
        s.h.seconds(3);
        EXPECT_TRUE(s.hero->CanInjurd);
    }
    ASSERT_EQ(s.video->shows.size(), 2u);

    // A third fall: the revive is covered and does nothing.
    s.fall();
    EXPECT_TRUE(s.draw->ADEnd->activeSelf());
    // An advert is ready here, so the refusal comes from the spent revives and not from a lack of
    // adverts.
    s.video->ready.insert(s.placement);
    s.revive().press();
    EXPECT_EQ(s.video->shows.size(), 2u);
    EXPECT_TRUE(s.run->Die_End);
    EXPECT_EQ(draws(s), 3);  // every fall drew once with the run's totals then
}

TEST(End_Panel, ASkippedAdvertRevivesNobody) {
    RevivedRun s;
    s.fall();
    s.video->ready.insert(s.placement);
    s.revive().press();
    EXPECT_FALSE(s.revive().interactable());  // while the advert runs
    s.video->skip(s.placement);
    s.h.frames(1);
    EXPECT_TRUE(s.revive().interactable());
    EXPECT_TRUE(s.run->Die_End);
    // A skipped advert costs nothing: both revives remain, and the button can be pressed again.
    EXPECT_EQ(s.draw->Ad_Num, 2);
    EXPECT_EQ(s.hero->Heath, 0);
}

}  // namespace
}  // namespace ladderfall
