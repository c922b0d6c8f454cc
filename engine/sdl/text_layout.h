#pragma once
// Lays interface text out in its rectangle: markup (<b>, <i>, <u>, <s>, <color=…>,
// <size=…>), line breaks at spaces and between Chinese characters, alignment, line
// spacing, and whether the result fits (what best fit asks). Font-free: the measures
// come from a FontMetrics, so the layout is the same whatever draws it.

#include <string_view>
#include <vector>

#include "engine/core/math_types.h"
#include "engine/ui/text.h"

namespace engine::sdl {

class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    /// How far the pen moves after the character, in the same units as size.
    virtual float advance(char32_t codepoint, float size, bool bold) const = 0;
    /// From the top of a line to its baseline.
    virtual float ascent(float size) const = 0;
    /// From one line's top to the next one's at line spacing 1.
    virtual float lineHeight(float size) const = 0;
};

struct TextLayoutInput {
    std::string_view text;
    bool richText = true;
    float fontSize = 14;
    Color color = Color::white();
    Vec2 box{100, 100};  ///< the rectangle's size
    TextAlignment alignment = TextAlignment::UpperLeft;
    float lineSpacing = 1;
    bool wrap = true;
};

struct LaidGlyph {
    char32_t codepoint = 0;
    float x = 0;         ///< pen position from the rectangle's left edge
    float baseline = 0;  ///< from the rectangle's top edge, downwards
    float size = 14;
    Color color;
    bool bold = false;
    bool italic = false;
};

/// An underline or a strike-through.
struct LaidRule {
    float x0 = 0, x1 = 0, y = 0, thickness = 1;
    Color color;
};

struct TextLayoutResult {
    std::vector<LaidGlyph> glyphs;
    std::vector<LaidRule> rules;
    Vec2 size;          ///< the laid-out block's width and height
    bool fits = true;   ///< no line wider than the box and the block no taller
    int lines = 0;
    /// Where the pen ends after the last glyph (the caret of a text field).
    Vec2 end;
};

class TextLayout {
public:
    static TextLayoutResult layout(const TextLayoutInput& input, const FontMetrics& metrics);
    /// A markup colour: #RRGGBB, #RRGGBBAA or a name (red, white, …); false when unknown.
    static bool parseColor(std::string_view value, Color& out);
};

}  // namespace engine::sdl
