/*
 * Turns marked-up text into positioned glyphs and rules. parse removes the tags and leaves a flat
 * list of characters, each with its full style. layout measures them, cuts the list into index
 * ranges, one per line, and only then places anything, because alignment needs each line's width
 * and the block's total height first. Nothing is kept between calls.
 */
#include "engine/sdl/text_layout.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "engine/ui/text.h"

namespace engine::sdl {

namespace {

struct Style {
    float size;
    Color color;
    bool bold = false, italic = false, underline = false, strike = false;
};

struct Item {
    char32_t cp;
    Style style;
};

char32_t decode(std::string_view s, std::size_t& at) { return utf8Decode(s, at); }

// East Asian wide ranges. A line may break next to such a character without a space, unless
// closing punctuation follows.
bool isWide(char32_t cp) {
    return (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0xA4CF) || (cp >= 0xAC00 && cp <= 0xD7A3) ||
           (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFF60) ||
           (cp >= 0xFFE0 && cp <= 0xFFE6) || cp >= 0x20000;
}

/// Punctuation that never starts a line.
bool closesLine(char32_t cp) {
    static constexpr std::u32string_view kClosers = U"，。！？、；：”’）》」』】〕…,.!?;:)]}%";
    return kClosers.find(cp) != std::u32string_view::npos;
}

// A line feed is not a space here: it ends a line by itself and must not be trimmed or skipped
// with the spaces.
bool isSpace(char32_t cp) { return cp == ' ' || cp == '\t' || cp == 0x3000; }

/// A tag at `at` as the interface model counts them: b, i, u, s, color=…, size=….
bool readTag(std::string_view s, std::size_t at, std::size_t& length, bool& closing, std::string_view& name,
             std::string_view& value) {
    // Whenever this returns false the caller lays the '<' out as ordinary text, so "a < b"
    // survives. Names match exactly, in lower case.
    if (s[at] != '<') return false;
    const std::size_t close = s.find('>', at);
    if (close == std::string_view::npos) return false;
    std::string_view body = s.substr(at + 1, close - at - 1);
    closing = !body.empty() && body.front() == '/';
    if (closing) body.remove_prefix(1);
    const std::size_t eq = body.find('=');
    name = body.substr(0, eq);
    constexpr std::string_view kNames[] = {"b", "i", "u", "s", "color", "size"};
    if (std::find(std::begin(kNames), std::end(kNames), name) == std::end(kNames)) return false;
    // An equals sign with nothing after it is no tag: "color=" has six characters against the
    // name's five.
    if (body.size() == name.size() + 1) return false;
    value = eq == std::string_view::npos ? std::string_view{} : body.substr(eq + 1);
    length = close - at + 1;
    return true;
}

std::vector<Item> parse(const TextLayoutInput& in) {
    std::vector<Item> items;
    // The base style at index 0 is never removed, so the stack stays one longer than `opened`, and
    // the tag at opened[k] owns stack[k + 1].
    std::vector<Style> stack{{in.fontSize, in.color}};
    // Each closing tag undoes the latest opening of its kind; a stray one is ignored.
    std::vector<std::string> opened;
    const std::string_view s = in.text;
    // No step in the loop header: either the tag's length or the decoder moves `at` forward.
    for (std::size_t at = 0; at < s.size();) {
        std::size_t length = 0;
        bool closing = false;
        std::string_view name, value;
        if (in.richText && readTag(s, at, length, closing, name, value)) {
            at += length;
            if (closing) {
                for (std::size_t k = opened.size(); k-- > 0;)
                    if (opened[k] == name) {
                        opened.erase(opened.begin() + static_cast<long>(k));
                        stack.erase(stack.begin() + static_cast<long>(k) + 1);
                        break;
                    }
                continue;
            }
            // Starting from the current style lets nested tags add up.
            Style next = stack.back();
            if (name == "b") next.bold = true;
            else if (name == "i") next.italic = true;
            else if (name == "u") next.underline = true;
            else if (name == "s") next.strike = true;
            else if (name == "color" && TextLayout::parseColor(value, next.color)) next.color.a *= in.color.a;  // fades still apply
            else if (name == "size") {
                float v = 0;
                // Reads a leading number whatever the locale; a value that does not start with one
                // leaves the size as it was.
                const auto r = std::from_chars(value.data(), value.data() + value.size(), v);
                if (r.ec == std::errc() && v > 0) next.size = v;
            }
            // Pushed even when the colour or size could not be read, so that its closing tag still
            // finds its own entry and not an outer one.
            opened.emplace_back(name);
            stack.push_back(next);
            continue;
        }
        const char32_t cp = decode(s, at);
        // Dropped, so a carriage return and line feed pair makes one line break.
        if (cp == '\r') continue;
        items.push_back({cp, stack.back()});
    }
    return items;
}

}  // namespace

// Writes `out` only on success, which lets parse keep the inherited colour when a value is
// unknown.
bool TextLayout::parseColor(std::string_view v, Color& out) {
    struct Named {
        std::string_view name;
        Color color;
    };
    static constexpr Named kNames[] = {
        {"white", {1, 1, 1, 1}},         {"black", {0, 0, 0, 1}},        {"red", {1, 0, 0, 1}},
        {"green", {0, 0.5f, 0, 1}},      {"lime", {0, 1, 0, 1}},         {"blue", {0, 0, 1, 1}},
        {"yellow", {1, 0.92f, 0.016f, 1}}, {"cyan", {0, 1, 1, 1}},       {"magenta", {1, 0, 1, 1}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}}, {"orange", {1, 0.65f, 0, 1}},
        {"purple", {0.5f, 0, 0.5f, 1}},  {"brown", {0.65f, 0.16f, 0.16f, 1}}};
    for (const auto& n : kNames)
        if (n.name == v) {
            out = n.color;
            return true;
        }
    if (v.size() != 7 && v.size() != 9) return false;
    if (v[0] != '#') return false;
    unsigned bits = 0;
    const auto r = std::from_chars(v.data() + 1, v.data() + v.size(), bits, 16);
    // The end check refuses half-read numbers such as #12G456, where parsing stops at the G.
    if (r.ec != std::errc() || r.ptr != v.data() + v.size()) return false;
    // Adds an opaque alpha so both lengths unpack alike: #FF8000 becomes FF8000FF.
    if (v.size() == 7) bits = (bits << 8) | 0xffu;
    out = {static_cast<float>((bits >> 24) & 0xff) / 255.0f, static_cast<float>((bits >> 16) & 0xff) / 255.0f,
           static_cast<float>((bits >> 8) & 0xff) / 255.0f, static_cast<float>(bits & 0xff) / 255.0f};
    return true;
}

