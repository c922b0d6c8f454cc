// The sound player on SDL's disk audio driver, which writes what would be heard to a file.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/headless/temporary_directory.h"
#include "engine/sdl/sound_player.h"

namespace {
using namespace engine::sdl;

/// The loudest sample written by a fresh player: `before` runs before it starts, `play` after.
template <class Play, class Before = void (*)(SoundPlayer&)>
int loudest(const SoundBook& book, Play play, Before before = [](SoundPlayer&) {}) {
    engine::TemporaryDirectory dir;
    const auto file = dir.path() / "heard.raw";
    // SDL reads the driver hint and the file name when audio is opened, so both are set before the
    // player exists.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "disk");
    SDL_setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    {
        SoundPlayer player(book, 1, 1);
        before(player);
        player.start();
        EXPECT_TRUE(player.available()) << player.problem();
        player.waitUntilReady();
        play(player);
        // Playback runs in real time, so the player is kept alive for a quarter of a second after
        // the request. The 0.1 s effect fits well inside that.
        SDL_Delay(250);
    }
    // Runs after the inner block has destroyed the player. The next call uses another directory,
    // so the driver has to be opened again with the new file name.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    int peak = 0;
    // Two bytes make one signed 16-bit sample, low byte first: 0x10 then 0x27 gives 0x2710, which
    // is 10000. The bound i + 1 drops an odd last byte, and an empty or unreadable file gives a
    // peak of 0.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto sample = static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[i]) | (static_cast<std::uint8_t>(bytes[i + 1]) << 8));
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    }
    return peak;
}

// At 240 beats a minute the tune's quarter note lasts 60 / 240 = 0.25 s.
SoundBook book() {
    SoundBook b;
    parseSoundBook("sound 4 ping wave=square pitch=440 length=0.1 volume=0.8\n"
                   "music tune tempo=240\n  voice wave=triangle volume=0.8\n    A4/4\nend\n",
                   "test.sound", b);
    return b;
}

TEST(SoundPlayer, EffectsAndMusicAreHeardAndMutingSilencesThem) {
    const SoundBook b = book();
    // 10000 is a little under a third of the 16-bit maximum, 32767. The silent cases below ask for
    // exactly 0, so even one faint sample fails them.
    EXPECT_GT(loudest(b, [](SoundPlayer& p) { p.play(4); }), 10000);
    EXPECT_GT(loudest(b, [](SoundPlayer& p) { p.playMusic("tune"); }), 10000);
    EXPECT_EQ(loudest(b, [](SoundPlayer& p) { p.play(99); }), 0);  // no such effect
    EXPECT_EQ(loudest(b, [](SoundPlayer& p) {
                  p.setMuted(true);
                  p.play(4);
                  p.playMusic("tune");
              }),
              0);
}

TEST(SoundPlayer, MusicAskedForBeforeTheStartPlaysOnceItStarts) {
    const SoundBook b = book();
    EXPECT_GT(loudest(
                  b, [](SoundPlayer&) {}, [](SoundPlayer& p) { p.playMusic("tune"); }),
              10000);
    // An effect asked for before the start is counted but not kept for later.
    EXPECT_EQ(loudest(
                  b, [](SoundPlayer&) {},
                  [](SoundPlayer& p) {
                      // The count goes up although started() is still false, so played() counts
                      // requests and not sounds heard.
                      p.play(4);
                      EXPECT_EQ(p.played(), 1);
                      EXPECT_FALSE(p.started());
                  }),
              0);
}

}  // namespace
