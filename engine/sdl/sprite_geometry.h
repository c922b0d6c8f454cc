#pragma once
// Turns one sprite with its material into textured triangles on the sprite atlas. Every
// effect is geometry over three pictures the atlas keeps of each sprite (the art, a white
// silhouette and a white one-pixel outline), so a whole frame draws in a few batches:
//
//   flash    the silhouette over the art, as opaque as the amount (towards white)
//   fade     the art cut into runs of the pixels a noise pattern keeps, with a hot rim
//            at the dissolving edge (0 whole, 1 gone)
//   shine    a slanted band of silhouette that crosses the sprite as the location goes
//            from 0 (before it) to 1 (past it)
//   outline  the outline picture behind the art, in the outline colour and alpha
//   glitch   two-pixel slices pushed sideways, changing fifteen times a second
//   offset   the art scrolled vertically inside its own rectangle, wrapping round

#include "engine/render/art_image.h"
#include "engine/render/material.h"
#include "engine/sdl/draw_list.h"

namespace engine::sdl {

/// Where a sprite's three pictures sit in the atlas, in atlas pixels.
struct AtlasEntry {
    int x = 0, y = 0;                    ///< the art's top-left
    int width = 0, height = 0;
    int silhouetteX = 0, silhouetteY = 0;
    int outlineX = 0, outlineY = 0;      ///< top-left of the (width + 2) × (height + 2) outline
    const ArtImage* image = nullptr;     ///< the art's pixels, for the dissolve
    int slice[4] = {0, 0, 0, 0};         ///< left, top, right, bottom borders kept when stretched
    bool sliced = false;
    /// Whether the silhouette and outline exist (large pictures, the backdrops, have none
    /// and show only fades, scrolls and glitches).
    bool effects = true;
};

struct SpriteEffects {
    float flash = 0;
    float fade = 0;
    float shine = 0;
    float outlineAlpha = 0;
    Color outlineColor{1, 1, 1, 1};
    float glitch = 0;
    float textureOffsetY = 0;
    double time = 0;  ///< seconds, for the glitch's changes

    static SpriteEffects from(const Material& material, double time);
};

class SpriteGeometry {
public:
    SpriteGeometry(int atlasWidth, int atlasHeight) : atlasWidth_(static_cast<float>(atlasWidth)), atlasHeight_(static_cast<float>(atlasHeight)) {}

    /// Appends the sprite. `pixelToScreen` maps the sprite's pixel space (x right from its
    /// left edge, y down from its top edge) to screen pixels; flips belong in it.
    void append(DrawList& list, const AtlasEntry& entry, const Affine2& pixelToScreen, Color tint,
                const SpriteEffects& effects) const;

    /// Appends a plain sub-rectangle of the art (source in the art's pixels) onto a
    /// destination quad given by its four screen corners, top-left first and clockwise.
    void appendRegion(DrawList& list, const AtlasEntry& entry, float sx, float sy, float sw, float sh,
                      const Vec2 (&corners)[4], Color tint) const;

    /// The dissolve's noise at an art pixel, in [0, 1): pixels below the fade amount are gone.
    static float dissolveNoise(int x, int y);

private:
    struct Piece {
        int sx, sy, w, h;  // source rectangle in the art's pixels
        int dx, dy;        // where its top-left lands in the sprite's pixel space
        bool rim = false;  // a dissolving edge: drawn as silhouette in the rim colour
    };
    Vec2 uv(float ax, float ay) const { return {ax / atlasWidth_, ay / atlasHeight_}; }
    void emit(DrawList& list, const Piece& p, int originX, int originY, const Affine2& m, RgbaBytes color) const;

    float atlasWidth_;
    float atlasHeight_;
};

}  // namespace engine::sdl
