/*
 * Turns colours into bytes, fans convex polygons into indexed triangles and clips polygons against
 * a half-plane.
 */
#include "engine/sdl/draw_list.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

RgbaBytes RgbaBytes::from(Color c) {
    auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

void DrawList::polygon(const Vec2* points, const Vec2* uvs, std::size_t count, RgbaBytes color) {
    if (count < 3 || color.a == 0) return;
    // Indices count from the start of the whole list, so many polygons can share one draw call.
    // Four points give triangles 0-1-2 and 0-2-3, each shifted by first.
    const int first = static_cast<int>(vertices.size());
    for (std::size_t i = 0; i < count; ++i)
        vertices.push_back({points[i].x, points[i].y, color.r, color.g, color.b, color.a, uvs[i].x, uvs[i].y});
    for (std::size_t i = 1; i + 1 < count; ++i) {
        indices.push_back(first);
        indices.push_back(first + static_cast<int>(i));
        indices.push_back(first + static_cast<int>(i) + 1);
    }
}

std::vector<Vec2> clipPolygon(const std::vector<Vec2>& polygon, Vec2 normal, float offset) {
    std::vector<Vec2> out;
    const std::size_t n = polygon.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 p = polygon[i], q = polygon[(i + 1) % n];
        const float dp = normal.dot(p) - offset, dq = normal.dot(q) - offset;
        if (dp >= 0) out.push_back(p);
        if ((dp >= 0) != (dq >= 0)) {
            // The two distances lie on different sides, so the divisor is not zero: 0.25 and -0.75
            // give t = 0.25, a quarter of the way to q.
            const float t = dp / (dp - dq);
            out.push_back(p + (q - p) * t);
        }
    }
    return out;
}

}  // namespace engine::sdl
