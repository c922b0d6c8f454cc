/*
 * Turns the text of an art file into an ArtDocument holding a palette, sprites and clips. The
 * constructor cuts the text into numbered, trimmed lines; parse then walks them with the shared
 * cursor next_ and hands each header to the method for its keyword, which consumes the body lines
 * belonging to it. Finished definitions are appended to doc_ in file order. The first mistake
 * throws an ArtError naming the origin and line, so no partial document is returned. Sprite names
 * used by copies, layers, keys and clips are stored as written and are not looked up here.
 */
#include "engine/render/art_parser.h"

#include <charconv>
#include <cstdlib>
#include <sstream>
#include <tuple>

namespace engine {

namespace {

// The number is the line's 1-based place in the original text, so errors point to the right spot
// even though blank and comment lines are dropped.
struct Line {
    int number;
    std::string text;  // trimmed
};

// Carriage returns go too, so files with Windows line endings parse the same. Since pixel rows
// pass through here as well, a space or tab cannot serve as a pixel at either end of a row.
std::string trim(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t' || s[b] == '\r')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r')) --e;
    return std::string(s.substr(b, e - b));
}

// A run of whitespace counts as one separator, so no returned word is empty.
std::vector<std::string> split(const std::string& s) {
    std::vector<std::string> out;
    std::istringstream in(s);
    for (std::string t; in >> t;) out.push_back(t);
    return out;
}

class Parser {
public:
    // Each kept line is an owned copy, so the text need not outlive the constructor.
    Parser(std::string_view text, std::string origin) : origin_(std::move(origin)) {
        int number = 0;
        std::size_t start = 0;
        // The test is <= so that empty text, or text ending in a newline, yields one last empty
        // line, which the filter below drops.
        while (start <= text.size()) {
            const std::size_t end = text.find('\n', start);
            const std::string_view raw = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
            ++number;
            std::string t = trim(raw);
            // This applies to body lines as well: a line starting with '#' is skipped wherever it
            // stands, so a pixel row cannot begin with that character.
            if (!t.empty() && t[0] != '#') lines_.push_back({number, std::move(t)});
            if (end == std::string_view::npos) break;
            start = end + 1;
        }
    }

    ArtDocument parse() {
        while (next_ < lines_.size()) {
            // lines_ does not change after the constructor, so this reference stays valid while
            // the methods called below advance next_.
            const Line& line = lines_[next_++];
            const auto words = split(line.text);
            const std::string& what = words[0];
            if (what == "palette") palette(line, words);
            else if (what == "sprite") sprite(line, words);
            else if (what == "strip") strip(line, words);
            else if (what == "map") map(line, words);
            else if (what == "clip") clip(line, words);
            else fail(line, "expected palette, sprite, strip, map or clip, got '" + what + "'");
        }
        // The document is moved out, so a Parser can be used for one parse only.
        return std::move(doc_);
    }

private:
    [[noreturn]] void fail(const Line& line, const std::string& message) const {
        throw ArtError(where(line) + ": " + message);
    }
    std::string where(const Line& line) const { return origin_ + ":" + std::to_string(line.number); }

    // Returns the next line and steps past it. When the input has run out there is no line to
    // blame, so the error names the one passed as after, usually the block's header.
    const Line& take(const Line& after, const std::string& wanted) {
        if (next_ >= lines_.size()) fail(after, "the file ends where " + wanted + " was expected");
        return lines_[next_++];
    }

