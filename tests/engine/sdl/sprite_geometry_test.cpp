// The triangles a sprite and its material effects become.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/sdl/sprite_geometry.h"

namespace {
using namespace engine;
using namespace engine::sdl;

// A 4 × 4 picture: solid but for its top-right pixel.
struct Fixture {
    ArtImage image{4, 4, artRgba(200, 0, 0)};
    AtlasEntry entry;
    SpriteGeometry geometry{64, 64};
    Fixture() {
        image.set(3, 0, 0);
        entry.x = 10;
        entry.y = 20;
        entry.width = entry.height = 4;
        entry.silhouetteX = 30;
        entry.silhouetteY = 20;
        entry.outlineX = 40;
        entry.outlineY = 19;
        entry.image = &image;
    }
    DrawList draw(const SpriteEffects& fx, Affine2 m = Affine2::scale(10, 10), Color tint = Color::white()) const {
        DrawList list;
        geometry.append(list, entry, m, tint, fx);
        return list;
    }
};

/// The screen area the triangles cover.
float area(const DrawList& list) {
    float total = 0;
    for (std::size_t i = 0; i + 2 < list.indices.size(); i += 3) {
        const DrawVertex& a = list.vertices[static_cast<std::size_t>(list.indices[i])];
        const DrawVertex& b = list.vertices[static_cast<std::size_t>(list.indices[i + 1])];
        const DrawVertex& c = list.vertices[static_cast<std::size_t>(list.indices[i + 2])];
        total += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return total;
}

TEST(SpriteGeometry, APlainSpriteIsOneQuadOverItsAtlasPicture) {
    const Fixture f;
    const DrawList list = f.draw({});
    ASSERT_EQ(list.vertices.size(), 4u);
    EXPECT_FLOAT_EQ(area(list), 1600);
    EXPECT_FLOAT_EQ(list.vertices[2].x, 40);
    EXPECT_FLOAT_EQ(list.vertices[2].y, 40);
    EXPECT_FLOAT_EQ(list.vertices[0].u, 10.0f / 64);
    EXPECT_FLOAT_EQ(list.vertices[2].v, 24.0f / 64);
    // A mirrored matrix mirrors the quad; the picture's corners stay with their pixels.
    const DrawList flipped = f.draw({}, Affine2{-10, 0, 0, 10, 40, 0});
    EXPECT_FLOAT_EQ(flipped.vertices[0].x, 40);
    EXPECT_FLOAT_EQ(flipped.vertices[0].u, 10.0f / 64);
    EXPECT_TRUE(f.draw({}, Affine2::scale(10, 10), Color::clear()).empty());
}

TEST(SpriteGeometry, EachEffectAddsWhatItShows) {
    const Fixture f;
    SpriteEffects flash;
    flash.flash = 0.5f;
    const DrawList flashed = f.draw(flash);
    ASSERT_EQ(flashed.vertices.size(), 8u);  // the art, then its silhouette over it
    EXPECT_FLOAT_EQ(flashed.vertices[4].u, 30.0f / 64);
    EXPECT_EQ(flashed.vertices[4].a, 128);

    SpriteEffects outline;
    outline.outlineAlpha = 1;
    outline.outlineColor = {0, 1, 0, 1};
    const DrawList outlined = f.draw(outline);
    ASSERT_EQ(outlined.vertices.size(), 8u);  // the outline first, one pixel larger all round
    EXPECT_FLOAT_EQ(outlined.vertices[0].x, -10);
    EXPECT_EQ(outlined.vertices[0].g, 255);
    EXPECT_EQ(outlined.vertices[0].r, 0);

    // The shine band is out of sight at both ends of its sweep.
    for (float at : {0.0f, 1.0f}) {
        SpriteEffects shine;
        shine.shine = at;
        EXPECT_EQ(f.draw(shine).vertices.size(), 4u) << at;
    }
    SpriteEffects shine;
    shine.shine = 0.5f;
    const DrawList shone = f.draw(shine);
    EXPECT_GT(shone.vertices.size(), 4u);
    EXPECT_LT(area(shone), 2 * 1600.0f);
}

TEST(SpriteGeometry, FadeDissolvesTheArtPixelByPixel) {
    const Fixture f;
    SpriteEffects fx;
    fx.fade = 1;
    EXPECT_TRUE(f.draw(fx).empty());
    fx.fade = 0.5f;
    // Every kept pixel is drawn once, as art or as the glowing rim; the clear pixel never.
    int kept = 0;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) kept += (x != 3 || y != 0) && SpriteGeometry::dissolveNoise(x, y) >= 0.5f;
    EXPECT_FLOAT_EQ(area(f.draw(fx)), static_cast<float>(kept) * 100);
}

TEST(SpriteGeometry, ScrollingAndGlitchesMovePixelsWithoutLosingAny) {
    const Fixture f;
    SpriteEffects scroll;
    scroll.textureOffsetY = 0.25f;  // one row of four
    const DrawList scrolled = f.draw(scroll);
    ASSERT_EQ(scrolled.vertices.size(), 8u);
    EXPECT_FLOAT_EQ(area(scrolled), 1600);
    EXPECT_FLOAT_EQ(scrolled.vertices[0].y, 10);         // the art's top row now shows one row down
    EXPECT_FLOAT_EQ(scrolled.vertices[0].v, 20.0f / 64);
    SpriteEffects whole;
    whole.textureOffsetY = 2;  // whole turns change nothing
    EXPECT_EQ(f.draw(whole).vertices.size(), 4u);

    SpriteEffects glitch;
    glitch.glitch = 1;
    glitch.time = 3.2;
    const DrawList glitched = f.draw(glitch);
    EXPECT_EQ(glitched.vertices.size(), 8u);  // two slices of two rows
    EXPECT_FLOAT_EQ(area(glitched), 1600);
}

}  // namespace
