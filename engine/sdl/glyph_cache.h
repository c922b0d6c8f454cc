#pragma once
// The interface font: one SDL_ttf face set to each glyph's size in turn, and a texture of
// the glyphs drawn so far, filled on demand. Sizes are drawn in steps (every pixel up to 24, then about one in
// ten) and scaled to the exact size on screen, so a growing banner does not draw a fresh
// set of glyphs every frame. Measures come from one face at a fixed size, so laying text
// out never depends on which sizes have been drawn.

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/sdl/font_finder.h"
#include "engine/sdl/text_layout.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine::sdl {

class GlyphCache : public FontMetrics {
public:
    struct Glyph {
        int x = 0, y = 0, width = 0, height = 0;  ///< in the texture; empty for blank glyphs
        float left = 0;  ///< from the pen to the picture's left edge, in drawn pixels
        float top = 0;   ///< from the baseline up to the picture's top edge, in drawn pixels
        int pixelSize = 0;  ///< the size it was drawn at
    };

    /// Opens the font; throws FontNotFound when SDL_ttf cannot read it.
    GlyphCache(SDL_Renderer* renderer, const FontChoice& font);
    ~GlyphCache() override;
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    /// The glyph for a character at (about) a pixel size, drawn now if it is new.
    Glyph glyph(char32_t codepoint, float pixelSize, bool bold, bool italic);
    SDL_Texture* texture() const { return texture_; }
    int textureSize() const { return size_; }
    /// Counts the times the texture was emptied to make room; glyphs fetched before a
    /// change must be fetched again.
    int generation() const { return generation_; }

    /// The size glyphs of a pixel size are drawn at.
    static int bucket(float pixelSize);

    float advance(char32_t codepoint, float size, bool bold) const override;
    float ascent(float size) const override;
    float lineHeight(float size) const override;

private:
    /// The drawing face set to a size and style.
    TTF_Font* face(int pixelSize, bool bold, bool italic);
    void reset(int newSize);

    SDL_Renderer* renderer_;
    FontChoice font_;
    TTF_Font* measure_ = nullptr;
    float measureAscent_ = 0;
    float measureLineSkip_ = 0;
    mutable std::unordered_map<std::uint64_t, float> advances_;
    TTF_Font* drawing_ = nullptr;  // one face, set to each glyph's size and style in turn
    int drawingSize_ = 0;
    int drawingStyle_ = -1;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    SDL_Texture* texture_ = nullptr;
    int size_ = 0;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
    int generation_ = 0;
};

}  // namespace engine::sdl
