#pragma once
// Draws a sprite at its object's transform: colour with alpha, flips, sorting order and
// a material.

#include <string>

#include "engine/core/component.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"

namespace engine {

class SpriteRenderer : public Component {
public:
    SpriteRef sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;
    /// Higher draws later (on top); ties keep creation order.
    int sortingOrder = 0;

    /// The shared material (made on first use).
    const MaterialRef& material() {
        if (!material_) material_ = std::make_shared<Material>();
        return material_;
    }
    void setSharedMaterial(MaterialRef material) { material_ = std::move(material); }
    /// Gives this renderer its own copy of its material, once, and returns it.
    const MaterialRef& ownMaterial() {
        if (!ownsMaterial_) {
            material_ = std::make_shared<Material>(material_ ? *material_ : Material{});
            ownsMaterial_ = true;
        }
        return material_;
    }
    bool hasMaterial() const { return static_cast<bool>(material_); }

private:
    MaterialRef material_;
    bool ownsMaterial_ = false;
};

}  // namespace engine
