/*
 * Keeps the fill amount within 0 to 1 and tests single points of the picture against it, by one
 * coordinate for straight fills and by angle round the centre for the radial one.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Image::setFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

bool Image::isFilledAt(Vec2 uv) const {
    switch (fillMethod) {
        case FillMethod::None:
            return true;
        case FillMethod::Horizontal:
            return fillOrigin == FillOrigin::Right ? uv.x >= 1 - fillAmount_ : uv.x <= fillAmount_;
        case FillMethod::Vertical:
            return fillOrigin == FillOrigin::Top ? uv.y >= 1 - fillAmount_ : uv.y <= fillAmount_;
        case FillMethod::Radial360: {
            if (fillAmount_ >= 1) return true;
            // Without this, points exactly on the starting ray, swept 0, would still pass at
            // amount 0.
            if (fillAmount_ <= 0) return false;
            const Vec2 d{uv.x - 0.5f, uv.y - 0.5f};
            if (d.x == 0 && d.y == 0) return true;
            float start = -90;  // degrees of the origin's direction from the centre
            if (fillOrigin == FillOrigin::Right) start = 0;
            if (fillOrigin == FillOrigin::Top) start = 90;
            if (fillOrigin == FillOrigin::Left) start = 180;
            const float angle = std::atan2(d.y, d.x) / kDegToRad;
            // From Bottom, clockwise, the left edge's midpoint lies at 180 degrees: -90 - 180 =
            // -270, wrapped to 90, so it shows from amount 0.25.
            float swept = fillClockwise ? start - angle : angle - start;
            swept = std::fmod(swept, 360.0f);
            if (swept < 0) swept += 360;
            return swept <= fillAmount_ * 360;
        }
    }
    return true;
}

}  // namespace engine
