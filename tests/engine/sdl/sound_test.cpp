// Sound recipes, the effects and music made from them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <cmath>
#include <string>

#include "engine/sdl/sound_recipe.h"
#include "engine/sdl/sound_synth.h"

namespace {
using namespace engine::sdl;

// A fault in the text leaves here as a SoundError. The name "test.sound" is what the messages put
// before the line number.
SoundBook read(const std::string& text) {
    SoundBook book;
    parseSoundBook(text, "test.sound", book);
    return book;
}

TEST(SoundRecipe, EffectsAndMusicReadAsWritten) {
    const SoundBook book = read(R"(
# a blocked hit
sound 0 block wave=square duty=0.3 from=800 to=400 length=0.1 release=0.05 volume=0.4
  + wave=noise pitch=3000 length=0.02 delay=0.01
music loop tempo=120
  voice wave=triangle
    A4/4 r/4 C5/8. E5/16
  voice wave=noise gate=0.3
    A2/8
end
)");
    const SoundRecipe* s = book.sound(0);
    // Asserted, not expected, because the lines below dereference the pointer and index the
    // voices.
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->voices.size(), 2u);
    EXPECT_EQ(s->voices[0].wave, Wave::Square);
    // A single pitch sets both ends of the glide, so from and to are equal. The first voice gives
    // them apart, as 800 and 400.
    EXPECT_FLOAT_EQ(s->voices[1].from, 3000);
    EXPECT_FLOAT_EQ(s->voices[1].to, 3000);
    // The longest voice decides: the square wave takes 0.1 s plus 0.05 s of release, while the
    // noise starts at 0.01 s and is 0.02 s long.
    EXPECT_FLOAT_EQ(s->duration(), 0.15f);
    EXPECT_EQ(book.sound(1), nullptr);

    ASSERT_EQ(book.music.size(), 1u);
    const MusicRecipe& m = book.music[0];
    // At 120 beats a minute a bar is 2 s: 0.5 + 0.5 + 0.375 + 0.125 = 1.5 s.
    EXPECT_NEAR(m.length, 1.5, 1e-9);
    const auto& lead = m.voices[0].notes;
    ASSERT_EQ(lead.size(), 3u);  // the rest is no note
    // The rest still takes up time: A4 and the rest last 0.5 s each, so C5 starts at 1.0 s. Its
    // dot adds half of an eighth's 0.25 s, giving 0.375 s.
    EXPECT_NEAR(lead[1].start, 1.0, 1e-9);
    EXPECT_NEAR(lead[1].length, 0.375, 1e-9);
    // The drum's one eighth repeats to fill the loop: six of them.
    EXPECT_EQ(m.voices[1].notes.size(), 6u);
}

TEST(SoundRecipe, NotesHaveTheirPitches) {
    EXPECT_FLOAT_EQ(noteFrequency("A4"), 440);
    // C4 lies nine semitones below A4: 440 × 2^(−9/12) ≈ 261.63.
    EXPECT_NEAR(noteFrequency("C4"), 261.63f, 0.01f);
    EXPECT_NEAR(noteFrequency("C#4"), noteFrequency("Db4"), 1e-3f);
    EXPECT_FLOAT_EQ(noteFrequency("A5"), 880);
    // In turn: a letter that is no note, a note without an octave, a sharp without an octave, a
    // stray character before the octave, and an octave of two digits.
    for (const char* bad : {"H4", "A", "A#", "Ax4", "A10"}) EXPECT_THROW(noteFrequency(bad), SoundError) << bad;
}

