/*
 * Draws characters on demand into one shared texture and answers the text layout's questions about
 * their measures. glyph rounds the size with bucket, looks the character up by key and, on a miss,
 * renders it through the drawing face, trims it and packs it onto a shelf. When there is no room
 * left, reset makes a fresh texture, and glyph positions and the texture pointer handed out
 * earlier become stale. Measures come from a second face that stays at 64 pixels and are scaled
 * linearly.
 */
#include "engine/sdl/glyph_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace engine::sdl {

namespace {
constexpr int kMeasureSize = 64;
constexpr int kFirstTextureSize = 512;
constexpr int kLargestTextureSize = 2048;
constexpr int kLargestGlyph = 256;  // larger text is drawn from this size, scaled

// The two style bits sit lowest, the size above them and the character from bit 16 up, so keys
// stay distinct for sizes below 16384. Size 24 in bold gives 24 * 4 + 1 = 97 in the low bits.
std::uint64_t glyphKey(char32_t cp, int size, bool bold, bool italic) {
    return (std::uint64_t{cp} << 16) | (static_cast<std::uint64_t>(size) << 2) | (bold ? 1u : 0u) | (italic ? 2u : 0u);
}
}  // namespace

GlyphCache::GlyphCache(SDL_Renderer* renderer, const FontChoice& font) : renderer_(renderer), font_(font) {
    if (!TTF_WasInit() && TTF_Init() != 0) throw FontNotFound(std::string("SDL_ttf cannot start: ") + TTF_GetError());
    measure_ = TTF_OpenFontIndex(font_.file.c_str(), kMeasureSize, font_.faceIndex);
    if (!measure_) throw FontNotFound("cannot read the font " + font_.file.string() + ": " + TTF_GetError());
    if (!TTF_GlyphIsProvided32(measure_, 0x4E2D))
        throw FontNotFound("the font " + font_.file.string() + " has no Chinese characters; " + FontFinder::missingFontAdvice());
    measureAscent_ = static_cast<float>(TTF_FontAscent(measure_));
    measureLineSkip_ = static_cast<float>(TTF_FontLineSkip(measure_));
    reset(kFirstTextureSize);
}

GlyphCache::~GlyphCache() {
    if (texture_) SDL_DestroyTexture(texture_);
    if (drawing_) TTF_CloseFont(drawing_);
    if (measure_) TTF_CloseFont(measure_);
}

int GlyphCache::bucket(float pixelSize) {
    const int exact = std::max(1, static_cast<int>(std::lround(pixelSize)));
    if (exact <= 24) return exact;
    // About ten per cent apart above 24 pixels, rounded to even sizes.
    const double step = std::log(1.1);
    // Counts the ten per cent steps needed to reach the size, rounding up; the tiny subtraction
    // keeps an exact step from slipping to the next through rounding error. Size 30 gives n = 3,
    // then 24 * 1.331 = 31.9, so it is drawn at 32.
    const int n = static_cast<int>(std::ceil(std::log(exact / 24.0) / step - 1e-9));
    const int size = static_cast<int>(std::lround(24.0 * std::exp(step * n) / 2.0)) * 2;
    return std::min(size, kLargestGlyph);
}

TTF_Font* GlyphCache::face(int pixelSize, bool bold, bool italic) {
    if (!drawing_) {
        drawing_ = TTF_OpenFontIndex(font_.file.c_str(), pixelSize, font_.faceIndex);
        if (!drawing_) return measure_;
        TTF_SetFontHinting(drawing_, TTF_HINTING_LIGHT);
        drawingSize_ = pixelSize;
    }
    // drawingSize_ changes only once SDL_ttf has accepted the size, so a refused one is tried
    // again on the next call.
    if (pixelSize != drawingSize_ && TTF_SetFontSize(drawing_, pixelSize) == 0) drawingSize_ = pixelSize;
    const int style = (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0);
    // drawingStyle_ starts at -1, which matches no style, so the first call sets the style.
    if (style != drawingStyle_) {
        TTF_SetFontStyle(drawing_, style);
        drawingStyle_ = style;
    }
    return drawing_;
}

// Serves both for the first texture and for a full one. At the largest size the texture keeps its
// dimensions and only loses its contents. The raised generation_ is how callers learn that their
// glyph rectangles no longer hold.
void GlyphCache::reset(int newSize) {
    if (texture_) SDL_DestroyTexture(texture_);
    size_ = newSize;
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, size_, size_);
    if (!texture_) throw FontNotFound(std::string("cannot make the text texture: ") + SDL_GetError());
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);  // text is smooth, unlike the art
    // Clear texels are white with zero alpha, so linear filtering at a glyph's edge fades it out
    // without darkening its colour.
    std::vector<std::uint32_t> clear(static_cast<std::size_t>(size_) * static_cast<std::size_t>(size_), 0x00ffffffu);
    SDL_UpdateTexture(texture_, nullptr, clear.data(), size_ * 4);
    glyphs_.clear();
    shelfX_ = shelfY_ = shelfHeight_ = 0;
    ++generation_;
}

