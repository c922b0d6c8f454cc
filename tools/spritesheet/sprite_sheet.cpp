/*
 * Arranges an art set on one picture in two passes. The first collects rows, one for each wanted
 * clip and then one for each folder of the remaining sprites, and gives sprites and labels their
 * positions, which also yields the sheet's size. The second creates the image at that size, paints
 * sprites and then labels, and scales the whole. Rows and positions hold pointers to sprites, so
 * no pixels are copied until the drawing.
 */
#include "tools/spritesheet/sprite_sheet.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace tools {

namespace {
using engine::ArtColor;
using engine::ArtImage;
using engine::artRgba;

// The characters of the art's "font" strip, in order.
constexpr std::string_view kFontOrder = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789/_-.:()";
// Each sprite gets a frame one pixel outside it on every side, so a gap of 3 leaves one free pixel
// between neighbours.
constexpr int kGap = 3;
constexpr int kMargin = 6;
const ArtColor kBackground = artRgba(0x1c, 0x18, 0x2a);
const ArtColor kChecker = artRgba(0x25, 0x20, 0x36);
const ArtColor kLabel = artRgba(0xf5, 0xc0, 0x43);
const ArtColor kFrame = artRgba(0x3a, 0x33, 0x50);

struct Label {
    const engine::ArtSet& art;
    int height() const { return glyph('A') ? glyph('A')->height() : 0; }
    // A glyph is the sprite numbered by the character's place in kFontOrder: 'b' becomes 'B' at 1
    // and so "font/1", and '0' is at 26. The cast to unsigned char is needed because toupper is
    // undefined for most negative values. Null means no glyph, as for a space.
    const ArtImage* glyph(char c) const {
        const auto at = kFontOrder.find(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
        if (at == std::string_view::npos) return nullptr;
        const engine::ArtSprite* s = art.find("font/" + std::to_string(at));
        return s ? &s->image : nullptr;
    }
    // Must advance as draw does: a glyph's width plus 1, or 3 + 1 = 4 without a glyph.
    int width(const std::string& text) const {
        int w = 0;
        for (char c : text) w += (glyph(c) ? glyph(c)->width() : 3) + 1;
        return w;
    }
    void draw(ArtImage& into, const std::string& text, int x, int y) const {
        for (char c : text) {
            if (const ArtImage* g = glyph(c)) {
                for (int gy = 0; gy < g->height(); ++gy)
                    for (int gx = 0; gx < g->width(); ++gx)
                        if (engine::artAlpha(g->at(gx, gy)) > 0) into.set(x + gx, y + gy, kLabel);
                x += g->width() + 1;
            } else {
                x += 4;
            }
        }
    }
};

struct Row {
    std::string label;
    std::vector<const engine::ArtSprite*> sprites;
};

// "a/b/c" gives "a/b"; a name without a slash counts as its own folder.
std::string folder(const std::string& name) {
    const auto slash = name.rfind('/');
    return slash == std::string::npos ? name : name.substr(0, slash);
}
}  // namespace

ArtImage makeSpriteSheet(const engine::ArtSet& art, const SheetOptions& options) {
    const Label label{art};
    std::vector<Row> rows;
    std::set<std::string> inClips;
    const auto wanted = [&](const std::string& name) { return name.rfind(options.only, 0) == 0; };
    for (const auto& clip : art.clips()) {
        if (!wanted(clip.name)) continue;
        Row row;
        char fps[32];
        std::snprintf(fps, sizeof fps, " %gFPS%s", static_cast<double>(clip.framesPerSecond), clip.loop ? " LOOP" : "");
        row.label = clip.name + fps;
        for (const auto& f : clip.frames) {
            row.sprites.push_back(art.find(f));
            inClips.insert(f);
        }
        rows.push_back(std::move(row));
    }
    // Everything no clip shows, by folder, in the order the art defines it.
    std::vector<std::string> order;
    std::map<std::string, Row> byFolder;
    for (const auto& s : art.sprites()) {
        // Frames of a clip that the prefix left out are not in inClips, so they can still appear
        // here by their own names.
        if (inClips.count(s.name) || s.name.rfind("font/", 0) == 0 || !wanted(s.name)) continue;
        const std::string f = folder(s.name);
        if (!byFolder.count(f)) {
            order.push_back(f);
            byFolder[f].label = f;
        }
        byFolder[f].sprites.push_back(&s);
    }
    for (const auto& f : order) rows.push_back(std::move(byFolder[f]));

    // Place every row, wrapping long ones.
    struct Placed {
        const engine::ArtSprite* sprite;
        int x, y;
    };
    std::vector<Placed> placed;
    std::vector<std::pair<std::string, std::pair<int, int>>> labels;
    const int lh = label.height();
    int y = kMargin, widest = 0;
    for (const Row& row : rows) {
        labels.push_back({row.label, {kMargin, y}});
        widest = std::max(widest, kMargin + label.width(row.label));
        y += lh + 2;
        int x = kMargin, tallest = 0;
        for (const engine::ArtSprite* s : row.sprites) {
            const int w = s->image.width(), h = s->image.height();
            // The x > kMargin test lets a sprite wider than the limit stand alone on its line.
            // With a width of 960 and sprites 100 wide, x runs 6, 109 and so on to 830; the tenth
            // would end at 1033 and wraps.
            if (x > kMargin && x + w > options.width) {
                x = kMargin;
                y += tallest + kGap;
                tallest = 0;
            }
            placed.push_back({s, x, y});
            x += w + kGap;
            tallest = std::max(tallest, h);
            widest = std::max(widest, x);
        }
        y += tallest + kGap + 4;
    }
    ArtImage sheet(widest + kMargin, y + kMargin, kBackground);
    for (const Placed& p : placed) {
        // A checker under each sprite shows what is transparent.
        const int w = p.sprite->image.width(), h = p.sprite->image.height();
        for (int py = -1; py <= h; ++py)
            for (int px = -1; px <= w; ++px) {
                // px and py are -1 only on the frame, so the checker's squares of 4 count from the
                // sprite's own corner.
                const bool edge = px < 0 || py < 0 || px == w || py == h;
                sheet.set(p.x + px, p.y + py, edge ? kFrame : (((px / 4) + (py / 4)) % 2 ? kChecker : kBackground));
            }
        sheet.draw(p.sprite->image, p.x, p.y);
    }
    for (const auto& [text, at] : labels) label.draw(sheet, text, at.first, at.second);
    // A scale of 0 or less from a caller is drawn as 1.
    return sheet.scaled(std::max(1, options.scale));
}

}  // namespace tools
