#pragma once
// The text format of the art under assets/sprites (files ending in .art). Pixel art is
// written as rows of characters, one character a pixel, each character a colour of the
// one palette. Lines starting with '#' are comments; blank lines are skipped.
//
//   palette                          the game's colours, once for the whole art set
//     . none      clear              a character, a hex colour (or none) and a name
//     0 14101c    ink
//   end
//
//   sprite knight/idle/0 16x16 pivot 8,8 slice 4,4,4,4
//     (16 rows of 16 characters)     pivot: pixels from the bottom-left (default: the centre)
//                                    slice: left,top,right,bottom borders kept when stretched
//   strip knight/run 16x16 pivot 8,8
//     (16 rows, each holding several frames side by side, split by spaces):
//     the frames are knight/run/0, knight/run/1, ...
//   sprite knight/hurt/0 = knight/idle/0 flip shift 1,0 swap s7 z7 pivot 8,8
//     a copy of another sprite: mirrored (flip, flipy), moved right and down by
//     whole pixels (shift), colours replaced (swap: each pair old→new)
//   sprite knight/attack/1 16x16 pivot 8,8
//     + knight/part/body 0,1 flip swap ab     layers, drawn in order with their top-left
//     + sword/plain 9,3                       corner at x,y (from the top-left)
//   end
//   map backdrop/hall 28x16 tile 16 pivot 224,128
//     key # = tile/wall                       a cell character and the tiles it may show
//     key . = tile/floor/0 tile/floor/1       (several: picked per cell, the same every run)
//     key ~ = none
//     (16 rows of 28 cells)
//     + deco/banner 120,40                    sprites stamped over the tiles, in pixels
//   end
//   clip knight/run 10 loop knight/run/0..3
//     a clip at 10 frames a second; frames by name, a..b ranges, name*3 to hold a frame

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math_types.h"
#include "engine/render/art_image.h"

namespace engine {

/// A fault in the art, naming the file and line.
struct ArtError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct ArtPaletteEntry {
    char symbol = '.';
    ArtColor color = 0;
    std::string name;
};

using ArtSwaps = std::vector<std::pair<char, char>>;

struct ArtLayer {
    std::string sprite;
    int x = 0;
    int y = 0;
    bool flipX = false;
    ArtSwaps swaps;
};

struct ArtSpriteDef {
    enum class Kind { Rows, Copy, Layers, Map };
    Kind kind = Kind::Rows;
    std::string name;
    std::string origin;  ///< "file:line" for messages
    int width = 0;
    int height = 0;
    std::optional<Vec2> pivot;  ///< pixels from the bottom-left
    std::optional<std::array<int, 4>> slice;  ///< left, top, right, bottom
    // Rows: one string per row, top first.
    std::vector<std::string> rows;
    // Copy.
    std::string base;
    bool flipX = false;
    bool flipY = false;
    int shiftX = 0;
    int shiftY = 0;
    ArtSwaps swaps;
    // Layers, and a map's stamps.
    std::vector<ArtLayer> layers;
    // Map: cells of `tile` pixels; width and height are in cells until resolved.
    int tile = 16;
    std::vector<std::pair<char, std::vector<std::string>>> keys;
    std::vector<std::string> cells;
};

struct ArtClipDef {
    std::string name;
    std::string origin;
    float framesPerSecond = 10;
    bool loop = false;
    std::vector<std::string> frames;
};

struct ArtDocument {
    bool hasPalette = false;
    std::vector<ArtPaletteEntry> palette;
    std::vector<ArtSpriteDef> sprites;
    std::vector<ArtClipDef> clips;
};

/// Reads one file's text; `origin` names it in messages. Throws ArtError.
ArtDocument parseArt(std::string_view text, const std::string& origin);

}  // namespace engine
