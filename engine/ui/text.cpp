/*
 * Steps through UTF-8 text by code point and, on top of that, measures and cuts interface text
 * that may hold markup. The utf8 helpers that walk forward count or find offsets by calling decode
 * repeatedly. visibleLength, visiblePrefix and estimateSize ask tagLength first and decode what is
 * not a tag, so the three agree on what counts as shown. resolvedFontSize falls back on
 * estimateSize when the caller brings no measure of its own.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {
bool isContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Needs at < s.size(), and moves at by one byte or more, so the loops built on it come to an end.
// The lead byte gives the top bits and each expected continuation byte adds six: E4 B8 AD gives 4,
// then 0x138, then 0x4E2D.
std::uint32_t decode(std::string_view s, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(s[at++]);
    std::uint32_t cp = lead;
    int extra = 0;
    if (lead >= 0xF0) {
        cp = lead & 0x07u;
        extra = 3;
    } else if (lead >= 0xE0) {
        cp = lead & 0x0Fu;
        extra = 2;
    } else if (lead >= 0xC0) {
        cp = lead & 0x1Fu;
        extra = 1;
    }
    // Continuation bytes beyond the expected number are passed over without being added, so they
    // stay with this character; a text cut short ends the loop with the bits read so far.
    for (; at < s.size() && isContinuation(s[at]); ++at)
        if (extra-- > 0) cp = (cp << 6) | (static_cast<unsigned char>(s[at]) & 0x3Fu);
    return cp;
}

bool isWide(std::uint32_t cp) {
    return (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0xA4CF) || (cp >= 0xAC00 && cp <= 0xD7A3) ||
           (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFF60) ||
           (cp >= 0xFFE0 && cp <= 0xFFE6) || cp >= 0x20000;
}

/// The length in bytes of a markup tag starting at `at`, or 0 when the '<' there is text.
std::size_t tagLength(std::string_view s, std::size_t at) {
    if (s[at] != '<') return 0;
    const std::size_t close = s.find('>', at);
    if (close == std::string_view::npos) return 0;
    std::string_view body = s.substr(at + 1, close - at - 1);
    // The slash is dropped so that opening and closing tags are checked against the same names.
    if (!body.empty() && body.front() == '/') body.remove_prefix(1);
    const std::string_view name = body.substr(0, body.find('='));
    constexpr std::string_view kNames[] = {"b", "i", "u", "s", "color", "size"};
    if (std::find(std::begin(kNames), std::end(kNames), name) == std::end(kNames)) return 0;
    if (body.size() == name.size() + 1) return 0;  // "<color=>" has no value to apply
    return close - at + 1;
}
}  // namespace

char32_t utf8Decode(std::string_view text, std::size_t& at) { return static_cast<char32_t>(decode(text, at)); }

std::size_t utf8Length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); ++count) decode(text, at);
    return count;
}

std::size_t utf8Next(std::string_view text, std::size_t at) {
    if (at >= text.size()) return text.size();
    decode(text, at);
    return at;
}

std::size_t utf8Offset(std::string_view text, std::size_t index) {
    std::size_t at = 0;
    for (std::size_t i = 0; i < index && at < text.size(); ++i) decode(text, at);
    return at;
}

std::string utf8Prefix(std::string_view text, std::size_t count) {
    return std::string(text.substr(0, utf8Offset(text, count)));
}

bool utf8PopBack(std::string& text) {
    if (text.empty()) return false;
    // For "a中" at goes from 4 back to 2, just past the lead byte, and the erase starts at 1, which
    // leaves "a".
    std::size_t at = text.size();
    while (at > 0 && isContinuation(text[at - 1])) --at;
    // A run of continuation bytes with no lead byte is one broken character.
    text.erase(at > 0 ? at - 1 : 0);
    return true;
}

std::size_t Text::visibleLength(std::string_view text, bool richText) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size();) {
        if (const std::size_t tag = richText ? tagLength(text, at) : 0) {
            at += tag;
            continue;
        }
        decode(text, at);
        ++count;
    }
    return count;
}

std::string Text::visiblePrefix(std::string_view text, std::size_t count, bool richText) {
    std::string out;
    std::size_t shown = 0;
    for (std::size_t at = 0; at < text.size();) {
        if (const std::size_t tag = richText ? tagLength(text, at) : 0) {
            out += text.substr(at, tag);
            at += tag;
            continue;
        }
        const std::size_t begin = at;
        decode(text, at);
        if (shown < count) out += text.substr(begin, at - begin);
        ++shown;
        // With markup the loop goes on to the end, as closing tags may still follow the last shown
        // character.
        if (shown >= count && !richText) break;
    }
    return out;
}

Vec2 Text::estimateSize(std::string_view text, int fontSize, float lineSpacing, bool richText) {
    const auto em = static_cast<float>(fontSize);
    float width = 0, line = 0;
    int lines = 1;
    for (std::size_t at = 0; at < text.size();) {
        if (const std::size_t tag = richText ? tagLength(text, at) : 0) {
            at += tag;
            continue;
        }
        const std::uint32_t cp = decode(text, at);
        if (cp == '\n') {
            width = std::max(width, line);
            line = 0;
            ++lines;
            continue;
        }
        // At size 20, "中a" measures 20 + 10 = 30.
        line += isWide(cp) ? em : em / 2;
    }
    // The last line has no newline after it to record its width.
    width = std::max(width, line);
    return {width, static_cast<float>(lines) * em * lineSpacing};
}

int Text::resolvedFontSize(const std::function<bool(int)>& fits) const {
    if (!bestFit) return fontSize;
    const RectTransform* rect = object().get<RectTransform>();
    const auto estimateFits = [&](int size) {
        // Without a rectangle there is nothing to overflow, so the result is maxSize.
        if (!rect) return true;
        const Vec2 need = estimateSize(text, size, lineSpacing, richText);
        return need.x <= rect->size.x && need.y <= rect->size.y;
    };
    // Tries one size at a time from the top and returns minSize untested: with 10 and 40, sizes 40
    // down to 11 are tried. With minSize above maxSize the loop does not run and the smaller of
    // the two, maxSize, is returned.
    for (int size = maxSize; size > minSize; --size)
        if (fits ? fits(size) : estimateFits(size)) return size;
    return std::min(minSize, maxSize);
}

Vec2 Text::alignmentAnchor(TextAlignment alignment) {
    // Relies on the order of the enum, three to a row from the top: MiddleRight is 5, so x is 2 *
    // 0.5 = 1 and y is 1 - 1 * 0.5 = 0.5.
    const int i = static_cast<int>(alignment);
    return {static_cast<float>(i % 3) * 0.5f, 1 - static_cast<float>(i / 3) * 0.5f};
}

}  // namespace engine
