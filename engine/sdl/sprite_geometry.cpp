/*
 * Builds one sprite as a list of rectangles, each pairing a source area of the art with a place in
 * the sprite's pixel space. append rewrites that list in turn for the scroll, the glitch and the
 * dissolve, so each step works on what the one before left. It then draws back to front: outline,
 * art with its rim, flash, shine. The noise is a pure hash and nothing is kept between calls, so
 * equal input gives equal geometry.
 */
#include "engine/sdl/sprite_geometry.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

namespace {

// Each step can be undone on 32 bits, so two different inputs never give the same result. Zero
// maps to zero, which is why hash01 adds a constant before mixing.
std::uint32_t mix(std::uint32_t h) {
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return h;
}

// Keeps the top 24 bits, which a float holds exactly, and divides by 2^24, so the result can reach
// 0 but never 1.
float hash01(std::uint32_t a, std::uint32_t b) {
    return static_cast<float>(mix(a * 0x9e3779b9u ^ mix(b + 0x632be5abu)) >> 8) / 16777216.0f;
}

constexpr float kRimWidth = 0.12f;          // share of the noise range that glows as it dissolves
constexpr Color kRimColor{1.0f, 0.78f, 0.35f, 1};
constexpr float kShineHalfWidth = 0.16f;    // the band's half width, as a share of the sprite
constexpr float kShineSlant = 0.5f;         // the band leans: x + slant·y is constant along it
constexpr float kShineAlpha = 0.65f;
constexpr float kGlitchRate = 15;           // slice layouts a second

}  // namespace

// Shine and scroll stay unclamped because append copes with any value: a shine outside 0 to 1
// draws no band, and only the fraction of the scroll counts.
SpriteEffects SpriteEffects::from(const Material& m, double time) {
    SpriteEffects e;
    e.flash = std::clamp(m.get(material_param::kFlashAmount), 0.0f, 1.0f);
    e.fade = std::clamp(m.get(material_param::kFadeAmount), 0.0f, 1.0f);
    e.shine = m.get(material_param::kShineLocation);
    e.outlineAlpha = std::clamp(m.get(material_param::kOutlineAlpha), 0.0f, 1.0f);
    e.outlineColor = m.outlineColor;
    e.glitch = std::clamp(m.get(material_param::kGlitchAmount), 0.0f, 1.0f);
    e.textureOffsetY = m.get(material_param::kTextureOffsetY);
    e.time = time;
    return e;
}

float SpriteGeometry::dissolveNoise(int x, int y) {
    // Mostly two-pixel blocks, so the art crumbles in chunks that read at a distance.
    const auto ux = static_cast<std::uint32_t>(x), uy = static_cast<std::uint32_t>(y);
    // Pixels (4, 6) and (5, 7) share the coarse term for block (2, 3) and differ only in the fine
    // one. The weights add up to 1, so the sum keeps the hash's range.
    return 0.7f * hash01(ux >> 1, uy >> 1) + 0.3f * hash01(ux + 7919u, uy + 104729u);
}

// The origin picks which of the sprite's pictures is sampled, so one piece can draw as art or as
// silhouette. Source and destination share a size; all scaling is in the matrix.
void SpriteGeometry::emit(DrawList& list, const Piece& p, int originX, int originY, const Affine2& m, RgbaBytes color) const {
    const float x0 = static_cast<float>(p.dx), y0 = static_cast<float>(p.dy);
    const float x1 = x0 + static_cast<float>(p.w), y1 = y0 + static_cast<float>(p.h);
    const Vec2 points[4] = {m.apply({x0, y0}), m.apply({x1, y0}), m.apply({x1, y1}), m.apply({x0, y1})};
    const float u0 = static_cast<float>(originX + p.sx), v0 = static_cast<float>(originY + p.sy);
    const float u1 = u0 + static_cast<float>(p.w), v1 = v0 + static_cast<float>(p.h);
    const Vec2 uvs[4] = {uv(u0, v0), uv(u1, v0), uv(u1, v1), uv(u0, v1)};
    list.quad(points, uvs, color);
}

