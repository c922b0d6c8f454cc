#pragma once
// Plays the game's sounds through SDL_mixer: numbered effects made from their recipes at
// start (on a worker thread, so the first frame does not wait for them), one music loop
// synthesized as it plays, volumes and mute. Without an audio device the player stays
// silent and says why once; the game goes on.

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/services/audio.h"
#include "engine/sdl/sound_recipe.h"
#include "engine/sdl/sound_synth.h"

struct Mix_Chunk;

namespace engine::sdl {

class SoundPlayer final : public Audio {
public:
    /// Makes nothing yet: start() opens the device, so a window's first frame need not wait.
    SoundPlayer(const SoundBook& book, float volume, float musicVolume);
    ~SoundPlayer() override;
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    /// Opens the audio device and starts making the effects; music asked for before plays now.
    void start();
    bool started() const { return started_; }
    /// Whether an audio device is open.
    bool available() const { return open_; }
    /// Why there is no sound, when there is none.
    const std::string& problem() const { return problem_; }

    /// Plays effect `number`; an unknown number, or muting, plays nothing.
    void play(int number);
    void playEffect(int number) override { play(number); }
    /// Starts a music loop from its beginning; an unknown name stops the music.
    void playMusic(const std::string& name) override;
    void stopMusic() override;
    void setMuted(bool muted) override;
    bool muted() const override { return muted_; }
    /// Both in [0, 1].
    void setVolume(float volume);
    void setEffectVolume(float volume) override { setVolume(volume); }
    void setMusicVolume(float volume) override;
    float effectVolume() const override { return volume_; }
    float musicVolume() const override { return musicVolume_; }

    /// Effects started so far (the counting goes on without a device).
    int played() const { return played_; }
    /// Waits until every effect has been made (they are made on a worker at start).
    void waitUntilReady();

private:
    static void mixMusic(void* self, std::uint8_t* stream, int length);
    void makeChunks();

    const SoundBook& book_;
    bool started_ = false;
    bool open_ = false;
    std::string pendingMusic_;
    std::string problem_;
    int rate_ = 44100;
    std::vector<std::vector<std::int16_t>> samples_;  // per effect, stereo, owned here
    std::vector<std::pair<int, Mix_Chunk*>> chunks_;
    std::thread maker_;
    std::atomic<bool> made_{false};
    bool chunked_ = false;
    std::unique_ptr<MusicTrack> music_;
    std::vector<float> mono_;
    std::atomic<bool> muted_{false};
    std::atomic<float> musicVolume_{0.6f};
    float volume_ = 1;
    int played_ = 0;
};

}  // namespace engine::sdl