    int integer(const Line& line, std::string_view text, const char* what) const {
        int v = 0;
        const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
        // from_chars stops at the first character it cannot use, so comparing r.ptr with the end
        // refuses trailing text such as '12px'. A value too big for int is refused through r.ec.
        if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size())
            fail(line, std::string(what) + " must be a whole number, got '" + std::string(text) + "'");
        return v;
    }
    float number(const Line& line, std::string_view text, const char* what) const {
        float v = 0;
        const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
        if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size())
            fail(line, std::string(what) + " must be a number, got '" + std::string(text) + "'");
        return v;
    }
    // Splits at the first 'x': '16x24' gives {16, 24}, while '16x24x2' leaves '24x2' for the
    // height, which integer refuses.
    std::pair<int, int> size(const Line& line, const std::string& text) const {
        const auto x = text.find('x');
        if (x == std::string::npos) fail(line, "a size is written WxH, got '" + text + "'");
        const int w = integer(line, std::string_view(text).substr(0, x), "a width");
        const int h = integer(line, std::string_view(text).substr(x + 1), "a height");
        // The upper limit also keeps a map's pixel size within int: 4096 cells of 256 pixels make
        // 1048576.
        if (w <= 0 || h <= 0 || w > 4096 || h > 4096) fail(line, "a size must be between 1x1 and 4096x4096");
        return {w, h};
    }
    // Empty pieces are kept so that callers can catch them: '3,,4' has three parts and fails a
    // count of two, and '3,' has an empty second part that the number parsers refuse.
    std::vector<std::string> commaList(const std::string& text) const {
        std::vector<std::string> out;
        std::size_t start = 0;
        for (;;) {
            const auto c = text.find(',', start);
            out.push_back(text.substr(start, c == std::string::npos ? std::string::npos : c - start));
            if (c == std::string::npos) break;
            start = c + 1;
        }
        return out;
    }
    std::pair<int, int> point(const Line& line, const std::string& text, const char* what) const {
        const auto parts = commaList(text);
        if (parts.size() != 2) fail(line, std::string(what) + " is written X,Y, got '" + text + "'");
        return {integer(line, parts[0], what), integer(line, parts[1], what)};
    }
    // Leaves i on the value, so the caller's loop carries on with the word after it.
    const std::string& value(const Line& line, const std::vector<std::string>& words, std::size_t& i) const {
        if (i + 1 >= words.size()) fail(line, "'" + words[i] + "' needs a value");
        return words[++i];
    }
    void swapPairs(const Line& line, const std::vector<std::string>& words, std::size_t& i, ArtSwaps& out) const {
        // swap takes every following two-character word.
        while (i + 1 < words.size() && words[i + 1].size() == 2) {
            // The word 'ab' is stored as the pair ('a', 'b'). The first word of another length
            // ends the run, and i is left on the last pair taken.
            const std::string& pair = words[++i];
            out.emplace_back(pair[0], pair[1]);
        }
        if (out.empty()) fail(line, "'swap' needs pairs of palette characters, such as 'ab'");
    }

    /// Options shared by sprite, strip and map headers: pivot and slice.
    void options(const Line& line, const std::vector<std::string>& words, std::size_t from, ArtSpriteDef& def) {
        // from skips the header words the caller has already read; every word after that must be
        // an option or an option's value.
        for (std::size_t i = from; i < words.size(); ++i) {
            if (words[i] == "pivot") {
                const auto parts = commaList(value(line, words, i));
                if (parts.size() != 2) fail(line, "a pivot is written X,Y");
                def.pivot = Vec2{number(line, parts[0], "a pivot"), number(line, parts[1], "a pivot")};
            } else if (words[i] == "slice") {
                const auto parts = commaList(value(line, words, i));
                if (parts.size() != 4) fail(line, "a slice is written LEFT,TOP,RIGHT,BOTTOM");
                std::array<int, 4> s{};
                for (std::size_t k = 0; k < 4; ++k) {
                    s[k] = integer(line, parts[k], "a slice border");
                    if (s[k] < 0) fail(line, "slice borders cannot be negative");
                }
                def.slice = s;
            } else {
                fail(line, "unknown option '" + words[i] + "'");
            }
        }
    }

    void palette(const Line& header, const std::vector<std::string>& words) {
        if (words.size() != 1) fail(header, "'palette' stands alone on its line");
        if (doc_.hasPalette) fail(header, "a second palette in the same file");
        doc_.hasPalette = true;
        for (;;) {
            const Line& line = take(header, "a palette entry or 'end'");
            const auto w = split(line.text);
            // The end marker is tested before the entry check, which would refuse it for being
            // longer than one character.
            if (w[0] == "end") break;
            if (w[0].size() != 1 || w.size() < 2) fail(line, "a palette entry is a character, a colour and a name");
            ArtPaletteEntry e;
            e.symbol = w[0][0];
            for (const auto& existing : doc_.palette)
                if (existing.symbol == e.symbol) fail(line, std::string("the character '") + e.symbol + "' is in the palette twice");
            if (w[1] == "none") {
                // Zero has zero alpha, so this symbol stands for a fully transparent pixel.
                e.color = 0;
            } else {
                const std::string& hex = w[1];
                if (hex.size() != 6 && hex.size() != 8) fail(line, "a colour is RRGGBB or RRGGBBAA in hex, got '" + hex + "'");
                unsigned v = 0;
                const auto r = std::from_chars(hex.data(), hex.data() + hex.size(), v, 16);
                // The length test above allows at most eight digits, which fit in 32 bits.
                // from_chars takes no '0x' prefix, so such a spelling is refused here.
                if (r.ec != std::errc() || r.ptr != hex.data() + hex.size()) fail(line, "'" + hex + "' is not a hex colour");
                // Six digits are moved up to make room for an opaque alpha: ff8000 becomes
                // 0xff8000ff. Eight digits already carry their alpha.
                e.color = hex.size() == 6 ? (v << 8) | 0xffu : v;
            }
            // The name may be several words; they are rejoined with single spaces.
            for (std::size_t i = 2; i < w.size(); ++i) e.name += (i > 2 ? " " : "") + w[i];
            doc_.palette.push_back(std::move(e));
        }
    }

    // Reads exactly count lines, with no end marker. Width is compared in bytes, so each pixel or
    // map cell must be a single-byte character.
    std::vector<std::string> rows(const Line& header, int count, int width) {
        std::vector<std::string> out;
        for (int r = 0; r < count; ++r) {
            const Line& line = take(header, "row " + std::to_string(r + 1) + " of " + std::to_string(count));
            if (static_cast<int>(line.text.size()) != width)
                fail(line, "a row of " + std::to_string(width) + " pixels was expected, this one has " +
                               std::to_string(line.text.size()));
            out.push_back(line.text);
        }
        return out;
    }

    ArtSpriteDef start(const Line& line, const std::string& name) const {
        ArtSpriteDef def;
        def.name = name;
        def.origin = where(line);
        return def;
    }

    void layer(const Line& line, ArtLayer& out) const {
        const auto w = split(line.text);
        // Callers have already checked that the line opens with '+'. The plus must be a word of
        // its own: '+hero 3,4' splits into two words and is refused.
        if (w.size() < 3) fail(line, "a layer is '+ SPRITE X,Y'");
        out.sprite = w[1];
        std::tie(out.x, out.y) = point(line, w[2], "a layer position");
        for (std::size_t i = 3; i < w.size(); ++i) {
            if (w[i] == "flip") out.flipX = true;
            else if (w[i] == "swap") swapPairs(line, w, i, out.swaps);
            else fail(line, "unknown layer option '" + w[i] + "'");
        }
    }

    // Handles three forms: '= BASE' copies another sprite and has no body, a size followed by '+'
    // lines stacks layers up to 'end', and a size followed by anything else reads that many pixel
    // rows.
    void sprite(const Line& line, const std::vector<std::string>& words) {
        if (words.size() < 3) fail(line, "a sprite needs a name and a size (or '= BASE')");
        ArtSpriteDef def = start(line, words[1]);
        if (words[2] == "=") {
            if (words.size() < 4) fail(line, "'=' needs the sprite to copy");
            def.kind = ArtSpriteDef::Kind::Copy;
            def.base = words[3];
            for (std::size_t i = 4; i < words.size(); ++i) {
                if (words[i] == "flip") def.flipX = true;
                else if (words[i] == "flipy") def.flipY = true;
                else if (words[i] == "shift") std::tie(def.shiftX, def.shiftY) = point(line, value(line, words, i), "a shift");
                else if (words[i] == "swap") swapPairs(line, words, i, def.swaps);
                else if (words[i] == "pivot" || words[i] == "slice") {
                    // A braced list is evaluated left to right, so the option's word is copied
                    // before value moves i on. The two words form a small header of their own,
                    // which options reads from index 0.
                    options(line, {words[i], value(line, words, i)}, 0, def);
                } else fail(line, "unknown copy option '" + words[i] + "'");
            }
            doc_.sprites.push_back(std::move(def));
            return;
        }
        std::tie(def.width, def.height) = size(line, words[2]);
        options(line, words, 3, def);
        // Peeks without consuming. Because a leading '+' selects layers, the first row of a sprite
        // drawn in pixels cannot start with that character.
        if (next_ < lines_.size() && lines_[next_].text[0] == '+') {
            def.kind = ArtSpriteDef::Kind::Layers;
            for (;;) {
                const Line& l = take(line, "a layer or 'end'");
                if (l.text == "end") break;
                if (l.text[0] != '+') fail(l, "a layer line starts with '+'");
                def.layers.emplace_back();
                layer(l, def.layers.back());
            }
        } else {
            def.rows = rows(line, def.height, def.width);
        }
        doc_.sprites.push_back(std::move(def));
    }

    // Frames lie side by side, separated by whitespace, and are regrouped here into one sprite
    // each. With 'strip walk 8x8' and three words on every row, the result is walk/0, walk/1 and
    // walk/2, each with eight rows.
    void strip(const Line& line, const std::vector<std::string>& words) {
        if (words.size() < 3) fail(line, "a strip needs a name and a frame size");
        const auto [w, h] = size(line, words[2]);
        ArtSpriteDef shape = start(line, "");
        shape.width = w;
        shape.height = h;
        options(line, words, 3, shape);
        std::vector<std::vector<std::string>> frames;
        for (int r = 0; r < h; ++r) {
            const Line& l = take(line, "row " + std::to_string(r + 1) + " of " + std::to_string(h));
            const auto cells = split(l.text);
            // The first row decides how many frames there are; later rows must match it.
            if (r == 0) frames.resize(cells.size());
            if (cells.size() != frames.size())
                fail(l, "every row of a strip holds the same number of frames (" + std::to_string(frames.size()) + ")");
            for (std::size_t f = 0; f < cells.size(); ++f) {
                if (static_cast<int>(cells[f].size()) != w)
                    fail(l, "frame " + std::to_string(f) + " is " + std::to_string(w) + " pixels wide, this row has " +
                                std::to_string(cells[f].size()));
                frames[f].push_back(cells[f]);
            }
        }
        for (std::size_t f = 0; f < frames.size(); ++f) {
            // Every frame starts as a copy of shape, so all share the size, pivot, slice and
            // origin given by the header.
            ArtSpriteDef def = shape;
            def.name = words[1] + "/" + std::to_string(f);
            def.rows = std::move(frames[f]);
            doc_.sprites.push_back(std::move(def));
        }
    }

    void map(const Line& line, const std::vector<std::string>& words) {
        if (words.size() < 5 || words[3] != "tile") fail(line, "a map is 'map NAME COLSxROWS tile SIZE'");
        ArtSpriteDef def = start(line, words[1]);
        def.kind = ArtSpriteDef::Kind::Map;
        // This size counts cells, not pixels: 20x10 with tile 16 gives a picture of 320 by 160.
        const auto [cols, rowCount] = size(line, words[2]);
        def.tile = integer(line, words[4], "a tile size");
        if (def.tile <= 0 || def.tile > 256) fail(line, "a tile size must be between 1 and 256");
        def.width = cols * def.tile;
        def.height = rowCount * def.tile;
        options(line, words, 5, def);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. Keys must all come before the cell rows, because the first line that is not a key
        // starts them.
        while (next_ < lines_.size() && lines_[next_].text.rfind("key ", 0) == 0) {
            const Line& l = lines_[next_++];
            const auto w = split(l.text);
            if (w.size() < 4 || w[1].size() != 1 || w[2] != "=") fail(l, "a key is 'key C = TILE [TILE ...]' or 'key C = none'");
            std::vector<std::string> tiles(w.begin() + 3, w.end());
            // A key set to none is kept with an empty tile list, which tells it apart from a
            // character that has no key.
            if (tiles.size() == 1 && tiles[0] == "none") tiles.clear();
            def.keys.emplace_back(w[1][0], std::move(tiles));
        }
        def.cells = rows(line, rowCount, cols);
        // Stamps are optional but 'end' is not, unlike a sprite drawn in pixels, which stops at
        // its height.
        for (;;) {
            const Line& l = take(line, "a stamp or 'end'");
            if (l.text == "end") break;
            if (l.text[0] != '+') fail(l, "a stamp line starts with '+'");
            def.layers.emplace_back();
            layer(l, def.layers.back());
        }
        doc_.sprites.push_back(std::move(def));
    }

    void clip(const Line& line, const std::vector<std::string>& words) {
        if (words.size() < 4) fail(line, "a clip is 'clip NAME FPS [loop] FRAMES...'");
        ArtClipDef def;
        def.name = words[1];
        def.origin = where(line);
        def.framesPerSecond = number(line, words[2], "frames a second");
        // The negated comparison also refuses NaN, which from_chars accepts as a float.
        if (!(def.framesPerSecond > 0) || def.framesPerSecond > 240) fail(line, "frames a second must be above 0 and at most 240");
        std::size_t i = 3;
        // The word count checked above makes this index valid. A clip with 'loop' and nothing
        // after it gets past that check and is refused below for having no frames.
        if (words[i] == "loop") {
            def.loop = true;
            ++i;
        }
        for (; i < words.size(); ++i) {
            std::string frame = words[i];
            int repeat = 1;
            // The hold count is cut off before ranges are looked at, so it applies to each frame
            // of a range: 'walk/0..1*2' gives walk/0, walk/0, walk/1, walk/1.
            if (const auto star = frame.rfind('*'); star != std::string::npos) {
                repeat = integer(line, std::string_view(frame).substr(star + 1), "a hold count");
                if (repeat < 1 || repeat > 100) fail(line, "a hold count must be between 1 and 100");
                frame.resize(star);
            }
            const auto dots = frame.find("..");
            if (dots != std::string::npos) {
                // Looks for the last slash before the dots, so a name with several slashes keeps
                // them all in its prefix: 'a/b/0..2' has the prefix 'a/b/'.
                const auto slash = frame.rfind('/', dots);
                const std::string prefix = frame.substr(0, slash == std::string::npos ? 0 : slash + 1);
                const std::size_t numStart = slash == std::string::npos ? 0 : slash + 1;
                const int a = integer(line, std::string_view(frame).substr(numStart, dots - numStart), "a range start");
                const int b = integer(line, std::string_view(frame).substr(dots + 2), "a range end");
                // Negative ends are ruled out first, so the subtraction cannot overflow.
                if (a < 0 || b < 0 || std::abs(b - a) > 200) fail(line, "a frame range runs between 0 and 200 frames");
                const int step = b >= a ? 1 : -1;
                // The exit test sits after the push, so both ends are included, equal ends give
                // one frame, and ranges may run backwards: 'walk/3..1' gives walk/3, walk/2,
                // walk/1.
                for (int n = a;; n += step) {
                    for (int k = 0; k < repeat; ++k) def.frames.push_back(prefix + std::to_string(n));
                    if (n == b) break;
                }
            } else {
                for (int k = 0; k < repeat; ++k) def.frames.push_back(frame);
            }
        }
        if (def.frames.empty()) fail(line, "a clip needs at least one frame");
        doc_.clips.push_back(std::move(def));
    }

    std::string origin_;
    std::vector<Line> lines_;
    // Index of the first line not yet consumed; it only moves forward.
    std::size_t next_ = 0;
    ArtDocument doc_;
};

}  // namespace

ArtDocument parseArt(std::string_view text, const std::string& origin) { return Parser(text, origin).parse(); }

}  // namespace engine