TEST(SoundRecipe, FaultsNameTheLine) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"sound 1 a wave=hum", "test.sound:1: a wave is sine, square, triangle, saw or noise"},
        {"sound 1 a volume=2", "volume must be between"},
        {"sound 1 a loud", "a setting is written key=value"},
        {"sound 1 a\nsound 1 b", "test.sound:2: sound 1 is defined twice"},
        {"music m\n  voice\n    A4/3.x\nend", "a note's length is a division of a bar"},
        {"music m\n  A4/4\nend", "notes come after a 'voice' line"},
        {"music m\n  voice\n    Q4/4\nend", "'Q4' is not a note"},
        {"music m\n  voice\n    A4/4", "has no 'end'"},
        {"noise", "expected 'sound' or 'music'"},
    };
    // Each message is looked for as a part of the whole text, so a case may give the line number
    // or leave it out. ADD_FAILURE is reached when read() returns without throwing. It does not
    // throw itself, so the loop goes on to the next case.
    for (const Case& c : cases) {
        try {
            read(c.text);
            ADD_FAILURE() << "no fault found in " << c.text;
        } catch (const SoundError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(SoundSynth, AnEffectLastsAsLongAsItsRecipeAndStaysInRange) {
    const SoundBook book = read("sound 3 hurt wave=square from=300 to=100 length=0.1 attack=0.01 decay=0.02 sustain=0.5 release=0.1 volume=1\n"
                                "  + wave=noise pitch=4000 length=0.1 volume=1");
    const std::vector<float> samples = SoundSynth::render(*book.sound(3), 8000);
    // The length of 0.1 s plus the release of 0.1 s at 8000 samples a second makes 1600 samples,
    // with two allowed either way for rounding.
    EXPECT_NEAR(static_cast<double>(samples.size()), 0.2 * 8000, 2);
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    // Two voices at full volume sound together and could add up to 2, so this bound shows that the
    // mix is kept within range. The lower bound rules out a result that is merely quiet.
    EXPECT_LE(peak, 1.0f);
    EXPECT_GT(peak, 0.5f);
    EXPECT_NEAR(samples.back(), 0, 1e-3);  // the release has run out
}

TEST(SoundSynth, TheEnvelopeRisesHoldsAndFalls) {
    Voice v;
    v.attack = 0.1f;
    v.decay = 0.1f;
    v.sustain = 0.5f;
    v.release = 0.2f;
    // The arguments are the time since the note began and how long it is held. Half of the attack
    // gives 0.5, and half of the decay from 1 to 0.5 gives 0.75. At 1.1 s half of the release is
    // over, so 0.5 has dropped to 0.25; at 1.3 s the release, which ended at 1.2 s, leaves 0.
    EXPECT_FLOAT_EQ(v.envelope(0.05f, 1), 0.5f);
    EXPECT_FLOAT_EQ(v.envelope(0.1f, 1), 1);
    EXPECT_FLOAT_EQ(v.envelope(0.15f, 1), 0.75f);
    EXPECT_FLOAT_EQ(v.envelope(0.5f, 1), 0.5f);
    EXPECT_FLOAT_EQ(v.envelope(1.1f, 1), 0.25f);
    EXPECT_FLOAT_EQ(v.envelope(1.3f, 1), 0);
    // Let go at 0.05 s the level is 0.5. By 0.1 s a quarter of the 0.2 s release has passed, so
    // 0.5 × 0.75 = 0.375 remains.
    EXPECT_FLOAT_EQ(v.envelope(0.1f, 0.05f), 0.375f);  // let go during the attack: falls from where it was
}

TEST(SoundSynth, MusicGoesRoundItsLoopTheSameEachTime) {
    const SoundBook book = read("music m tempo=240\n  voice wave=square volume=0.5\n    A4/8 C5/8 E5/4\nend");
    MusicTrack track(book.music[0], 4000);
    // Two eighths of 0.125 s and a quarter of 0.25 s make 0.5 s, which is 2000 samples at this
    // rate.
    const int loop = static_cast<int>(std::lround(book.music[0].length * 4000));  // half a second
    std::vector<float> first(static_cast<std::size_t>(loop)), second(static_cast<std::size_t>(loop));
    track.render(first.data(), loop);
    EXPECT_NEAR(track.position(), 0.5, 1e-3);
    track.render(second.data(), loop);
    // Without this, two silent buffers would pass the comparison below.
    EXPECT_NE(*std::max_element(first.begin(), first.end()), 0);
    // The position is counted within the loop: after two passes it reads 0.5 again, not 1.0.
    EXPECT_NEAR(track.position(), 0.5, 1e-3);
    EXPECT_EQ(first, second);  // each note starts its wave afresh, so every pass sounds alike
}

}  // namespace

namespace {

// The game's own recipes: every effect it numbers (0 to 18) and the hub's and the run's loops.
TEST(SoundRecipe, TheGamesSoundsAllRead) {
    const SoundBook book = loadSoundBook(std::filesystem::path(LADDERFALL_ASSET_DIR) / "sounds");
    // The bound is the highest effect number the game uses, so a new effect 19 needs it raised to
    // be covered here.
    for (int n = 0; n <= 18; ++n) EXPECT_NE(book.sound(n), nullptr) << n;
    for (const char* loop : {"hub", "castle"})
        EXPECT_TRUE(std::any_of(book.music.begin(), book.music.end(), [loop](const MusicRecipe& m) { return m.name == loop; }))
            << loop;
}

}  // namespace
