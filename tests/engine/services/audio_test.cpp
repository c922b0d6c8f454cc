// The audio service an engine starts with: silent, remembering what it was asked, and the
// clicks of buttons that have one.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/services/silent_audio.h"
#include "engine/ui/button.h"

namespace {
using namespace engine;

// The cast is to a reference, so it throws std::bad_cast when another kind of service is
// installed. A test that calls this therefore also checks which service is in place.
SilentAudio& silent(Engine& e) { return dynamic_cast<SilentAudio&>(e.audio()); }

TEST(SilentAudio, RemembersEffectsAndLoopsAndHearsNothingWhileMuted) {
    Engine e;
    SilentAudio& audio = silent(e);
    audio.playEffect(4);
    audio.playMusic("hub");
    audio.setMuted(true);
    audio.playEffect(5);  // muted: not heard
    audio.setMuted(false);
    audio.playEffect(6);
    audio.playMusic("castle");
    EXPECT_EQ(audio.effects(), (std::vector<int>{4, 6}));
    // musicStarted() keeps the history of loops in order, while music() names the current one and
    // is empty after a stop.
    EXPECT_EQ(audio.musicStarted(), (std::vector<std::string>{"hub", "castle"}));
    EXPECT_EQ(audio.music(), "castle");
    audio.stopMusic();
    EXPECT_EQ(audio.music(), "");
}

TEST(SilentAudio, VolumesAreClampedToZeroToOne) {
    Engine e;
    SilentAudio& audio = silent(e);
    // One value above the range and one below it are pulled to the nearest end; 0.25, inside the
    // range, is kept as it is.
    audio.setEffectVolume(1.5f);
    audio.setMusicVolume(-0.2f);
    EXPECT_EQ(audio.effectVolume(), 1.0f);
    EXPECT_EQ(audio.musicVolume(), 0.0f);
    audio.setMusicVolume(0.25f);
    EXPECT_EQ(audio.musicVolume(), 0.25f);
}

TEST(SilentAudio, AnInstalledServiceReplacesItAndNoneBringsItBack) {
    Engine e;
    // The test keeps its own shared pointer, so the replaced service is still alive when its
    // address is compared below.
    auto mine = std::make_shared<SilentAudio>();
    e.setAudio(mine);
    e.audio().playEffect(9);
    EXPECT_EQ(mine->effects(), std::vector<int>{9});
    e.setAudio(nullptr);
    EXPECT_NE(&e.audio(), mine.get());
    // Effect 9 went to the installed service, so the silent one that is back has no record of it.
    EXPECT_TRUE(silent(e).effects().empty());
}

TEST(ButtonClick, APressPlaysTheButtonsClickOnlyWhenItHasOneAndMayBePressed) {
    Engine e;
    Button& clicking = e.create("a").add<Button>();
    clicking.clickEffect = 9;
    Button& quiet = e.create("b").add<Button>();
    clicking.press();
    quiet.press();
    // Of the three presses, one comes from a button without an effect and one from a button that
    // may not be pressed, which leaves a single 9.
    clicking.setInteractable(false);
    clicking.press();
    EXPECT_EQ(silent(e).effects(), std::vector<int>{9});
}

}  // namespace
