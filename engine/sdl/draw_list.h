#pragma once
// Textured triangles on their way to the screen: the vertices (laid out as SDL's own, so
// a list is handed over without copying), the 2D matrices that place them, and polygon
// clipping for fills and highlight bands.

#include <cstdint>
#include <vector>

#include "engine/core/math_types.h"

namespace engine::sdl {

struct DrawVertex {
    float x, y;                  ///< screen pixels, y down
    std::uint8_t r, g, b, a;
    float u, v;                  ///< texture coordinates in [0, 1]
};

/// A 2D affine map: (x, y) → (a·x + c·y + tx, b·x + d·y + ty).
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// This after `inner`: (this * inner)(p) = this(inner(p)).
    Affine2 operator*(const Affine2& inner) const {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b, a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    static Affine2 translate(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static Affine2 scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
};

struct RgbaBytes {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    static RgbaBytes from(Color c);
};

class DrawList {
public:
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;

    void clear() {
        vertices.clear();
        indices.clear();
    }
    bool empty() const { return indices.empty(); }
    /// A convex polygon as a fan: screen points and their texture coordinates.
    void polygon(const Vec2* points, const Vec2* uvs, std::size_t count, RgbaBytes color);
    /// Corners in order around the quad.
    void quad(const Vec2 (&points)[4], const Vec2 (&uvs)[4], RgbaBytes color) { polygon(points, uvs, 4, color); }
};

/// Keeps the part of a convex polygon where dot(normal, p) >= offset.
std::vector<Vec2> clipPolygon(const std::vector<Vec2>& polygon, Vec2 normal, float offset);

}  // namespace engine::sdl
