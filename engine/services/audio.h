#pragma once
// The audio service: numbered sound effects, one named music loop at a time, two volumes
// and a mute. The application plugs in a real player; an engine without one keeps a
// silent player that remembers what it was asked, so headless runs stay deterministic.

#include <string>

namespace engine {

class Audio {
public:
    virtual ~Audio() = default;

    /// Plays effect `number` once; an unknown number, or muting, plays nothing.
    virtual void playEffect(int number) = 0;
    /// Starts a music loop from its beginning; an unknown name stops the music.
    virtual void playMusic(const std::string& name) = 0;
    virtual void stopMusic() = 0;
    /// Muting silences the effects and the music alike.
    virtual void setMuted(bool muted) = 0;
    virtual bool muted() const = 0;
    /// Both in [0, 1]; values outside are clamped.
    virtual void setEffectVolume(float volume) = 0;
    virtual void setMusicVolume(float volume) = 0;
    virtual float effectVolume() const = 0;
    virtual float musicVolume() const = 0;
};

}  // namespace engine
