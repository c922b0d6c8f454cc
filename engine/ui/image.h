#pragma once
// A picture on the interface: a sprite tinted by a colour, optionally filled in part
// (cooldown rings, health bars, progress).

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

    float fillAmount() const { return fillAmount_; }
    /// Clamped to [0, 1].
    void setFillAmount(float amount);

    /// Whether a point of the rectangle, in [0, 1]² from its bottom-left, is drawn at the
    /// current fill. The presentation layer masks with it; everything is drawn without a fill.
    bool isFilledAt(Vec2 uv) const;

private:
    float fillAmount_ = 1;
};

}  // namespace engine