TextLayoutResult TextLayout::layout(const TextLayoutInput& in, const FontMetrics& metrics) {
    const std::vector<Item> items = parse(in);
    struct Line {
        std::size_t begin, end;  // items [begin, end)
        float width = 0;
    };
    std::vector<Line> lines;
    std::vector<float> advances(items.size());
    for (std::size_t i = 0; i < items.size(); ++i)
        advances[i] = items[i].cp == '\n' ? 0 : metrics.advance(items[i].cp, items[i].style.size, items[i].style.bold);

    // The slack keeps rounding from wrapping a line exactly as wide as the box.
    const float limit = in.box.x + 1e-3f;
    std::size_t start = 0;
    // Empty text passes once and gives one empty line, so the line count is 1 and the pen still
    // gets a position.
    while (start <= items.size()) {
        std::size_t i = start;
        float width = 0;
        std::size_t lastBreak = start;  // a line may end before this item
        bool broke = false;
        for (; i < items.size(); ++i) {
            const char32_t cp = items[i].cp;
            if (cp == '\n') break;
            // The first test also guards the look at items[i - 1].
            const bool canBreakBefore = i > start && !closesLine(cp) &&
                                        (isSpace(cp) || isWide(cp) || isWide(items[i - 1].cp) || isSpace(items[i - 1].cp));
            if (canBreakBefore) lastBreak = i;
            // Spaces never force a wrap; they may hang past the edge. Requiring i > start puts at
            // least one character on each line, without which a box narrower than a glyph would
            // loop forever.
            if (in.wrap && !isSpace(cp) && width + advances[i] > limit && i > start) {
                // With advances of 10 and a box of 70, "abcd efgh" overflows at g and goes back to
                // e, the last break. A word with no break inside the line is cut at i.
                const std::size_t at = lastBreak > start ? lastBreak : i;
                i = at;
                broke = true;
                break;
            }
            width += advances[i];
        }
        std::size_t end = i;
        // Spaces at a wrapped line's end take no room, and the next line skips them.
        std::size_t trimmed = end;
        while (trimmed > start && isSpace(items[trimmed - 1].cp)) --trimmed;
        // Only wrapped lines lose their trailing spaces; elsewhere they count, so the pen ends
        // after a space just typed.
        if (!broke) trimmed = end;
        float w = 0;
        // Summed again because `width` may include characters that moved to the next line.
        for (std::size_t k = start; k < trimmed; ++k) w += advances[k];
        lines.push_back({start, trimmed, w});
        if (i >= items.size()) break;
        start = i;
        if (items[start].cp == '\n') ++start;
        else while (start < items.size() && isSpace(items[start].cp)) ++start;
        if (start >= items.size() && !broke) {
            lines.push_back({start, start, 0});  // the text ends with a line break
            break;
        }
        if (start >= items.size()) break;
    }

    TextLayoutResult out;
    std::vector<float> heights, ascents;
    float total = 0, widest = 0;
    for (const Line& l : lines) {
        // An empty line has no characters to measure, so it takes the base font size; others take
        // their largest.
        float size = l.begin < l.end ? 0 : in.fontSize;
        for (std::size_t k = l.begin; k < l.end; ++k) size = std::max(size, items[k].style.size);
        heights.push_back(metrics.lineHeight(size) * in.lineSpacing);
        ascents.push_back(metrics.ascent(size));
        total += heights.back();
        widest = std::max(widest, l.width);
    }
    const Vec2 anchor = Text::alignmentAnchor(in.alignment);
    // A block 40 high in a box of 100 starts at 30 when anchor.y is 0.5. A block taller than the
    // box gives a negative top unless anchor.y is 1.
    float top = (1 - anchor.y) * (in.box.y - total);
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const Line& l = lines[n];
        const float baseline = top + ascents[n];
        float x = anchor.x * (in.box.x - l.width);
        for (std::size_t k = l.begin; k < l.end; ++k) {
            const Item& it = items[k];
            // Spaces produce no glyph but still move the pen and carry rules, so an underline runs
            // unbroken between words.
            if (!isSpace(it.cp)) out.glyphs.push_back({it.cp, x, baseline, it.style.size, it.style.color, it.style.bold, it.style.italic});
            const float thickness = std::max(1.0f, it.style.size / 14);
            if (it.style.underline) out.rules.push_back({x, x + advances[k], baseline + it.style.size * 0.12f, thickness, it.style.color});
            if (it.style.strike) out.rules.push_back({x, x + advances[k], baseline - it.style.size * 0.3f, thickness, it.style.color});
            x += advances[k];
        }
        // Overwritten for each line, so the last one's end remains.
        out.end = {x, baseline};
        top += heights[n];
    }
    out.lines = static_cast<int>(lines.size());
    out.size = {widest, total};
    out.fits = widest <= limit && total <= in.box.y + 1e-3f;
    return out;
}

}  // namespace engine::sdl
