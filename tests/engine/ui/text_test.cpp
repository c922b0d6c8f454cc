/*
 * Checks how text is counted, cut and measured without a real font. The UTF-8 helpers work on
 * characters instead of bytes, and the Text functions build on the same idea but skip markup tags.
 * The size tests rest on a simple estimate in which a full-width character is as wide as the font
 * size and a half-width one is half of that. Best fit searches the allowed sizes with this
 * estimate unless the caller passes its own check.
 */
#include "engine/ui/text.h"

#include <gtest/gtest.h>

#include "ui_test_support.h"

namespace engine::test {
namespace {

TEST(Utf8, CountsAndCutsByCodePoint) {
    struct Case {
        const char* name;
        std::string text;
        std::size_t length;
        std::string firstTwo;
        std::string withoutLast;
    };
    // Broken input still has a defined count. In the cut-off row the byte E4 announces three bytes
    // but only two are there; they count as one character and are removed together. Stray
    // continuation bytes at the start also group into one, so with the z the length is 2.
    const Case cases[] = {
        {"empty", "", 0, "", ""},
        {"ascii", "abc", 3, "ab", "ab"},
        {"chinese", "你好吗", 3, "你好", "你好"},
        {"mixed", "a你b", 3, "a你", "a你"},
        {"four-byte emoji", "x\xF0\x9F\x90\xB1", 2, "x\xF0\x9F\x90\xB1", "x"},
        {"cut-off last character", "ab\xE4\xBD", 3, "ab", "ab"},
        {"stray continuation bytes", "\x80\x80z", 2, "\x80\x80z", "\x80\x80"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(utf8Length(c.text), c.length);
        EXPECT_EQ(utf8Prefix(c.text, 2), c.firstTwo);
        std::string popped = c.text;
        // The result says whether anything was removed, so it is false only for the empty string.
        EXPECT_EQ(utf8PopBack(popped), !c.text.empty());
        EXPECT_EQ(popped, c.withoutLast);
    }
}

TEST(Text, MarkupIsNotCountedAndStaysWhole) {
    struct Case {
        const char* name;
        std::string text;
        bool richText;
        std::size_t visible;
        std::string firstOne;
    };
    // A prefix of one visible character keeps the closing tags too, so the cut text is still valid
    // markup. Anything not recognised as a tag counts letter by letter: <color=>x is 8 + 1 = 9.
    const Case cases[] = {
        {"coloured word", "<color=#ff0000>红</color>色", true, 2, "<color=#ff0000>红</color>"},
        {"nested tags", "<b><size=40>大</size></b>字", true, 2, "<b><size=40>大</size></b>"},
        {"markup off", "<b>x</b>", false, 8, "<"},
        {"a lone angle bracket", "a<b", true, 3, "a"},
        {"an unknown tag is text", "<3 <quad>", true, 9, "<"},
        {"a tag with no value is text", "<color=>x", true, 9, "<"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Text::visibleLength(c.text, c.richText), c.visible);
        EXPECT_EQ(Text::visiblePrefix(c.text, 1, c.richText), c.firstOne);
        EXPECT_EQ(Text::visiblePrefix(c.text, c.visible, c.richText), c.text);
    }
}

TEST(Text, BestFitPicksTheLargestSizeThatFits) {
    UiScene s;
    SceneObject& o = s.engine.create("Title", &s.canvasObject);
    Text& text = o.add<Text>();
    text.text = "你好";
    text.fontSize = 20;
    text.minSize = 12;
    text.maxSize = 40;
    RectTransform::of(o).size = {60, 50};
    EXPECT_EQ(text.resolvedFontSize(), 20);  // best fit off

    text.bestFit = true;
    EXPECT_EQ(text.resolvedFontSize(), 30);  // two full-width characters in 60 points
    RectTransform::of(o).size = {200, 50};
    // The width alone would allow 100, so maxSize is what stops it at 40.
    EXPECT_EQ(text.resolvedFontSize(), 40);
    RectTransform::of(o).size = {10, 10};
    EXPECT_EQ(text.resolvedFontSize(), 12);  // nothing fits: the smallest allowed
    // The box is still 10 × 10, yet 17 is chosen: the given check replaces the estimate.
    EXPECT_EQ(text.resolvedFontSize([](int size) { return size <= 17; }), 17);
}

TEST(Text, EstimatedSizesTellFullWidthFromHalfWidth) {
    EXPECT_EQ(Text::estimateSize("ab", 20, 1), Vec2(20, 20));
    EXPECT_EQ(Text::estimateSize("金币+10", 20, 1), Vec2(2 * 20 + 3 * 10, 20));
    // The widest line decides: three half-width letters make 30 against 20 for the first line. The
    // height is 2 lines × 20 × 1.5 = 60, and the tags add nothing.
    EXPECT_EQ(Text::estimateSize("一\n<b>two</b>", 20, 1.5f), Vec2(30, 60));
}

TEST(Text, AlignmentAnchors) {
    // The anchor's y grows upwards, so the upper row is 1.
    EXPECT_EQ(Text::alignmentAnchor(TextAlignment::UpperLeft), Vec2(0, 1));
    EXPECT_EQ(Text::alignmentAnchor(TextAlignment::MiddleCenter), Vec2(0.5f, 0.5f));
    EXPECT_EQ(Text::alignmentAnchor(TextAlignment::LowerRight), Vec2(1, 0));
}

}  // namespace
}  // namespace engine::test
