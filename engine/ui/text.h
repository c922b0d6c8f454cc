#pragma once
// A line or block of interface text (UTF-8; Chinese is the common case). The presentation
// layer lays it out with its fonts; the model keeps what is to be shown and how.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "engine/ui/graphic.h"

namespace engine {

// UTF-8 by code point. A byte that does not start a code point belongs to the one before
// it, so malformed text is never split inside a character and never read past its end.
/// The code point starting at `at`, moving `at` past it (and past stray continuation bytes).
char32_t utf8Decode(std::string_view text, std::size_t& at);
std::size_t utf8Length(std::string_view text);
/// The byte offset where code point `index` starts (the size when there are fewer).
std::size_t utf8Offset(std::string_view text, std::size_t index);
/// The byte offset of the code point after the one starting at `at`.
std::size_t utf8Next(std::string_view text, std::size_t at);
/// The first `count` code points.
std::string utf8Prefix(std::string_view text, std::size_t count);
/// Removes the last code point; false when the text was empty.
bool utf8PopBack(std::string& text);

/// The nine places a text block can sit in its rectangle.
enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class Text : public Graphic {
public:
    std::string text;
    int fontSize = 14;
    TextAlignment alignment = TextAlignment::UpperLeft;
    /// Best fit picks the largest size in [minSize, maxSize] at which the text fits its rectangle.
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 40;
    float lineSpacing = 1;
    /// Markup tags (<b>, <i>, <u>, <s>, <color=…>, <size=…>) style the text and are not shown.
    bool richText = true;

    /// How many characters the text shows: code points, markup excluded. A typewriter steps
    /// through this many.
    std::size_t characterCount() const { return visibleLength(text, richText); }

    /// The size to draw at. `fits` tells whether the text fits its rectangle at a size (the
    /// presentation layer measures with its font); without one, estimateSize decides.
    int resolvedFontSize(const std::function<bool(int size)>& fits = {}) const;

    /// A font-free measure: CJK and full-width characters one em wide, others half an em,
    /// lines split at '\n'. Markup is not measured.
    static Vec2 estimateSize(std::string_view text, int fontSize, float lineSpacing, bool richText = true);
    static std::size_t visibleLength(std::string_view text, bool richText);
    /// The first `count` shown characters, keeping every markup tag of the whole text so an
    /// opened colour or size is still closed.
    static std::string visiblePrefix(std::string_view text, std::size_t count, bool richText);
    /// Where the block sits in its rectangle: x 0 left … 1 right, y 0 bottom … 1 top.
    static Vec2 alignmentAnchor(TextAlignment alignment);
};

}  // namespace engine
