#pragma once
// A sprite: a named picture of the art set, its size in pixels and its pivot. The
// presentation layer turns names into textures; the model only carries them.

#include <memory>
#include <string>

#include "engine/core/math_types.h"

namespace engine {

struct Sprite {
    std::string name;          ///< the art set's name for the picture ("knight/idle/0")
    int width = 16;            ///< pixels
    int height = 16;
    Vec2 pivot{0.5f, 0.5f};    ///< in [0, 1] of the picture, from the bottom-left
    float pixelsPerUnit = 16;  ///< art is drawn at 16 pixels per world unit

    Vec2 worldSize() const { return {width / pixelsPerUnit, height / pixelsPerUnit}; }
};

using SpriteRef = std::shared_ptr<const Sprite>;

inline SpriteRef makeSprite(std::string name, int width = 16, int height = 16) {
    auto s = std::make_shared<Sprite>();
    s->name = std::move(name);
    s->width = width;
    s->height = height;
    return s;
}

}  // namespace engine
