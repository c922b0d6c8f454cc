/*
 * Builds, blends and transforms pictures held as one row-major array of packed pixels. Drawing,
 * copying and filling change the picture in place and clip to its edges, so a source may hang over
 * any side. Scaling and flipping leave it alone and return a new picture.
 */
#include "engine/render/art_image.h"

#include <algorithm>

namespace engine {

// Negative sizes become 0. The pixel count is multiplied as size_t to avoid int overflow, and it
// reads width_ and height_, which must stay declared before pixels_.
ArtImage::ArtImage(int width, int height, ArtColor fill)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill) {}

ArtColor artBlend(ArtColor below, ArtColor above) {
    const unsigned a = artAlpha(above);
    if (a == 255) return above;
    if (a == 0) return below;
    const unsigned b = artAlpha(below);
    // out = above + below * (1 - a), in straight alpha.
    const unsigned outA = a + b * (255 - a) / 255;
    if (outA == 0) return 0;
    auto channel = [&](unsigned ca, unsigned cb) {
        // Red 200 at alpha 128 over red 100 at alpha 255: outA is 128 + 127 = 255, and the channel
        // is (25600 + 12700) / 255 = 150.
        return static_cast<std::uint8_t>((ca * a + cb * b * (255 - a) / 255) / outA);
    };
    return artRgba(channel(artRed(above), artRed(below)), channel(artGreen(above), artGreen(below)),
                   channel(artBlue(above), artBlue(below)), static_cast<std::uint8_t>(outA));
}

void ArtImage::draw(const ArtImage& source, int x, int y) {
    for (int sy = 0; sy < source.height(); ++sy)
        for (int sx = 0; sx < source.width(); ++sx) {
            const ArtColor c = source.at(sx, sy);
            if (artAlpha(c) == 0 || !contains(x + sx, y + sy)) continue;
            set(x + sx, y + sy, artBlend(at(x + sx, y + sy), c));
        }
}

void ArtImage::copy(const ArtImage& source, int x, int y) {
    for (int sy = 0; sy < source.height(); ++sy) {
        if (y + sy < 0 || y + sy >= height_) continue;
        for (int sx = 0; sx < source.width(); ++sx)
            if (contains(x + sx, y + sy)) set(x + sx, y + sy, source.at(sx, sy));
    }
}

void ArtImage::fill(int x, int y, int w, int h, ArtColor c) {
    // Both ends are clipped before looping, so a rectangle with no width or height writes nothing.
    for (int py = std::max(0, y); py < std::min(height_, y + h); ++py)
        for (int px = std::max(0, x); px < std::min(width_, x + w); ++px) set(px, py, c);
}

ArtImage ArtImage::scaled(int scale) const {
    if (scale <= 1) return *this;
    ArtImage out(width_ * scale, height_ * scale);
    // Integer division picks the source pixel: at scale 3, output columns 3 to 5 all read column
    // 1.
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) out.set(x, y, at(x / scale, y / scale));
    return out;
}

ArtImage ArtImage::flippedX() const {
    ArtImage out(width_, height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) out.set(width_ - 1 - x, y, at(x, y));
    return out;
}

ArtImage ArtImage::flippedY() const {
    ArtImage out(width_, height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) out.set(x, height_ - 1 - y, at(x, y));
    return out;
}

}  // namespace engine
