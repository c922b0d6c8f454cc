#pragma once
// Every sprite of the art set packed into one picture, each with the two helpers its
// effects draw from (a white silhouette and a white one-pixel outline), plus a white
// pixel for plain rectangles. Built in memory; the renderer uploads it as one texture.

#include <string>
#include <unordered_map>

#include "engine/render/art_image.h"
#include "engine/render/art_set.h"
#include "engine/sdl/sprite_geometry.h"

namespace engine::sdl {

class SpriteAtlas {
public:
    /// Pictures larger than this either way get no effect helpers (see AtlasEntry::effects).
    static constexpr int kEffectsMaxSize = 96;

    /// The art set must outlive the atlas (the dissolve reads its pixels).
    explicit SpriteAtlas(const ArtSet& art);
    SpriteAtlas(const SpriteAtlas&) = delete;
    SpriteAtlas& operator=(const SpriteAtlas&) = delete;

    const ArtImage& image() const { return image_; }
    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    const AtlasEntry* find(const std::string& name) const;
    /// A 1 × 1 white sprite: tinted quads for plain rectangles and lines.
    const AtlasEntry& white() const { return white_; }

private:
    ArtImage image_;
    std::unordered_map<std::string, AtlasEntry> entries_;
    AtlasEntry white_;
    ArtImage whitePixel_{1, 1, 0xffffffffu};
};

}  // namespace engine::sdl
