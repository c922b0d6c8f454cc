/*
 * Carries a scene from the engine to SDL's render target. Construction uploads the sprite atlas
 * into one texture that the world and interface renderers share; each draw then clears, covers the
 * margins, and runs both through one batch, world first so the interface lies on top. A capture
 * reads back what was drawn, so it belongs between a draw and the present.
 */
#include "engine/sdl/renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/sdl/window.h"
#include "engine/ui/canvas.h"

namespace engine::sdl {

// The art is copied rather than moved into this call, because the same argument list dereferences
// it and argument evaluation order is not fixed.
Renderer::Renderer(SDL_Renderer* renderer, std::shared_ptr<const ArtSet> art, const std::optional<FontChoice>& font)
    : Renderer(renderer, art, std::make_unique<SpriteAtlas>(*art), font) {}

Renderer::Renderer(SDL_Renderer* renderer, std::shared_ptr<const ArtSet> art, std::unique_ptr<SpriteAtlas> atlas,
                   const std::optional<FontChoice>& font)
    : renderer_(renderer), art_(std::move(art)), atlas_(std::move(atlas)), batch_(renderer) {
    const SpriteAtlas& a = *atlas_;
    SDL_RendererInfo info;
    // A reported maximum of 0 means the driver states no limit, so the size check is skipped.
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.max_texture_width > 0 &&
        (a.width() > info.max_texture_width || a.height() > info.max_texture_height))
        throw WindowError("the art needs a " + std::to_string(a.width()) + "x" + std::to_string(a.height()) +
                          " texture, more than this display allows");
    // ARGB is what SDL's renderers take without converting.
    atlasTexture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, a.width(), a.height());
    if (!atlasTexture_) throw WindowError(std::string("cannot make the art's texture: ") + SDL_GetError());
    {
        std::vector<std::uint32_t> argb(a.image().pixels().size());
        // Moves alpha from the lowest byte to the highest: 0x11223344 becomes 0x44112233.
        std::transform(a.image().pixels().begin(), a.image().pixels().end(), argb.begin(),
                       [](ArtColor c) { return (c >> 8) | (c << 24); });
        SDL_UpdateTexture(atlasTexture_, nullptr, argb.data(), a.width() * 4);
    }
    SDL_SetTextureBlendMode(atlasTexture_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(atlasTexture_, SDL_ScaleModeNearest);
    if (font) glyphs_ = std::make_unique<GlyphCache>(renderer_, *font);
    world_ = std::make_unique<WorldRenderer>(a, atlasTexture_);
    interface_ = std::make_unique<InterfaceRenderer>(a, atlasTexture_, glyphs_.get());
}

// The interface renderer holds a raw pointer to the glyph cache, so it goes first. The SDL
// renderer must still exist here, since it owns the texture.
Renderer::~Renderer() {
    interface_.reset();
    glyphs_.reset();
    if (atlasTexture_) SDL_DestroyTexture(atlasTexture_);
}

void Renderer::draw(Engine& engine) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    ScreenView view;
    view.viewport = Canvas::viewport(engine);
    view.screenHeight = static_cast<float>(engine.screenHeight());
    // The viewport's y counts up from the bottom while SDL's counts down: height 1000, y 50 and
    // view height 800 give a top of 150.
    const SDL_Rect clip{static_cast<int>(std::lround(view.viewport.x)),
                        static_cast<int>(std::lround(view.screenHeight - view.viewport.y - view.viewport.height)),
                        static_cast<int>(std::lround(view.viewport.width)), static_cast<int>(std::lround(view.viewport.height))};

    // The camera's background fills the screen by a clear (the cheapest fill there is);
    // black bars then cover what lies outside the 16:9 view.
    const Camera* camera = Camera::main(engine);
    const RgbaBytes bg = camera ? RgbaBytes::from(camera->background) : RgbaBytes{0, 0, 0, 255};
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
    SDL_RenderClear(renderer_);
    // For a 1600x900 view at y 50 in a 1600x1000 output, the top and bottom bars are 50 high and
    // the side bars have zero width.
    if (clip.x > 0 || clip.y > 0 || clip.w < w || clip.h < h) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        const SDL_Rect bars[4] = {{0, 0, w, clip.y}, {0, clip.y + clip.h, w, h - clip.y - clip.h},
                                  {0, 0, clip.x, h}, {clip.x + clip.w, 0, w - clip.x - clip.w, h}};
        SDL_RenderFillRects(renderer_, bars, 4);
    }
    SDL_RenderSetClipRect(renderer_, &clip);
    batch_.resetCounts();
    world_->draw(engine, view, batch_);
    batch_.flush();
    interface_->draw(engine, view, batch_);
    // This flush must come before the clip is lifted, or pending interface triangles could spill
    // over the bars, and before the batch's counts are read.
    batch_.flush();
    SDL_RenderSetClipRect(renderer_, nullptr);
    stats_ = {world_->drawn(), interface_->drawn(), batch_.calls(), batch_.triangles()};
}

ArtImage Renderer::capture() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    ArtImage image(w, h);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA8888, image.pixels().data(), w * 4) != 0)
        throw WindowError(std::string("cannot read the drawn frame: ") + SDL_GetError());
    // Alpha is the low byte in this layout; setting it makes the picture opaque whatever blending
    // left there.
    for (ArtColor& p : image.pixels()) p |= 0xffu;
    return image;
}

}  // namespace engine::sdl
