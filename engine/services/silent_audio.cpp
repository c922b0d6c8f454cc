/*
 * Records effects and music requests in lists in place of playing them.
 */
#include "engine/services/silent_audio.h"

#include <algorithm>

namespace engine {

void SilentAudio::playEffect(int number) {
    if (!muted_) effects_.push_back(number);
}

// Recorded even while muted, and a repeated name is listed again.
void SilentAudio::playMusic(const std::string& name) {
    music_ = name;
    musicStarted_.push_back(name);
}

void SilentAudio::setEffectVolume(float volume) { effectVolume_ = std::clamp(volume, 0.0f, 1.0f); }
void SilentAudio::setMusicVolume(float volume) { musicVolume_ = std::clamp(volume, 0.0f, 1.0f); }

}  // namespace engine
