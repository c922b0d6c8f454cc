#pragma once
// A widget's rectangle. The object's Transform local position places the pivot in canvas
// points relative to the parent's pivot; rotation about z and scale turn and stretch the
// rectangle, hit tests included.

#include <array>

#include "engine/core/component.h"
#include "engine/core/math_types.h"
#include "engine/core/transform.h"

namespace engine {

class RectTransform : public Component {
public:
    Vec2 size{100, 100};     ///< canvas points before scale
    Vec2 pivot{0.5f, 0.5f};  ///< in [0, 1] of the rectangle, from the bottom-left

    /// The object's rectangle, added when it has none.
    static RectTransform& of(SceneObject& object);

    /// The rectangle in local units, its origin at the pivot.
    Rect localRect() const;
    /// Local units of any object to canvas points of its canvas: the chain of local
    /// transforms below the outermost canvas (whose own transform is ignored, as the
    /// canvas always fills the screen). Outside a canvas this is the world matrix.
    static Affine canvasMatrixOf(const SceneObject& object);
    Affine canvasMatrix() const { return canvasMatrixOf(object()); }

    /// The corners in canvas points: bottom-left, top-left, top-right, bottom-right.
    std::array<Vec2, 4> canvasCorners() const;
    /// Whether a canvas point falls inside the turned and scaled rectangle.
    bool contains(Vec2 canvasPoint) const;
    /// A canvas point in this rectangle's local units (origin at the pivot).
    Vec2 canvasToLocal(Vec2 canvasPoint) const;

    /// The pivot in canvas points.
    Vec2 canvasPosition() const;
    /// Moves the pivot onto a canvas point, keeping the local z.
    void setCanvasPosition(Vec2 canvasPoint);
    /// The pivot in reference pixels from the bottom-left corner.
    Vec2 referencePosition() const;
};

}  // namespace engine
