#pragma once
// Draws the interface over the world: every canvas's graphics in their draw order.
// Images show their sprite stretched over the rectangle (nine-sliced when the art has
// slice borders) with horizontal, vertical and radial fills; texts are laid out with
// markup, alignment and best fit and drawn from the glyph cache; a button's graphic takes
// its state's tint and, when the art has them, its ".pressed" and ".disabled" pictures;
// a focused text field shows a blinking caret.

#include <set>
#include <string>
#include <unordered_map>

#include "engine/sdl/draw_batch.h"
#include "engine/sdl/glyph_cache.h"
#include "engine/sdl/sprite_atlas.h"
#include "engine/sdl/world_renderer.h"

struct SDL_Texture;

namespace engine {
class Engine;
class Graphic;
class Image;
class Text;
}  // namespace engine

namespace engine::sdl {

class InterfaceRenderer {
public:
    /// Without glyphs (no font) texts are skipped.
    InterfaceRenderer(const SpriteAtlas& atlas, SDL_Texture* atlasTexture, GlyphCache* glyphs);

    void draw(Engine& engine, const ScreenView& view, DrawBatch& batch);
    /// Graphics drawn by the last draw.
    int drawn() const { return drawn_; }

    /// The polygon an image's fill leaves, in the rectangle's [0, 1]² from the bottom-left.
    static std::vector<Vec2> fillPolygon(const Image& image);
    /// Interface points per art pixel in a nine-sliced image's borders: the scale that fits
    /// the art in the rectangle, held at `limit` when that is above 0 (Image::maxSlicePixel).
    static float slicePixel(Vec2 size, float artWidth, float artHeight, float limit);

private:
    void drawImage(Engine& engine, Image& image, const Vec2 (&corners)[4], Color tint, DrawBatch& batch);
    void drawText(Engine& engine, Text& text, const Affine2& localToScreen, float pixelScale, Color tint, bool caret,
                  DrawBatch& batch);
    int bestFitSize(const Text& text, Vec2 box);

    const SpriteAtlas& atlas_;
    SDL_Texture* texture_;
    GlyphCache* glyphs_;
    SpriteGeometry geometry_;
    std::set<std::string> reportedMissing_;
    std::unordered_map<std::string, int> bestFit_;
    int drawn_ = 0;
};

}  // namespace engine::sdl
