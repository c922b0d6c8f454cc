#pragma once
// Makes sound from recipes: an effect rendered whole at start, and a music loop rendered a
// little at a time as the mixer asks for it (so the loop costs no memory and no start-up).

#include <cstdint>
#include <vector>

#include "engine/sdl/sound_recipe.h"

namespace engine::sdl {

/// One oscillator's running state.
struct Oscillator {
    double phase = 0;
    std::uint32_t noise = 0x9e3779b9u;
    float held = 0;  // the noise's current value

    float next(const Voice& voice, double frequency, int rate);
};

class SoundSynth {
public:
    /// The effect as mono samples in [−1, 1] at a sample rate.
    static std::vector<float> render(const SoundRecipe& recipe, int rate);
};

class MusicTrack {
public:
    MusicTrack(MusicRecipe recipe, int rate);

    /// Fills mono samples in [−1, 1], going round the loop as often as needed.
    void render(float* out, int frames);
    /// Seconds into the loop.
    double position() const { return static_cast<double>(frame_) / rate_; }
    const MusicRecipe& recipe() const { return recipe_; }

private:
    MusicRecipe recipe_;
    int rate_;
    std::int64_t frame_ = 0;
    std::int64_t loopFrames_;
    std::vector<Oscillator> oscillators_;
    std::vector<std::size_t> cursors_;
};

}  // namespace engine::sdl
