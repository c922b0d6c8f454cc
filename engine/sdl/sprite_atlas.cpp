/*
 * Packs the sprites of an ArtSet into one image and records where each lies. The constructor first
 * lists three boxes per sprite plus a single white pixel, pack() gives the boxes positions, and
 * only then is the image sized and painted. Boxes are matched to sprites by index, sprite i owning
 * i * 3 to i * 3 + 2, so the order in which they are pushed must match the order in which they are
 * read.
 */
#include "engine/sdl/sprite_atlas.h"

#include <algorithm>
#include <numeric>

namespace engine::sdl {

namespace {

constexpr int kGap = 1;  // transparent pixels between pictures, so nothing bleeds into a neighbour

struct Box {
    int w = 0, h = 0;
    int x = 0, y = 0;
};

/// Shelf packing, tallest first, into the narrowest power-of-two width that keeps the
/// atlas roughly square.
int pack(std::vector<Box>& boxes) {
    long area = 0;
    int widest = 1;
    for (const Box& b : boxes) {
        if (b.w == 0 || b.h == 0) continue;
        area += static_cast<long>(b.w + kGap) * (b.h + kGap);
        widest = std::max(widest, b.w + kGap);
    }
    // An area of 100000 does not fit 256 * 256 = 65536, so the width becomes 512.
    int width = 256;
    while (static_cast<long>(width) * width < area || width < widest) width *= 2;
    // Sorts indexes and leaves the boxes in place, since the caller finds them by position.
    std::vector<std::size_t> order(boxes.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return boxes[a].h > boxes[b].h; });
    int x = 0, y = 0, shelf = 0;
    for (std::size_t i : order) {
        Box& b = boxes[i];
        if (b.w == 0 || b.h == 0) continue;
        // In a width of 256 with x at 200, a box 60 wide needs 261 and opens a new shelf. The
        // first box on a shelf is its tallest, so the rest fit beside it.
        if (x + b.w + kGap > width) {
            x = 0;
            y += shelf;
            shelf = 0;
        }
        b.x = x;
        b.y = y;
        x += b.w + kGap;
        shelf = std::max(shelf, b.h + kGap);
    }
    return y + shelf;  // the height used
}

}  // namespace

SpriteAtlas::SpriteAtlas(const ArtSet& art) {
    const auto& sprites = art.sprites();
    // Per sprite: the art, its silhouette and its outline (one pixel larger all round);
    // then the white pixel.
    std::vector<Box> boxes;
    boxes.reserve(sprites.size() * 3 + 1);
    auto helped = [](const ArtSprite& s) { return s.image.width() <= kEffectsMaxSize && s.image.height() <= kEffectsMaxSize; };
    for (const ArtSprite& s : sprites) {
        const int w = s.image.width(), h = s.image.height();
        const bool helpers = helped(s);
        boxes.push_back({w, h});
        // An empty box takes no room but keeps the count at three per sprite.
        boxes.push_back(helpers ? Box{w, h} : Box{0, 0});
        boxes.push_back(helpers ? Box{w + 2, h + 2} : Box{0, 0});
    }
    boxes.push_back({1, 1});
    const int used = pack(boxes);
    int width = 256;
    for (const Box& b : boxes) width = std::max(width, b.x + b.w + kGap);
    int pow2 = 256;
    while (pow2 < width) pow2 *= 2;
    image_ = ArtImage(pow2, std::max(1, used));

    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const ArtSprite& s = sprites[i];
        const Box& base = boxes[i * 3];
        const Box& silhouette = boxes[i * 3 + 1];
        // Art pixel (0, 0) falls at (1, 1) in this box, leaving a pixel all round for the outline.
        const Box& outline = boxes[i * 3 + 2];
        const int w = s.image.width(), h = s.image.height();
        // The outline loops ask about points outside the picture, so ArtImage::at() has to take
        // such coordinates.
        auto solid = [&](int x, int y) { return artAlpha(s.image.at(x, y)) > 0; };
        image_.copy(s.image, base.x, base.y);
        AtlasEntry e;
        e.x = base.x;
        e.y = base.y;
        e.width = w;
        e.height = h;
        // Not a copy: the sprite's image has to outlive the use of this pointer.
        e.image = &s.image;
        for (int k = 0; k < 4; ++k) e.slice[k] = s.slice[static_cast<std::size_t>(k)];
        e.sliced = s.sliced;
        e.effects = helped(s);
        if (!e.effects) {
            // A sprite without helpers points both at its plain art; effects tells the two cases
            // apart.
            e.silhouetteX = e.outlineX = base.x;
            e.silhouetteY = e.outlineY = base.y;
            entries_[s.name] = e;
            continue;
        }
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (solid(x, y)) image_.set(silhouette.x + x, silhouette.y + y, artRgba(255, 255, 255, artAlpha(s.image.at(x, y))));
        // The outline: clear pixels that touch the art on a side.
        for (int y = -1; y <= h; ++y)
            for (int x = -1; x <= w; ++x)
                if (!solid(x, y) && (solid(x - 1, y) || solid(x + 1, y) || solid(x, y - 1) || solid(x, y + 1)))
                    image_.set(outline.x + x + 1, outline.y + y + 1, 0xffffffffu);
        e.silhouetteX = silhouette.x;
        e.silhouetteY = silhouette.y;
        e.outlineX = outline.x;
        e.outlineY = outline.y;
        entries_[s.name] = e;
    }
    const Box& white = boxes.back();
    image_.set(white.x, white.y, 0xffffffffu);
    white_.x = white.x;
    white_.y = white.y;
    white_.width = 1;
    white_.height = 1;
    white_.silhouetteX = white.x;
    white_.silhouetteY = white.y;
    white_.outlineX = white.x;
    white_.outlineY = white.y;
    white_.image = &whitePixel_;
}

const AtlasEntry* SpriteAtlas::find(const std::string& name) const {
    const auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : &it->second;
}

}  // namespace engine::sdl