GlyphCache::Glyph GlyphCache::glyph(char32_t cp, float pixelSize, bool bold, bool italic) {
    const int size = bucket(pixelSize);
    const std::uint64_t key = glyphKey(cp, size, bold, italic);
    if (const auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;

    Glyph g;
    g.pixelSize = size;
    TTF_Font* f = face(size, bold, italic);
    SDL_Surface* drawn = TTF_RenderGlyph32_Blended(f, static_cast<Uint32>(cp), SDL_Color{255, 255, 255, 255});
    // The conversion gives 32-bit pixels with alpha in the top byte, which the trimming below
    // tests, in the same format as the texture.
    SDL_Surface* surface = drawn ? SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (drawn) SDL_FreeSurface(drawn);
    if (surface) {
        // Trim the clear margins so the texture holds only inked pixels.
        SDL_LockSurface(surface);
        const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
        // The bounds start inside out, so a glyph without ink leaves x1 below x0 and skips the
        // packing.
        int x0 = surface->w, y0 = surface->h, x1 = -1, y1 = -1;
        for (int y = 0; y < surface->h; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(pixels + static_cast<std::ptrdiff_t>(y) * surface->pitch);
            for (int x = 0; x < surface->w; ++x)
                if (row[x] >> 24) {
                    x0 = std::min(x0, x);
                    x1 = std::max(x1, x);
                    y0 = std::min(y0, y);
                    y1 = std::max(y1, y);
                }
        }
        if (x1 >= x0) {
            const int w = x1 - x0 + 1, h = y1 - y0 + 1;
            // The extra pixel keeps a gap between neighbours, so filtering does not blend them. In
            // a 512 pixel texture a glyph 20 wide still fits at shelfX_ 491; past that a new shelf
            // starts below the tallest glyph of this one.
            if (shelfX_ + w + 1 > size_) {
                shelfX_ = 0;
                shelfY_ += shelfHeight_;
                shelfHeight_ = 0;
            }
            if (shelfY_ + h + 1 > size_) {
                SDL_UnlockSurface(surface);
                SDL_FreeSurface(surface);
                // The retry renders the character again, which is why this surface is released
                // first. It then packs into an empty texture, doubled in size up to the limit.
                reset(std::min(size_ * 2, kLargestTextureSize));
                return glyph(cp, pixelSize, bold, italic);
            }
            std::vector<std::uint32_t> block(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
            for (int y = 0; y < h; ++y) {
                const auto* row = reinterpret_cast<const std::uint32_t*>(pixels + static_cast<std::ptrdiff_t>(y + y0) * surface->pitch);
                for (int x = 0; x < w; ++x) block[static_cast<std::size_t>(y * w + x)] = row[x + x0];
            }
            const SDL_Rect at{shelfX_, shelfY_, w, h};
            SDL_UpdateTexture(texture_, &at, block.data(), w * 4);
            g.x = shelfX_;
            g.y = shelfY_;
            g.width = w;
            g.height = h;
            g.left = static_cast<float>(x0);
            // Turns a row counted from the surface's top into a height above the baseline: an
            // ascent of 50 and a first inked row of 12 give 38.
            g.top = static_cast<float>(TTF_FontAscent(f) - y0);
            shelfX_ += w + 1;
            shelfHeight_ = std::max(shelfHeight_, h + 1);
        }
        SDL_UnlockSurface(surface);
        SDL_FreeSurface(surface);
    }
    // Blank characters and failed renders are stored too, with width 0, so they are not rendered
    // again on each request.
    return glyphs_.emplace(key, g).first->second;
}

float GlyphCache::advance(char32_t cp, float size, bool bold) const {
    const std::uint64_t key = (std::uint64_t{cp} << 1) | (bold ? 1u : 0u);
    auto it = advances_.find(key);
    if (it == advances_.end()) {
        int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
        // A character that SDL_ttf cannot measure advances by half the measuring size, 32 of 64
        // pixels.
        float a = static_cast<float>(kMeasureSize) / 2;
        if (TTF_GlyphMetrics32(measure_, static_cast<Uint32>(cp), &minx, &maxx, &miny, &maxy, &adv) == 0)
            a = static_cast<float>(adv);
        if (bold) a += 1;  // SDL_ttf widens bold glyphs by about a pixel
        it = advances_.emplace(key, a).first;
    }
    // The remembered advance is for 64 pixels: 40 there becomes 10 at size 16.
    return it->second * size / static_cast<float>(kMeasureSize);
}

float GlyphCache::ascent(float size) const { return measureAscent_ * size / static_cast<float>(kMeasureSize); }

float GlyphCache::lineHeight(float size) const { return measureLineSkip_ * size / static_cast<float>(kMeasureSize); }

}  // namespace engine::sdl
