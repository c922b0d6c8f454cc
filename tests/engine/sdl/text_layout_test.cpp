// Laying text out: line breaks, Chinese, markup, alignment and whether it fits.
#include <gtest/gtest.h>

#include <string>

#include "engine/sdl/text_layout.h"

namespace {
using namespace engine;
using namespace engine::sdl;

/// Every character is half an em wide, Chinese ones a whole em; lines are 1.25 em apart.
class FakeMetrics : public FontMetrics {
public:
    float advance(char32_t cp, float size, bool bold) const override {
        return (cp >= 0x2E80 ? size : size / 2) + (bold ? 1.0f : 0.0f);
    }
    float ascent(float size) const override { return size; }
    float lineHeight(float size) const override { return size * 1.25f; }
};

TextLayoutResult lay(const std::string& text, Vec2 box, TextAlignment alignment = TextAlignment::UpperLeft,
                     float size = 10) {
    TextLayoutInput in;
    in.text = text;
    in.fontSize = size;
    in.box = box;
    in.alignment = alignment;
    return TextLayout::layout(in, FakeMetrics{});
}

std::u32string lineOf(const TextLayoutResult& r, float baseline) {
    std::u32string out;
    for (const auto& g : r.glyphs)
        if (g.baseline == baseline) out += g.codepoint;
    return out;
}

TEST(TextLayout, LinesBreakAtSpacesAndBetweenChineseCharacters) {
    struct Case {
        const char* text;
        float width;
        int lines;
        std::u32string first;
    };
    const Case cases[] = {
        {"one two three", 30, 3, U"one"},      // a word never splits while it fits a line
        {"one two three", 100, 1, U"onetwothree"},
        {"abcdefghij", 20, 3, U"abcd"},        // a word longer than the line breaks where it must
        {"勇士欢迎来到城堡", 30, 3, U"勇士欢"},   // Chinese breaks between any two characters
        {"勇士，欢迎", 20, 3, U"勇"},            // but a comma never starts a line
        {"a\nb\n", 100, 3, U"a"},               // a closing line break starts an empty line
    };
    for (const Case& c : cases) {
        const TextLayoutResult r = lay(c.text, {c.width, 100});
        EXPECT_EQ(r.lines, c.lines) << c.text;
        EXPECT_EQ(lineOf(r, 10), c.first) << c.text;
    }
}

TEST(TextLayout, AlignmentPlacesTheBlockInItsRectangle) {
    const TextLayoutResult centred = lay("ab", {100, 50}, TextAlignment::MiddleCenter);
    ASSERT_EQ(centred.glyphs.size(), 2u);
    EXPECT_FLOAT_EQ(centred.glyphs[0].x, 45);                    // (100 − 10) / 2
    EXPECT_FLOAT_EQ(centred.glyphs[0].baseline, (50 - 12.5f) / 2 + 10);
    const TextLayoutResult right = lay("ab", {100, 50}, TextAlignment::LowerRight);
    EXPECT_FLOAT_EQ(right.glyphs[1].x, 95);
    EXPECT_FLOAT_EQ(right.glyphs[1].baseline, 50 - 12.5f + 10);
    EXPECT_FLOAT_EQ(right.end.x, 100);  // the caret's place
}

TEST(TextLayout, MarkupStylesAndIsNotShown) {
    TextLayoutInput in;
    in.text = "a<color=#00ff00>b<size=20>c</size></color><b>d</b><u>e</u><x>";
    in.color = {1, 1, 1, 0.5f};
    in.box = {500, 100};
    in.fontSize = 10;
    const TextLayoutResult r = TextLayout::layout(in, FakeMetrics{});
    ASSERT_EQ(r.glyphs.size(), 8u);  // a b c d e and the unknown tag's three characters
    EXPECT_EQ(r.glyphs[1].color, (Color{0, 1, 0, 0.5f}));  // the text's fade still applies
    EXPECT_FLOAT_EQ(r.glyphs[2].size, 20);
    EXPECT_FLOAT_EQ(r.glyphs[3].size, 10);
    EXPECT_TRUE(r.glyphs[3].bold);
    EXPECT_EQ(r.glyphs[4].color, in.color);
    ASSERT_EQ(r.rules.size(), 1u);
    EXPECT_FLOAT_EQ(r.rules[0].x1 - r.rules[0].x0, 5);
    EXPECT_EQ(r.glyphs[5].codepoint, U'<');
    in.richText = false;
    EXPECT_EQ(TextLayout::layout(in, FakeMetrics{}).glyphs.size(), in.text.size());

    Color c;
    EXPECT_TRUE(TextLayout::parseColor("#11223344", c));
    EXPECT_FLOAT_EQ(c.a, 0x44 / 255.0f);
    EXPECT_TRUE(TextLayout::parseColor("yellow", c));
    EXPECT_FALSE(TextLayout::parseColor("#12", c));
}

TEST(TextLayout, FitsTellsBestFitWhetherASizeFits) {
    EXPECT_TRUE(lay("勇士欢迎", {40, 12.5f}).fits);
    EXPECT_FALSE(lay("勇士欢迎", {39, 12.5f}).fits);       // wraps to a second line, which is too tall
    EXPECT_TRUE(lay("勇士欢迎", {20, 25}).fits);
    EXPECT_FALSE(lay("勇", {5, 100}).fits);               // one character wider than the box
}

}  // namespace