void SpriteGeometry::append(DrawList& list, const AtlasEntry& entry, const Affine2& m, Color tint,
                            const SpriteEffects& fx) const {
    const int w = entry.width, h = entry.height;
    // The size check also protects the remainder by h below.
    if (w <= 0 || h <= 0 || tint.a <= 0 || fx.fade >= 1) return;

    // The pieces of the art, in source and destination pixels.
    std::vector<Piece> pieces;
    // Subtracting the floor wraps negative scrolls: -0.25 becomes 0.75, or 24 rows of 32. A
    // fraction of 0.99 rounds to 32, which the remainder turns back into 0.
    const int offset = static_cast<int>(std::lround((fx.textureOffsetY - std::floor(fx.textureOffsetY)) * static_cast<float>(h))) % h;
    if (offset == 0) {
        pieces.push_back({0, 0, w, h, 0, 0});
    } else {
        // A row r up from the bottom shows the row r + offset: the art scrolls down.
        pieces.push_back({0, 0, w, h - offset, 0, offset});
        pieces.push_back({0, h - offset, w, offset, 0, 0});
    }
    if (fx.glitch > 0) {
        // The layout holds for a fifteenth of a second: every frame from 2.0 s until about 2.067 s
        // gets slot 30.
        const auto slot = static_cast<std::uint32_t>(std::floor(fx.time * kGlitchRate));
        const float reach = std::max(2.0f, static_cast<float>(w) * 0.35f) * fx.glitch;
        std::vector<Piece> sliced;
        for (const Piece& p : pieces)
            for (int row = 0; row < p.h; row += 2) {
                Piece s = p;
                s.sy = p.sy + row;
                s.dy = p.dy + row;
                s.h = std::min(2, p.h - row);
                // Counted from the destination row, so slices on both sides of the scroll's seam
                // that fall in one band move together.
                const auto band = static_cast<std::uint32_t>(s.dy / 2);
                // From just over 35% of the bands move at a faint glitch to 75% at full. The 977
                // draws a separate number for the distance; reusing the first would favour shifts
                // to the left.
                if (hash01(band, slot) < 0.35f + 0.4f * fx.glitch)
                    s.dx += static_cast<int>(std::lround((hash01(band + 977u, slot) * 2 - 1) * reach));
                sliced.push_back(s);
            }
        pieces.swap(sliced);
    }
    // Noise is read at source pixels, so the holes travel with scrolled or shifted art. Without
    // the art's pixels the sprite stays whole.
    if (fx.fade > 0 && entry.image) {
        std::vector<Piece> runs;
        for (const Piece& p : pieces)
            for (int row = 0; row < p.h; ++row) {
                const int y = p.sy + row;
                int start = -1;
                bool startRim = false;
                // Ends the open run before pixel `end`; does nothing when no run is open.
                auto close = [&](int end) {
                    if (start >= 0) runs.push_back({start, y, end - start, 1, p.dx + (start - p.sx), p.dy + row, startRim});
                    start = -1;
                };
                for (int x = p.sx; x < p.sx + p.w; ++x) {
                    const float n = dissolveNoise(x, y);
                    const bool kept = artAlpha(entry.image->at(x, y)) > 0 && n >= fx.fade;
                    // At a fade of 0.5, kept pixels with noise from 0.5 up to 0.62 glow.
                    const bool rim = kept && n < fx.fade + kRimWidth;
                    // Closing comes before opening, so where plain pixels meet rim pixels the new
                    // run starts at this same x.
                    if (!kept || (start >= 0 && rim != startRim)) close(x);
                    if (kept && start < 0) {
                        start = x;
                        startRim = rim;
                    }
                }
                close(p.sx + p.w);
            }
        pieces.swap(runs);
    }

    const RgbaBytes color = RgbaBytes::from(tint);
    // Without a silhouette, rim pieces are drawn as ordinary art.
    if (!entry.effects) {
        for (const Piece& p : pieces) emit(list, p, entry.x, entry.y, m, color);
        return;
    }
    if (fx.outlineAlpha > 0) {
        const Color c = fx.outlineColor;
        // One unsplit quad, a pixel larger on each side, so the outline does not follow the
        // scroll, glitch or dissolve.
        const Piece whole{0, 0, w + 2, h + 2, -1, -1};
        emit(list, whole, entry.outlineX, entry.outlineY, m, RgbaBytes::from({c.r, c.g, c.b, c.a * fx.outlineAlpha * tint.a}));
    }
    const RgbaBytes rim = RgbaBytes::from(kRimColor.withAlpha(tint.a));
    for (const Piece& p : pieces) {
        if (p.rim) emit(list, p, entry.silhouetteX, entry.silhouetteY, m, rim);
        else emit(list, p, entry.x, entry.y, m, color);
    }
    if (fx.flash > 0) {
        const RgbaBytes white = RgbaBytes::from({1, 1, 1, fx.flash * tint.a});
        for (const Piece& p : pieces)
            if (!p.rim) emit(list, p, entry.silhouetteX, entry.silhouetteY, m, white);
    }
    if (fx.shine > 0 && fx.shine < 1) {
        // The band's centre runs along x + slant·y = c in the sprite's pixels.
        const float span = static_cast<float>(w) + kShineSlant * static_cast<float>(h);
        const float half = kShineHalfWidth * span;
        // For a 32 × 32 sprite the span is 48 and half is 7.68, so the centre runs from -7.68 to
        // 55.68 and the band starts and ends just outside the sprite.
        const float centre = -half + fx.shine * (span + 2 * half);
        const Vec2 normal{1, kShineSlant};
        const RgbaBytes white = RgbaBytes::from({1, 1, 1, kShineAlpha * tint.a});
        for (const Piece& p : pieces) {
            if (p.rim) continue;
            const auto fx0 = static_cast<float>(p.dx), fy0 = static_cast<float>(p.dy);
            const auto fx1 = fx0 + static_cast<float>(p.w), fy1 = fy0 + static_cast<float>(p.h);
            auto band = clipPolygon({{fx0, fy0}, {fx1, fy0}, {fx1, fy1}, {fx0, fy1}}, normal, centre - half);
            band = clipPolygon(band, -normal, -(centre + half));
            // Fewer than three points enclose no area: the band misses this piece.
            if (band.size() < 3) continue;
            std::vector<Vec2> points, uvs;
            for (const Vec2 q : band) {
                points.push_back(m.apply(q));
                // A clipped point's distance from the piece's destination corner is also its
                // distance from the source corner.
                uvs.push_back(uv(static_cast<float>(entry.silhouetteX + p.sx) + (q.x - fx0),
                                 static_cast<float>(entry.silhouetteY + p.sy) + (q.y - fy0)));
            }
            list.polygon(points.data(), uvs.data(), points.size(), white);
        }
    }
}

// Applies no effects; the corners must follow the same clockwise order as the texture coordinates
// built here.
void SpriteGeometry::appendRegion(DrawList& list, const AtlasEntry& entry, float sx, float sy, float sw, float sh,
                                  const Vec2 (&corners)[4], Color tint) const {
    const float u0 = static_cast<float>(entry.x) + sx, v0 = static_cast<float>(entry.y) + sy;
    const Vec2 uvs[4] = {uv(u0, v0), uv(u0 + sw, v0), uv(u0 + sw, v0 + sh), uv(u0, v0 + sh)};
    list.quad(corners, uvs, RgbaBytes::from(tint));
}

}  // namespace engine::sdl
