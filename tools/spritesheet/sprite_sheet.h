#pragma once
// Lays every clip (a labelled row of its frames) and every other sprite (grouped by
// folder) of an art set out on one picture, labelled in the art's own pixel font.

#include <string>

#include "engine/render/art_image.h"
#include "engine/render/art_set.h"

namespace tools {

struct SheetOptions {
    int scale = 2;       ///< pixels of the sheet per art pixel
    int width = 960;     ///< art pixels before rows wrap
    std::string only;    ///< when set, only sprites and clips whose names start with it
};

engine::ArtImage makeSpriteSheet(const engine::ArtSet& art, const SheetOptions& options);

}  // namespace tools
