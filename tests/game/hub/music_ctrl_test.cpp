// The sound player every scene shares: one across scene loads, each scene's loop, the
// three clips, the mute the music button keeps, and the click of a button.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/ui/button.h"
#include "game/hub/music_ctrl.h"
#include "game/hub/start_panel.h"
#include "game/hub/view_manger.h"
#include "tests/game/hub/hub_scene.h"

namespace ladderfall {
namespace {

using hub_test::Hub;

// Tells only whether clip n was played at least once. A repeated sound passes here too, so a test
// that cares about repeats has to count.
bool played(const std::vector<int>& effects, int n) {
    return std::find(effects.begin(), effects.end(), n) != effects.end();
}

TEST(Music_Ctrl, OnePlayerSurvivesEveryLoadAndEachSceneBringsItsLoop) {
    Hub hub;
    // The pointer is kept so that the checks after each load compare identity: a new player with
    // the same settings would still fail.
    Music_Ctrl* first = Music_Ctrl::music;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(hub.audio().music(), "hub");
    hub.e.loadScene(1);
    hub.h.frames(3);
    EXPECT_EQ(Music_Ctrl::music, first);
    EXPECT_EQ(hub.e.findObjectsOfType<Music_Ctrl>().size(), 1u);  // the run's own player destroyed itself
    EXPECT_EQ(hub.audio().music(), "castle");
    hub.e.loadScene(0);
    hub.h.frames(3);
    EXPECT_EQ(Music_Ctrl::music, first);
    EXPECT_EQ(hub.e.findObjectsOfType<Music_Ctrl>().size(), 1u);
    EXPECT_EQ(hub.audio().music(), "hub");
}

TEST(Music_Ctrl, TheSavedMusicChoiceIsAppliedAsTheHubStarts) {
    struct Case {
        int stored;
        bool muted;
    };
    // A stored 1 means music on and a stored 0 means muted, so Mute is the inverse of both the
    // saved number and the view's Music flag.
    for (const Case c : {Case{1, false}, Case{0, true}}) {
        Hub hub([&c](Save& save) { save.Save_Data_Music(c.stored); });
        EXPECT_EQ(Music_Ctrl::Mute, c.muted) << c.stored;
        EXPECT_EQ(hub.audio().muted(), c.muted) << c.stored;
        EXPECT_EQ(View_manger::Instace->Music, !c.muted) << c.stored;
        hub.h.seconds(3.1);
        EXPECT_EQ(View_manger::Instace->zt->activeSelf(), c.muted) << c.stored;
    }
}

TEST(Music_Ctrl, TheMusicButtonMutesEverythingAndKeepsTheChoice) {
    Hub hub;
    View_manger& view = *View_manger::Instace;
    view.Music_button->press();
    EXPECT_TRUE(hub.audio().muted());
    // The choice is saved as a number but read back as text, hence the comparison with "0" and not
    // 0.
    EXPECT_EQ(Save::Instance->load_Data_Music(), "0");
    // Clip 1 is asked for while muted and must leave no entry in the list of played effects.
    Music_Ctrl::music->Player_Music(1);
    EXPECT_FALSE(played(hub.audio().effects(), 1));  // muted: no swing either
    view.Music_button->press();
    EXPECT_FALSE(hub.audio().muted());
    EXPECT_EQ(Save::Instance->load_Data_Music(), "1");
}

TEST(Music_Ctrl, AtTheChestTheMusicButtonOpensTheGoldPanelInstead) {
    Hub hub;
    hub.walkTo("Baoxiang");
    // Reaching the chest has to raise this flag first; without it the press below would be the
    // ordinary mute.
    ASSERT_TRUE(Baoxiang::startKey);
    View_manger::Instace->Music_button->press();
    EXPECT_FALSE(hub.audio().muted());
    EXPECT_TRUE(hub.shown("kamiPanel"));
}

TEST(Music_Ctrl, TheThreeClipsAreTheBlockTheSwingAndTheDash) {
    Hub hub;
    for (int clip : {0, 1, 2}) Music_Ctrl::music->Player_Music(clip);
    // Comparing the whole list checks order and repeats as well: a clip played twice or an extra
    // sound fails.
    const std::vector<int> expected{0, 1, 2};
    EXPECT_EQ(hub.audio().effects(), expected);
}

TEST(Music_Ctrl, TheHubsSwingAndSprintSoundOnceAndPanelButtonsClick) {
    Hub hub;
    hub.h.press(engine::Key::J, 5);  // held: one swing, one sound
    // Counted and not just looked up, because a swing sounding again while J is held would still
    // satisfy played().
    EXPECT_EQ(std::count(hub.audio().effects().begin(), hub.audio().effects().end(), 1), 1);
    View_manger::Instace->Move_button->press();
    EXPECT_TRUE(played(hub.audio().effects(), 2));
    hub.walkTo("开始游戏");
    hub.interact();
    hub.object("Start_Panel").get<Start_Panel>()->Close_button->press();
    EXPECT_TRUE(played(hub.audio().effects(), 9));
}

}  // namespace
}  // namespace ladderfall
