// spritesheet: renders every sprite and clip of the game's art to one PNG.
//
//   spritesheet [--art DIR] [--scale N] [--width PIXELS] [--only PREFIX] OUTPUT.png

#include <charconv>
#include <iostream>
#include <string>
#include <vector>

#include "engine/render/art_png.h"
#include "engine/render/art_set.h"
#include "tools/spritesheet/sprite_sheet.h"

#ifndef LADDERFALL_ASSET_DIR
// The fallback is relative, so the default art is found only from a directory that holds
// assets/sprites.
#define LADDERFALL_ASSET_DIR "assets"
#endif

namespace {
// Also serves --help, where main returns 0 and ignores the 2 returned here; the text goes to
// stderr in both cases.
int usage() {
    std::cerr << "usage: spritesheet [--art DIR] [--scale N] [--width PIXELS] [--only PREFIX] OUTPUT.png\n"
                 "Renders every sprite and clip of the art (default: the game's assets/sprites) to one PNG;\n"
                 "--only keeps the names that start with PREFIX.\n";
    return 2;
}
// Accepts a whole text that is a positive int: "12" passes, while "", "0", "-3", "12px" and a
// value too large for int do not. out may already hold 12 when "12px" fails, so a caller must not
// use it after false.
bool number(const std::string& text, int& out) {
    const auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && r.ec == std::errc() && r.ptr == text.data() + text.size() && out > 0;
}
}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::string artDir = std::string(LADDERFALL_ASSET_DIR) + "/sprites", output;
    tools::SheetOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--help" || args[i] == "-h") {
            usage();
            return 0;
        }
        // An option without a value fails this test and ends in the usage branch through its
        // leading "--".
        if ((args[i] == "--art" || args[i] == "--scale" || args[i] == "--width" || args[i] == "--only") && i + 1 < args.size()) {
            const std::string& v = args[++i];
            // i already stands on the value, so args[i - 1] is the option's name.
            if (args[i - 1] == "--art") artDir = v;
            else if (args[i - 1] == "--only") options.only = v;
            else if (!number(v, args[i - 1] == "--scale" ? options.scale : options.width)) return usage();
        } else if (args[i].rfind("--", 0) == 0 || !output.empty()) {
            return usage();
        } else {
            output = args[i];
        }
    }
    if (output.empty()) return usage();
    try {
        const engine::ArtSet art = engine::ArtSet::load(artDir);
        const engine::ArtImage sheet = tools::makeSpriteSheet(art, options);
        engine::writePng(output, sheet);
        // The counts are those of the whole art set, even when --only narrows the sheet.
        std::cout << "spritesheet: " << art.sprites().size() << " sprites and " << art.clips().size() << " clips in "
                  << output << " (" << sheet.width() << "x" << sheet.height() << ")\n";
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "spritesheet: " << e.what() << '\n';
        return 1;
    }
}
