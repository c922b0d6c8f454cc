#pragma once
// A picture in memory: RGBA pixels, row 0 at the top. The art set composes its sprites
// into these, the renderer uploads them and the sprite sheet writes them out.

#include <cstdint>
#include <vector>

namespace engine {

/// A colour packed as 0xRRGGBBAA.
using ArtColor = std::uint32_t;

inline constexpr ArtColor artRgba(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
    return (ArtColor{r} << 24) | (ArtColor{g} << 16) | (ArtColor{b} << 8) | ArtColor{a};
}
inline constexpr std::uint8_t artRed(ArtColor c) { return static_cast<std::uint8_t>(c >> 24); }
inline constexpr std::uint8_t artGreen(ArtColor c) { return static_cast<std::uint8_t>(c >> 16); }
inline constexpr std::uint8_t artBlue(ArtColor c) { return static_cast<std::uint8_t>(c >> 8); }
inline constexpr std::uint8_t artAlpha(ArtColor c) { return static_cast<std::uint8_t>(c); }

class ArtImage {
public:
    ArtImage() = default;
    /// A transparent picture.
    ArtImage(int width, int height, ArtColor fill = 0);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }

    /// Outside the picture reads as transparent and writes are dropped.
    ArtColor at(int x, int y) const {
        return contains(x, y) ? pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] : 0;
    }
    void set(int x, int y, ArtColor c) {
        if (contains(x, y)) pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] = c;
    }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    /// Draws another picture with its top-left corner at (x, y), source over.
    void draw(const ArtImage& source, int x, int y);
    /// Copies another picture's pixels as they are, transparent ones included.
    void copy(const ArtImage& source, int x, int y);
    /// Fills a rectangle (clipped to the picture).
    void fill(int x, int y, int w, int h, ArtColor c);
    /// Each pixel becomes a block of scale × scale.
    ArtImage scaled(int scale) const;
    ArtImage flippedX() const;
    ArtImage flippedY() const;

    const std::vector<ArtColor>& pixels() const { return pixels_; }
    std::vector<ArtColor>& pixels() { return pixels_; }

    bool operator==(const ArtImage&) const = default;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<ArtColor> pixels_;
};

/// Source-over blending of one colour onto another.
ArtColor artBlend(ArtColor below, ArtColor above);

}  // namespace engine
