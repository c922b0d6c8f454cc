#pragma once
// The sound player every scene shares. The first one made becomes Music_Ctrl::music and
// survives scene loads; a later one (each scene brings its own) hands its scene's music
// loop to the first and destroys itself. Effects go through the engine's audio service,
// so the headless driver stays silent and deterministic.

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace ladderfall {

class Music_Ctrl : public engine::Component {
public:
    inline static Music_Ctrl* music = nullptr;  ///< the single instance
    inline static bool Mute = false;            ///< no effects, and the music off

    std::vector<int> audios{0, 1, 2};  ///< the clips by index: 0 blocked hit, 1 attack, 2 dash (effect numbers)
    std::string audioSource;           ///< the music loop of the scene this player was placed in

    void onCreate() override;
    void onDestroy() override;

    /// Plays clip `dex` unless muted; an index without a clip plays nothing.
    void Player_Music(int dex);
    /// Mutes or unmutes everything; the music player is off while muted.
    void Mute_model(bool b);
    /// Switches to a scene's loop; the loop already playing goes on undisturbed.
    void playLoop(const std::string& loop);
    const std::string& loop() const { return loop_; }

    /// Any part of the game: plays an effect by its number (sound_effects.h) through the
    /// shared player; nothing without one or while muted.
    static void Play(int effect);

private:
    std::string loop_;
};

}  // namespace ladderfall
