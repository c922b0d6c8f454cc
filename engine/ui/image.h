#pragma once
// A picture on the interface: a sprite tinted by a colour, optionally filled in part
// (cooldown rings, health bars, progress).

#include <memory>

#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

class Image : public Graphic {
public:
    enum class FillMethod { None, Horizontal, Vertical, Radial360 };
    /// Where the fill starts. Horizontal fills from the left unless Right; vertical from
    /// the bottom unless Top; a radial fill starts from the named edge's midpoint.
    enum class FillOrigin { Bottom, Right, Top, Left };

    SpriteRef sprite;
    FillMethod fillMethod = FillMethod::None;
    FillOrigin fillOrigin = FillOrigin::Bottom;
    /// Radial fills sweep clockwise as the amount grows, unless this is false.
    bool fillClockwise = true;
    /// A nine-sliced picture's borders keep square pixels at the scale that fits the art in
    /// the rectangle; above this many points per art pixel they stop growing (0: no limit),
    /// so that a big panel keeps a slim frame and its middle for what it holds.
    float maxSlicePixel = 0;

    float fillAmount() const { return fillAmount_; }
    /// Clamped to [0, 1].
    void setFillAmount(float amount);

    /// Whether a point of the rectangle, in [0, 1]² from its bottom-left, is drawn at the
    /// current fill. The presentation layer masks with it; everything is drawn without a fill.
    bool isFilledAt(Vec2 uv) const;

    /// The sprite-effect material, as a sprite renderer has it (flash, fade, shine, outline,
    /// glitch, texture offset); shared until ownMaterial() gives this image its own copy.
    const MaterialRef& material() {
        if (!material_) material_ = std::make_shared<Material>();
        return material_;
    }
    void setSharedMaterial(MaterialRef material) {
        material_ = std::move(material);
        ownsMaterial_ = false;
    }
    const MaterialRef& ownMaterial() {
        if (!ownsMaterial_) {
            material_ = std::make_shared<Material>(material_ ? *material_ : Material{});
            ownsMaterial_ = true;
        }
        return material_;
    }
    bool hasMaterial() const { return static_cast<bool>(material_); }
    const Material* materialIfAny() const { return material_.get(); }

private:
    float fillAmount_ = 1;
    MaterialRef material_;
    bool ownsMaterial_ = false;
};

}  // namespace engine
