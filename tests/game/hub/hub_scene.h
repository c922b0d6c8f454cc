#pragma once
// The hub castle loaded in the headless driver, past its opening logo, with every flag the
// hub keeps in statics lowered first so that one test's walk never leaks into the next.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/headless/harness.h"
#include "engine/services/silent_audio.h"
#include "game/cards/cards_main_manger.h"
#include "game/enemies/baoxiang.h"
#include "game/hub/figure.h"
#include "game/hub/music_ctrl.h"
#include "game/hub/player_main_ctiy.h"
#include "game/hub/ranking.h"
#include "game/hub/take.h"
#include "game/hub/view_manger.h"
#include "game/meta/xiao_cat.h"
#include "game/persistence/save.h"
#include "game/run/game_manger.h"
#include "game/scenes/scenes.h"

namespace ladderfall::hub_test {

inline void resetHubStatics() {
    Player_main_Ctiy::resetFlags();
    ranking::resetFlags();
    Figure::Takeing = false;
    Take::closeing = false;
    Music_Ctrl::Mute = false;
    Baoxiang::startKey = false;
    Game_Manger::FixJoy = true;
    Cards_Main_manger::Name_Asked = false;
    XiaoCat::gensui = false;  // a kitten that followed in one test stays home in the next
}

struct Hub {
    engine::Harness h;
    engine::Engine& e = h.engine();

    /// Loads the hub; `before` runs after the scene is built and before its first frame
    /// (to write save files the first frame reads).
    template <class Before>
    explicit Hub(Before&& before, bool logo = false) {
        resetHubStatics();
        Game_Manger::First_do = logo;
        registerScenes(e);
        h.load(0);
        before(*Save::Instance);
        h.frames(2);
    }
    Hub() : Hub([](Save&) {}) {}

    ~Hub() {
        for (const auto& line : h.log())
            if (line.find("Exception in") != std::string::npos) ADD_FAILURE() << line;
        resetHubStatics();
        Game_Manger::First_do = true;
    }

    engine::SceneObject& object(const std::string& name) {
        engine::SceneObject* o = h.find(name);
        if (!o) throw std::runtime_error("the hub has no active '" + name + "'");
        return *o;
    }
    engine::SceneObject& hero() { return object("Player"); }
    engine::SilentAudio& audio() { return dynamic_cast<engine::SilentAudio&>(e.audio()); }

    /// Puts the hero where an object stands (a zone's centre) and lets the triggers run.
    void walkTo(const std::string& name) {
        const engine::Vec3 at = object(name).transform().position();
        hero().transform().setPosition({at.x, at.y, 0});
        h.frames(3);
    }
    /// Back to the middle of the throne hall, in no zone.
    void walkAway() {
        hero().transform().setPosition({0, -2.6f, 0});
        h.frames(3);
    }
    /// The interact button, as the attack key presses it.
    void interact() { h.press(engine::Key::J); }
    bool shown(const std::string& name) { return h.find(name) != nullptr; }
    /// The dialogue panel is always there; open means grown past nothing.
    bool talking() { return Take::Instance && Take::Instance->transform().localScale().x > 0.01f; }
    bool opened(const std::string& name) { return name == "Take" ? talking() : shown(name); }
};

}  // namespace ladderfall::hub_test
