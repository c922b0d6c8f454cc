/*
 * Gives positions and colours plain float arithmetic with no shared state. A Vec2 turns into a
 * Vec3 implicitly at z = 0, while the way back is the explicit xy(), which drops z. Colours blend
 * by running the scalar lerp on each channel. Equality is exact, so values that differ only by
 * rounding compare unequal.
 */
#pragma once
// Small value types shared by every engine module: vectors, colours and rectangles.

#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr bool operator==(const Vec2&) const = default;
    float length() const { return std::sqrt(x * x + y * y); }
    float dot(Vec2 o) const { return x * o.x + y * o.y; }
    Vec2 normalized() const {
        // A length of 1e-6 or less yields the zero vector instead of a division by almost nothing,
        // so the result is not always of length 1; {3, 4} gives {0.6, 0.8}.
        const float l = length();
        return l > 1e-6f ? Vec2{x / l, y / l} : Vec2{};
    }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: a 2D point is a 3D point at z = 0
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec2 xy() const { return {x, y}; }
    float length() const { return std::sqrt(x * x + y * y + z * z); }
};

inline float distance(Vec2 a, Vec2 b) { return (a - b).length(); }
// Depth counts here: a call mixing Vec2 and Vec3 also lands on this overload, with the 2D point at
// z = 0.
inline float distance(Vec3 a, Vec3 b) { return (a - b).length(); }
// t is not clamped: lerp(10, 20, 1.5) gives 25. Pass t through clamp01 to stay between the ends.
inline constexpr float lerp(float a, float b, float t) { return a + (b - a) * t; }
// NaN fails both comparisons and comes back unchanged.
inline constexpr float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
inline constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;

/// Rotates a 2D vector by an angle in degrees (counter-clockwise).
inline Vec2 rotateDeg(Vec2 v, float deg) {
    const float r = deg * kDegToRad, c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    // Transparent black, so blending white towards it darkens as it fades; blend towards
    // withAlpha(0) to keep the hue.
    static constexpr Color clear() { return {0, 0, 0, 0}; }
};

inline constexpr Color lerp(Color a, Color b, float t) {
    return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}

/// An axis-aligned rectangle given by its lower-left corner and size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr bool contains(Vec2 p) const {
        // The left and lower edges are inside, the right and upper ones outside, so rectangles
        // sharing an edge do not both claim a point on it. A zero width or height contains
        // nothing.
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
};

}  // namespace engine
