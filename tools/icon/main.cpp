// icon: writes one sprite of the game's art as a square PNG of a given size, scaled up by
// whole pixels, for the desktop's icon.
//
//   icon --art DIR --sprite NAME --size PIXELS OUTPUT.png

#include <charconv>
#include <iostream>
#include <string>
#include <vector>

#include "engine/render/art_png.h"
#include "engine/render/art_set.h"

namespace {
int usage() {
    std::cerr << "usage: icon --art DIR --sprite NAME --size PIXELS OUTPUT.png\n"
                 "Writes the sprite (square) scaled by whole pixels to PIXELS x PIXELS.\n";
    return 2;
}
}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::string art, sprite, output;
    int size = 0;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // An option that comes last has no value and falls through to the usage branch, since its
        // leading '-' also keeps it from being the output name.
        const bool hasValue = i + 1 < args.size();
        if (args[i] == "--art" && hasValue) {
            art = args[++i];
        } else if (args[i] == "--sprite" && hasValue) {
            sprite = args[++i];
        } else if (args[i] == "--size" && hasValue) {
            const std::string& text = args[++i];
            const auto r = std::from_chars(text.data(), text.data() + text.size(), size);
            // The whole text must be a positive number: from_chars stops at the x of "64x" without
            // an error, so the end pointer is checked too.
            if (r.ec != std::errc() || r.ptr != text.data() + text.size() || size <= 0) return usage();
        } else if (output.empty() && !args[i].empty() && args[i][0] != '-') {
            output = args[i];
        } else {
            return usage();
        }
    }
    // Zero still means that no --size was given, because the loop refuses 0 as a value.
    if (art.empty() || sprite.empty() || output.empty() || size == 0) return usage();
    try {
        const engine::ArtSet set = engine::ArtSet::load(art);
        const engine::ArtSprite* found = set.find(sprite);
        if (!found) {
            std::cerr << "icon: the art has no sprite " << sprite << '\n';
            return 1;
        }
        const engine::ArtImage& image = found->image;
        // Whole-pixel scaling needs a square sprite whose width divides the size: 32 into 256
        // gives a factor of 8, while 100 leaves 4 and is refused. A size below the width is
        // refused as well, so the factor is at least 1.
        if (image.width() != image.height() || size % image.width() != 0) {
            std::cerr << "icon: " << sprite << " (" << image.width() << "x" << image.height()
                      << ") does not scale by whole pixels to " << size << "x" << size << '\n';
            return 1;
        }
        engine::writePng(output, image.scaled(size / image.width()));
    } catch (const std::exception& e) {
        std::cerr << "icon: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
