/*
 * Sets up an Image's fill and checks which of its points count as drawn, then checks that the fill
 * amount is clamped. A table pairs a method, origin, direction and amount with one uv point and
 * the expected answer; the loop applies a row to a new Image before asking isFilledAt. The uv
 * origin is the bottom-left corner, so a larger y lies nearer the top.
 */
#include "engine/ui/image.h"

#include <gtest/gtest.h>

#include "ui_test_support.h"

namespace engine::test {
namespace {

TEST(Image, TheFillDecidesWhichPartIsDrawn) {
    using M = Image::FillMethod;
    using O = Image::FillOrigin;
    struct Case {
        const char* name;
        M method;
        O origin;
        bool clockwise;
        float amount;
        Vec2 uv;
        bool filled;
    };
    // A quarter turn clockwise from the bottom sweeps the lower-left quadrant, which holds (0.2,
    // 0.3) but not (0.8, 0.3). Three quarters from the top leave out only the upper-left quadrant,
    // so (0.2, 0.7) is not drawn. The full row uses x = 0.51 because that point comes at the very
    // end of the sweep.
    const Case cases[] = {
        {"no fill draws everything", M::None, O::Bottom, true, 0, {0.9f, 0.9f}, true},
        {"horizontal from the left, inside", M::Horizontal, O::Left, true, 0.3f, {0.2f, 0.5f}, true},
        {"horizontal from the left, beyond", M::Horizontal, O::Left, true, 0.3f, {0.4f, 0.5f}, false},
        {"horizontal from the right", M::Horizontal, O::Right, true, 0.3f, {0.8f, 0.5f}, true},
        {"vertical from the bottom", M::Vertical, O::Bottom, true, 0.5f, {0.5f, 0.6f}, false},
        {"vertical from the top", M::Vertical, O::Top, true, 0.5f, {0.5f, 0.6f}, true},
        {"radial, a quarter clockwise from the bottom", M::Radial360, O::Bottom, true, 0.25f, {0.2f, 0.3f}, true},
        {"radial, not the other side", M::Radial360, O::Bottom, true, 0.25f, {0.8f, 0.3f}, false},
        {"radial, counter-clockwise goes right", M::Radial360, O::Bottom, false, 0.25f, {0.8f, 0.3f}, true},
        {"radial from the top, three quarters", M::Radial360, O::Top, true, 0.75f, {0.2f, 0.7f}, false},
        {"radial from the top, past half", M::Radial360, O::Top, true, 0.75f, {0.3f, 0.2f}, true},
        {"radial, empty", M::Radial360, O::Bottom, true, 0, {0.5f, 0.1f}, false},
        {"radial, full", M::Radial360, O::Bottom, true, 1, {0.51f, 0.1f}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine engine;
        Image& image = engine.create("Cooldown").add<Image>();
        image.fillMethod = c.method;
        image.fillOrigin = c.origin;
        image.fillClockwise = c.clockwise;
        image.setFillAmount(c.amount);
        EXPECT_EQ(image.isFilledAt(c.uv), c.filled);
    }
}

TEST(Image, TheFillAmountStaysWithinZeroAndOne) {
    Engine engine;
    Image& image = engine.create("Bar").add<Image>();
    image.setFillAmount(1.5f);
    EXPECT_EQ(image.fillAmount(), 1);
    image.setFillAmount(-0.5f);
    EXPECT_EQ(image.fillAmount(), 0);
}

}  // namespace
}  // namespace engine::test
