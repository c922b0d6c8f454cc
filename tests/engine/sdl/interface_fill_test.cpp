// What a filled image draws agrees with what the interface model says is filled.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/engine.h"
#include "engine/sdl/interface_renderer.h"
#include "engine/ui/image.h"

namespace {
using namespace engine;

bool inTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    auto side = [](Vec2 o, Vec2 u, Vec2 v) { return (u.x - o.x) * (v.y - o.y) - (u.y - o.y) * (v.x - o.x); };
    const float d1 = side(a, b, p), d2 = side(b, c, p), d3 = side(c, a, p);
    return !((d1 < 0 || d2 < 0 || d3 < 0) && (d1 > 0 || d2 > 0 || d3 > 0));
}

/// Drawn as a fan from the first point, as the renderer draws it.
bool inFan(const std::vector<Vec2>& poly, Vec2 p) {
    for (std::size_t i = 1; i + 1 < poly.size(); ++i)
        if (inTriangle(p, poly[0], poly[i], poly[i + 1])) return true;
    return false;
}

TEST(InterfaceFill, EveryFillDrawsWhatTheImageCallsFilled) {
    using M = Image::FillMethod;
    using O = Image::FillOrigin;
    Engine engine;
    auto& image = engine.create("Fill").add<Image>();
    for (M method : {M::Horizontal, M::Vertical, M::Radial360})
        for (O origin : {O::Bottom, O::Right, O::Top, O::Left})
            for (bool clockwise : {true, false})
                for (float amount : {0.0f, 0.1f, 0.25f, 0.4f, 0.5f, 0.62f, 0.75f, 0.9f, 1.0f}) {
                    image.fillMethod = method;
                    image.fillOrigin = origin;
                    image.fillClockwise = clockwise;
                    image.setFillAmount(amount);
                    const auto polygon = sdl::InterfaceRenderer::fillPolygon(image);
                    int wrong = 0;
                    for (int y = 0; y < 40; ++y)
                        for (int x = 0; x < 40; ++x) {
                            const Vec2 uv{(static_cast<float>(x) + 0.5f) / 40, (static_cast<float>(y) + 0.5f) / 40};
                            wrong += inFan(polygon, uv) != image.isFilledAt(uv);
                        }
                    // Only points on the fill's edge may disagree.
                    EXPECT_LE(wrong, 40) << static_cast<int>(method) << " " << static_cast<int>(origin) << " "
                                         << clockwise << " " << amount;
                }
}

}  // namespace

namespace {

// A nine-sliced picture's borders keep square pixels at the scale that fits the art, up
// to the image's limit: a big panel's frame is then as slim as a mid-sized one's, so its
// titles and lines lie on the parchment and not on the frame.
TEST(InterfaceSlice, BordersFitTheArtUpToTheImagesLimit) {
    struct Case {
        const char* what;
        engine::Vec2 size;
        float artWidth, artHeight, limit;
        float pixel;
    };
    const Case cases[] = {
        {"a small button, fitted below the limit", {96, 36}, 32, 12, 8, 3},
        {"a narrow bar, by its height", {300, 16}, 32, 8, 8, 2},
        {"a panel just at the limit", {192, 192}, 24, 24, 8, 8},
        {"a big panel, held at the limit", {900, 720}, 24, 24, 8, 8},
        {"a big cover with no limit, fitted", {900, 720}, 24, 24, 0, 30},
        {"art with no size", {100, 100}, 0, 24, 8, 0},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(engine::sdl::InterfaceRenderer::slicePixel(c.size, c.artWidth, c.artHeight, c.limit), c.pixel)
            << c.what;
}

}  // namespace
