#pragma once
// The text format of the sounds under assets/sounds (files ending in .sound). Every sound
// is made at start from a recipe; nothing is recorded.
//
//   sound 1 attack wave=noise from=2400 to=300 length=0.10 attack=0.004 decay=0.06 sustain=0.3 release=0.05 volume=0.5
//     + wave=square duty=0.25 from=520 to=260 length=0.08 volume=0.25 delay=0.01
//   a numbered effect: one voice, and more on the lines starting with '+', mixed together
//
//   music castle tempo=96
//     voice wave=square duty=0.25 volume=0.2 attack=0.01 decay=0.1 sustain=0.6 release=0.06 gate=0.85
//       E5/8 G5/8 A5/4 r/4 C6/4. B5/8
//     voice wave=triangle volume=0.4
//       A2/4 E3/4 A2/4 E3/4
//   end
//   a loop of voices, each a note list: a note name, sharp (#) or flat (b), an octave, and
//   a length as a fraction of a bar (/4 a beat, /8 half a beat, a trailing '.' adds half);
//   r is a rest. The loop lasts as long as its longest voice; shorter voices repeat.
//
// Voice settings: wave (sine, square, triangle, saw, noise), duty (square), from and to
// (pitch sweep in Hz, exponential; for noise, how often it changes), length (seconds
// before the release), attack, decay, sustain (a level), release, volume, delay (seconds
// before it starts), vibrato (Hz) and depth (semitones), gate (music: the share of a
// note held before its release).

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine::sdl {

struct SoundError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class Wave { Sine, Square, Triangle, Saw, Noise };

struct Voice {
    Wave wave = Wave::Square;
    float duty = 0.5f;
    float from = 440, to = 440;
    float length = 0.1f;
    float attack = 0.005f, decay = 0.05f, sustain = 0.6f, release = 0.05f;
    float volume = 0.5f;
    float delay = 0;
    float vibrato = 0, depth = 0;
    float gate = 0.9f;

    /// Seconds from the voice's start to the end of its release.
    float duration() const { return delay + length + release; }
    /// The envelope level `t` seconds after the note starts, for a note held `held` seconds.
    float envelope(float t, float held) const;
};

struct SoundRecipe {
    int number = 0;
    std::string name;
    std::vector<Voice> voices;
    float duration() const;
};

struct Note {
    double start = 0;     ///< seconds into the loop
    double length = 0;    ///< seconds
    float frequency = 0;  ///< Hz
};

struct MusicVoice {
    Voice voice;
    std::vector<Note> notes;
    double length = 0;  ///< seconds of the voice's note list
};

struct MusicRecipe {
    std::string name;
    float tempo = 120;  ///< beats a minute; a beat is a quarter of a bar
    std::vector<MusicVoice> voices;
    double length = 0;  ///< the loop's length in seconds
};

struct SoundBook {
    std::vector<SoundRecipe> sounds;
    std::vector<MusicRecipe> music;
    const SoundRecipe* sound(int number) const;
};

/// Reads one file's text into a book (appending). Throws SoundError naming origin and line.
void parseSoundBook(std::string_view text, const std::string& origin, SoundBook& book);

/// Reads every .sound file of a directory, in name order. Throws SoundError.
SoundBook loadSoundBook(const std::filesystem::path& directory);

/// A note name ("A4", "C#5", "Eb3") to its frequency; throws SoundError for a bad name.
float noteFrequency(std::string_view name);

}  // namespace engine::sdl
