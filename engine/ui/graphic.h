#pragma once
// What the interface draws and what pointers hit: a coloured rectangle under a canvas.
// Image and Text build on it.

#include "engine/core/component.h"
#include "engine/core/math_types.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Component {
public:
    Color color = Color::white();
    /// Pointers stop at this graphic (even when it is fully transparent).
    bool raycastTarget = true;

    /// The object's rectangle, added when it has none.
    RectTransform& rectTransform();
    /// The nearest canvas up the hierarchy, or null outside every canvas.
    Canvas* canvas() const;
    /// Whether a pointer at this canvas point stops here: an active, enabled raycast
    /// target whose rectangle contains the point.
    virtual bool raycast(Vec2 canvasPoint) const;

    void onCreate() override;
};

}  // namespace engine
