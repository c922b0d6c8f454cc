#pragma once
// The real main run started on a chosen floor, for the set floors' tests: the bosses, the
// special encounter and the silver-coin shop as a player meets them. The hero is made
// hard to kill unless a test wants his hurts; draws the floors make are seeded.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/headless/harness.h"
#include "engine/render/art_set.h"
#include "engine/services/random.h"
#include "game/bosses/fall_manger.h"
#include "game/hub/view_manger.h"
#include "game/persistence/save.h"
#include "game/player/player.h"
#include "game/run/ctrl_creat.h"
#include "game/run/game_manger.h"
#include "game/run/go_next.h"
#include "game/run/run_highlights.h"
#include "game/run/te_shu_room.h"
#include "game/run/time_manger.h"
#include "game/scenes/direct_run_start.h"
#include "game/scenes/scene_indices.h"
#include "game/scenes/scenes.h"

namespace ladderfall::set_floor_test {

inline void publishArt() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::ArtSet::publish(std::make_shared<engine::ArtSet>(
        engine::ArtSet::load(std::filesystem::path(LADDERFALL_ASSET_DIR) / "sprites")));
}

struct SetFloorScene {
    std::unique_ptr<engine::Harness> harness;

    /// Loads the main run on `floor` and steps its first two frames (the floor is built on
    /// the second). With `dataDirectory` the saves live there, so a later run sees them.
    explicit SetFloorScene(int floor, std::uint64_t seed = 7, std::optional<std::filesystem::path> dataDirectory = {}) {
        publishArt();
        View_manger::MaxHeather = 30;
        engine::EngineConfig c;
        c.seed = seed;
        if (dataDirectory) c.dataDirectory = *dataDirectory;
        harness = std::make_unique<engine::Harness>(c);
        registerScenes(e());
        requestDirectRunStart({floor, std::nullopt});
        harness->load(kMainRunScene);
        harness->frames(2);
    }

    engine::Harness& h() { return *harness; }
    engine::Engine& e() { return harness->engine(); }
    engine::Random& random() { return e().random(); }
    void queue(std::initializer_list<int> draws) {
        for (int d : draws) random().queueInt(d);
    }
    void seconds(double s) { harness->seconds(s); }
    void frames(int n) { harness->frames(n); }

    Player& hero() { return *Player::Instace; }
    engine::SceneObject& heroObject() { return Player::Instace->object(); }
    /// Plenty of health, so that a long fight does not end the run.
    void toughHero(int health = 500) { hero().Heath = health; }
    /// The hero well away from everything, in the room's lower-left corner.
    void parkHero() { heroObject().transform().setPosition({-4.6f, -2.4f, 0}); }
    Game_Manger& run() { return *Game_Manger::game_Manger; }
    Fall_manger& floors() { return *Fall_manger::Instance; }
    GO_Next& ladder() { return *GO_Next::Go_next; }
    bool ladderRaised() const { return GO_Next::Go_next && !GO_Next::Go_next->tizi; }
    float worldScale() { return e().worldClock().timeScale; }
    float heroScale() { return e().heroClock().timeScale; }
    Save& save() { return *Save::Instance; }
    Run_Highlights& highlights() { return *Run_Highlights::Instance; }
};

}  // namespace ladderfall::set_floor_test
