#pragma once
// An arena scene (the time trial's or the cellar's) loaded from the scene list, one frame in,
// with the arena clock at 0 before and after, and no exception let through to the log.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/headless/harness.h"
#include "engine/render/art_set.h"
#include "game/player/player.h"
#include "game/run/timer.h"
#include "game/scenes/scenes.h"

namespace arena_test {

inline void publishArt() {
    static const bool done = [] {
        engine::ArtSet::publish(std::make_shared<engine::ArtSet>(
            engine::ArtSet::load(std::filesystem::path(LADDERFALL_ASSET_DIR) / "sprites")));
        return true;
    }();
    (void)done;
}

struct ArenaScene {
    ArenaScene(int scene, std::uint64_t seed) : h(config(seed)) {
        publishArt();
        ladderfall::Timer::timeSpend = 0;
        ladderfall::registerScenes(e);
        h.load(scene);
        h.frames(1);
    }
    ~ArenaScene() {
        for (const auto& line : h.log()) EXPECT_EQ(line.find("Exception in"), std::string::npos) << line;
        ladderfall::Timer::timeSpend = 0;
    }
    ArenaScene(const ArenaScene&) = delete;
    ArenaScene& operator=(const ArenaScene&) = delete;

    static engine::EngineConfig config(std::uint64_t seed) {
        engine::EngineConfig c;
        c.seed = seed;
        return c;
    }
    ladderfall::Player& hero() { return *ladderfall::Player::Instace; }

    engine::Harness h;
    engine::Engine& e = h.engine();
};

}  // namespace arena_test
