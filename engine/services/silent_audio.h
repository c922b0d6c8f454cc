#pragma once
// The audio service without a device: nothing is heard, everything asked is remembered
// (for tests and the headless summary), so a seeded run replays exactly.

#include <string>
#include <vector>

#include "engine/services/audio.h"

namespace engine {

class SilentAudio final : public Audio {
public:
    void playEffect(int number) override;
    void playMusic(const std::string& name) override;
    void stopMusic() override { music_.clear(); }
    void setMuted(bool muted) override { muted_ = muted; }
    bool muted() const override { return muted_; }
    void setEffectVolume(float volume) override;
    void setMusicVolume(float volume) override;
    float effectVolume() const override { return effectVolume_; }
    float musicVolume() const override { return musicVolume_; }

    /// The effects that would have been heard, in order (none while muted).
    const std::vector<int>& effects() const { return effects_; }
    /// The loop that would be playing now; empty when none is.
    const std::string& music() const { return music_; }
    /// Every loop started, in order.
    const std::vector<std::string>& musicStarted() const { return musicStarted_; }

private:
    std::vector<int> effects_;
    std::vector<std::string> musicStarted_;
    std::string music_;
    bool muted_ = false;
    float effectVolume_ = 1;
    float musicVolume_ = 1;
};

}  // namespace engine
