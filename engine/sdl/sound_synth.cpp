/*
 * Turns recipes into samples. An Oscillator gives the raw wave, and the callers multiply it by the
 * voice's envelope and volume, add up the voices and limit the sum. SoundSynth::render() does this
 * for a whole effect at once, while MusicTrack::render() carries frame_, the cursors and the
 * oscillators from call to call, so a loop can be asked for in pieces.
 */
#include "engine/sdl/sound_synth.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

namespace {
constexpr double kTau = 6.283185307179586;

/// A gentle limiter: quiet sounds pass unchanged, loud mixes round off instead of clipping.
float limit(float x) { return std::fabs(x) < 0.6f ? x : std::tanh(x); }

// depth is in semitones: at a depth of 12 the pitch swings between half and twice the base.
double pitchAt(const Voice& v, double t, double base) {
    double f = base;
    if (v.vibrato > 0 && v.depth > 0) f *= std::pow(2.0, v.depth * std::sin(kTau * v.vibrato * t) / 12.0);
    return f;
}
}  // namespace

float Oscillator::next(const Voice& v, double frequency, int rate) {
    const double step = frequency / rate;
    float out = 0;
    switch (v.wave) {
        case Wave::Sine: out = static_cast<float>(std::sin(kTau * phase)); break;
        case Wave::Square: out = phase < v.duty ? 1.0f : -1.0f; break;
        case Wave::Triangle: out = static_cast<float>(phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase); break;
        case Wave::Saw: out = static_cast<float>(2 * phase - 1); break;
        // held starts at 0, so noise is silent until its first period ends.
        case Wave::Noise: out = held; break;
    }
    // phase counts cycles in [0, 1): 441 Hz at a rate of 44100 adds 0.01 a sample, 100 samples to
    // the cycle.
    phase += step;
    if (phase >= 1) {
        phase -= std::floor(phase);
        // Noise takes a new value once a period: its pitch is how often it changes.
        noise ^= noise << 13;
        noise ^= noise >> 17;
        noise ^= noise << 5;
        held = static_cast<float>(noise & 0xffff) / 32767.5f - 1.0f;
    }
    return out;
}

std::vector<float> SoundSynth::render(const SoundRecipe& recipe, int rate) {
    const auto frames = static_cast<std::size_t>(std::ceil(recipe.duration() * static_cast<float>(rate))) + 1;
    std::vector<float> out(frames, 0.0f);
    for (const Voice& v : recipe.voices) {
        Oscillator osc;
        const double ratio = v.to / v.from;
        for (std::size_t i = 0; i < frames; ++i) {
            const double t = static_cast<double>(i) / rate - v.delay;
            if (t < 0) continue;
            const float env = v.envelope(static_cast<float>(t), v.length);
            // The level can also be 0 at the start of an attack, so silence ends the voice only
            // once its length has passed.
            if (env <= 0 && t > v.length) break;
            const double sweep = v.length > 0 ? std::min(t / v.length, 1.0) : 1.0;
            // The sweep is even in octaves: from 2400 to 300 it passes 1200 after a third of the
            // length, then holds 300 through the release.
            const double f = pitchAt(v, t, v.from * std::pow(ratio, sweep));
            out[i] += osc.next(v, f, rate) * env * v.volume;
        }
    }
    for (float& s : out) s = limit(s);
    return out;
}

MusicTrack::MusicTrack(MusicRecipe recipe, int rate)
    : recipe_(std::move(recipe)),
      rate_(rate),
      loopFrames_(std::max<std::int64_t>(1, static_cast<std::int64_t>(std::llround(recipe_.length * rate)))),
      oscillators_(recipe_.voices.size()),
      cursors_(recipe_.voices.size(), 0) {
    // The cursors in render() only move forward within a pass, so the notes must be in order of
    // start.
    for (auto& v : recipe_.voices)
        std::sort(v.notes.begin(), v.notes.end(), [](const Note& a, const Note& b) { return a.start < b.start; });
}

void MusicTrack::render(float* out, int frames) {
    for (int i = 0; i < frames; ++i) {
        if (frame_ >= loopFrames_) {
            frame_ = 0;
            std::fill(cursors_.begin(), cursors_.end(), 0);
        }
        const double t = static_cast<double>(frame_) / rate_;
        float sum = 0;
        for (std::size_t k = 0; k < recipe_.voices.size(); ++k) {
            const MusicVoice& mv = recipe_.voices[k];
            if (mv.notes.empty()) continue;
            std::size_t& c = cursors_[k];
            const std::size_t was = c;
            while (c + 1 < mv.notes.size() && mv.notes[c + 1].start <= t) ++c;
            // Every note starts its wave afresh, so each pass of the loop sounds the same.
            if (c != was || frame_ == 0) oscillators_[k] = Oscillator{};
            const Note& n = mv.notes[c];
            if (n.start > t) continue;
            // Voices are single notes at a time: a note sounds until its release ends or the next begins.
            const double into = t - n.start;
            // A 0.5-second note with a gate of 0.9 is let go after 0.45 seconds. Pitch and held
            // time come from the note, so the voice's from, to and length play no part.
            const float env = mv.voice.envelope(static_cast<float>(into), static_cast<float>(n.length * mv.voice.gate));
            if (env <= 0) continue;
            sum += oscillators_[k].next(mv.voice, pitchAt(mv.voice, into, n.frequency), rate_) * env * mv.voice.volume;
        }
        out[i] = limit(sum);
        ++frame_;
    }
}

}  // namespace engine::sdl
