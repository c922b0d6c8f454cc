/*
 * Turns a SoundBook into audible sound through SDL_mixer. start() opens the device and has a
 * worker thread render the effects into samples_; makeChunks() later wraps those buffers as mixer
 * chunks on the thread that calls play() or waitUntilReady(). Music is not rendered ahead: the
 * mixer's audio thread calls mixMusic(), which pulls frames from music_. That callback shares
 * music_ and mono_ with the methods here, so the hook is taken off before music_ is replaced or
 * freed.
 */
#include "engine/sdl/sound_player.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine::sdl {

namespace {
constexpr int kChannels = 16;

std::int16_t toSample(float v) { return static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f)); }
}  // namespace

SoundPlayer::SoundPlayer(const SoundBook& book, float volume, float musicVolume) : book_(book) {
    musicVolume_ = std::clamp(musicVolume, 0.0f, 1.0f);
    volume_ = std::clamp(volume, 0.0f, 1.0f);
}

void SoundPlayer::start() {
    if (started_) return;
    started_ = true;
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        problem_ = std::string("no sound: ") + SDL_GetError();
        return;
    }
    if (Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        problem_ = std::string("no sound: ") + Mix_GetError();
        return;
    }
    open_ = true;
    int frequency = 44100, channels = 2;
    Uint16 format = AUDIO_S16SYS;
    Mix_QuerySpec(&frequency, &format, &channels);
    rate_ = frequency;
    Mix_AllocateChannels(kChannels);
    setVolume(volume_);
    auto make = [this] {
        samples_.reserve(book_.sounds.size());
        for (const SoundRecipe& recipe : book_.sounds) {
            const std::vector<float> mono = SoundSynth::render(recipe, rate_);
            std::vector<std::int16_t> stereo(mono.size() * 2);
            for (std::size_t i = 0; i < mono.size(); ++i) stereo[i * 2] = stereo[i * 2 + 1] = toSample(mono[i]);
            samples_.push_back(std::move(stereo));
        }
        // Set last, so a thread that sees it true finds samples_ complete.
        made_ = true;
    };
#ifdef __EMSCRIPTEN__
    make();  // a page has one thread
#else
    maker_ = std::thread(make);
#endif
    // started_ is already true here, so playMusic() leaves pendingMusic_ alone while reading it as
    // its argument.
    if (!pendingMusic_.empty()) playMusic(pendingMusic_);
}

void SoundPlayer::makeChunks() {
    if (chunked_) return;
    // From play() the worker has already set made_, so this join is brief; from waitUntilReady()
    // it can wait for the whole rendering.
    if (maker_.joinable()) maker_.join();
    chunked_ = true;
    for (std::size_t i = 0; i < samples_.size(); ++i) {
        auto& data = samples_[i];
        // The chunk points into samples_ without copying, so these buffers must not move or shrink
        // while chunks_ is in use. The length is in bytes, two per sample.
        Mix_Chunk* chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(data.data()), static_cast<Uint32>(data.size() * 2));
        if (chunk) chunks_.emplace_back(book_.sounds[i].number, chunk);
    }
}

void SoundPlayer::waitUntilReady() {
    if (open_) makeChunks();
}

SoundPlayer::~SoundPlayer() {
    // The worker writes to members, and destroying a joinable std::thread would end the program.
    if (maker_.joinable()) maker_.join();
    if (!open_) return;
    Mix_HookMusic(nullptr, nullptr);
    Mix_HaltChannel(-1);
    for (auto& [number, chunk] : chunks_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
}

void SoundPlayer::play(int number) {
    ++played_;
    if (!open_ || muted_) return;
    if (!chunked_) {
        if (!made_) return;  // still being made, in the first moments after start
        makeChunks();
    }
    for (auto& [n, chunk] : chunks_)
        if (n == number) {
            Mix_PlayChannel(-1, chunk, 0);  // every channel busy: this one is dropped
            return;
        }
}

void SoundPlayer::mixMusic(void* self, std::uint8_t* stream, int length) {
    auto& p = *static_cast<SoundPlayer*>(self);
    // A stereo frame of 16-bit samples takes four bytes, so 4096 bytes hold 1024 frames.
    const int frames = length / 4;
    auto* out = reinterpret_cast<std::int16_t*>(stream);
    if (!p.music_ || p.muted_) {
        std::memset(stream, 0, static_cast<std::size_t>(length));
        return;
    }
    if (static_cast<int>(p.mono_.size()) < frames) p.mono_.resize(static_cast<std::size_t>(frames));
    p.music_->render(p.mono_.data(), frames);
    const float gain = p.musicVolume_;
    for (int i = 0; i < frames; ++i) out[i * 2] = out[i * 2 + 1] = toSample(p.mono_[static_cast<std::size_t>(i)] * gain);
}

void SoundPlayer::playMusic(const std::string& name) {
    if (!started_) pendingMusic_ = name;
    if (!open_) return;
    Mix_HookMusic(nullptr, nullptr);  // returns once the mixer is no longer inside the hook
    music_.reset();
    // If two loops share a name, the later one wins; with no match the hook stays off and the
    // music is silent.
    for (const MusicRecipe& m : book_.music)
        if (m.name == name) music_ = std::make_unique<MusicTrack>(m, rate_);
    if (music_) Mix_HookMusic(&SoundPlayer::mixMusic, this);
}

void SoundPlayer::stopMusic() {
    pendingMusic_.clear();
    if (!open_) return;
    Mix_HookMusic(nullptr, nullptr);
    music_.reset();
}

void SoundPlayer::setMuted(bool muted) {
    muted_ = muted;
    if (open_ && muted) Mix_HaltChannel(-1);
}

void SoundPlayer::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (open_) Mix_Volume(-1, static_cast<int>(std::lround(volume_ * MIX_MAX_VOLUME)));
}

void SoundPlayer::setMusicVolume(float volume) { musicVolume_ = std::clamp(volume, 0.0f, 1.0f); }

}  // namespace engine::sdl
