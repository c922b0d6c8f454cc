#pragma once
// Draws the world: every active sprite renderer through the main camera, in sorting order
// (ties in creation order), with its colour, flips and material, as pixel art at its
// pixels-per-unit scaled to the view with nearest-neighbour sampling.

#include <set>
#include <string>

#include "engine/core/math_types.h"
#include "engine/sdl/draw_batch.h"
#include "engine/sdl/sprite_atlas.h"

struct SDL_Texture;

namespace engine {
class Engine;
class Camera;
class SpriteRenderer;
}  // namespace engine

namespace engine::sdl {

/// How the 16:9 view sits in the window: its rectangle in pixels from the bottom-left, and
/// the window's height (SDL counts y downwards).
struct ScreenView {
    Rect viewport;
    float screenHeight = 0;
    /// A point in pixels from the bottom-left to SDL's pixels from the top-left.
    Vec2 toSdl(Vec2 p) const { return {p.x, screenHeight - p.y}; }
};

class WorldRenderer {
public:
    WorldRenderer(const SpriteAtlas& atlas, SDL_Texture* atlasTexture);

    void draw(Engine& engine, const ScreenView& view, DrawBatch& batch);
    /// Sprites drawn by the last draw.
    int drawn() const { return drawn_; }
    /// The matrix from a camera's world to SDL's screen pixels.
    static Affine2 worldToScreen(const Camera& camera, const ScreenView& view);
    /// The matrix from a sprite renderer's picture (pixels, y down from the top) to the world.
    static Affine2 pictureToWorld(const SpriteRenderer& renderer);

private:
    const SpriteAtlas& atlas_;
    SDL_Texture* texture_;
    SpriteGeometry geometry_;
    std::set<std::string> reportedMissing_;
    int drawn_ = 0;
};

}  // namespace engine::sdl
