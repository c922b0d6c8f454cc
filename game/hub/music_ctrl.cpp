/*
 * Sends effects and music loops to the engine's audio service through one instance, which the
 * static Play reaches by pointer. Muting stops effects here before they are sent, and the service
 * is told as well.
 */
#include "game/hub/music_ctrl.h"

#include "engine/core/engine.h"
#include "engine/services/audio.h"

namespace ladderfall {

void Music_Ctrl::onCreate() {
    if (music && music != this) {
        // The scene came with a player of its own: the first keeps playing, with this scene's loop.
        music->playLoop(audioSource);
        engine().destroy(object());
        return;
    }
    music = this;
    engine().keepAcrossLoads(object());
    // Mute is static and may be set before any player exists, so the service learns of it before
    // the loop starts.
    engine().audio().setMuted(Mute);
    playLoop(audioSource);
}

void Music_Ctrl::onDestroy() {
    // A duplicate destroyed in onCreate must not clear the pointer to the player that stays.
    if (music == this) music = nullptr;
}

void Music_Ctrl::Player_Music(int dex) {
    if (Mute || dex < 0 || dex >= static_cast<int>(audios.size())) return;
    engine().audio().playEffect(audios[static_cast<std::size_t>(dex)]);
}

void Music_Ctrl::Mute_model(bool b) {
    Mute = b;
    engine().audio().setMuted(b);
}

void Music_Ctrl::playLoop(const std::string& loop) {
    if (loop == loop_) return;
    loop_ = loop;
    if (loop.empty())
        engine().audio().stopMusic();
    else
        engine().audio().playMusic(loop);
}

void Music_Ctrl::Play(int effect) {
    if (!music || Mute) return;
    music->engine().audio().playEffect(effect);
}

}  // namespace ladderfall
