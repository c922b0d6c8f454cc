#pragma once
// Draws a frame of an engine's model: black bars outside the 16:9 view, the camera's
// background, the world, then the interface. Owns the sprite atlas's texture and the
// glyph cache; reads a drawn frame back for screenshots.

#include <memory>
#include <optional>

#include "engine/render/art_image.h"
#include "engine/render/art_set.h"
#include "engine/sdl/draw_batch.h"
#include "engine/sdl/font_finder.h"
#include "engine/sdl/glyph_cache.h"
#include "engine/sdl/interface_renderer.h"
#include "engine/sdl/sprite_atlas.h"
#include "engine/sdl/world_renderer.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {
class Engine;
}

namespace engine::sdl {

class Renderer {
public:
    struct Stats {
        int sprites = 0;
        int graphics = 0;
        int drawCalls = 0;
        long triangles = 0;
    };

    /// Without a font, interface texts are not drawn. Throws WindowError when the atlas
    /// does not fit the renderer's textures, FontNotFound when the font cannot be read.
    Renderer(SDL_Renderer* renderer, std::shared_ptr<const ArtSet> art, const std::optional<FontChoice>& font);
    /// With the atlas already packed (it may be packed on another thread while the window opens).
    Renderer(SDL_Renderer* renderer, std::shared_ptr<const ArtSet> art, std::unique_ptr<SpriteAtlas> atlas,
             const std::optional<FontChoice>& font);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Draws the engine's screen-sized frame (without presenting it).
    void draw(Engine& engine);
    /// The pixels drawn so far this frame, opaque.
    ArtImage capture() const;
    const Stats& stats() const { return stats_; }
    GlyphCache* glyphs() { return glyphs_.get(); }

private:
    SDL_Renderer* renderer_;
    std::shared_ptr<const ArtSet> art_;
    std::unique_ptr<SpriteAtlas> atlas_;
    SDL_Texture* atlasTexture_ = nullptr;
    std::unique_ptr<GlyphCache> glyphs_;
    DrawBatch batch_;
    std::unique_ptr<WorldRenderer> world_;
    std::unique_ptr<InterfaceRenderer> interface_;
    Stats stats_;
};

}  // namespace engine::sdl
