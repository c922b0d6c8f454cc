#pragma once
// What every scene benchmark shares: the frame length the headless driver steps and the art
// set, loaded once per process before the first scene is built.

#include <filesystem>
#include <memory>

#include "engine/render/art_set.h"

#ifndef LADDERFALL_ASSET_DIR
#define LADDERFALL_ASSET_DIR "assets"
#endif

namespace bench_support {

inline constexpr float kFrame = 1.0f / 60;

inline void publishArt() {
    static const bool published = [] {
        engine::ArtSet::publish(std::make_shared<engine::ArtSet>(
            engine::ArtSet::load(std::filesystem::path(LADDERFALL_ASSET_DIR) / "sprites")));
        return true;
    }();
    (void)published;
}

}  // namespace bench_support
