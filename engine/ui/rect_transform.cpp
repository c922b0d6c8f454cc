/*
 * Maps a widget's rectangle between its own units and canvas points. canvasMatrixOf walks up the
 * parents and joins their local transforms; the corners, the hit test and the position calls build
 * on that matrix or its inverse. No matrix is kept between calls, so a moved parent counts from
 * the next call on.
 */
#include "engine/ui/rect_transform.h"

#include <cmath>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"

namespace engine {

RectTransform& RectTransform::of(SceneObject& object) {
    if (auto* r = object.get<RectTransform>()) return *r;
    return object.add<RectTransform>();
}

// With a size of 100 by 100 and a pivot of (0.5, 0.5) the rectangle starts at (-50, -50).
Rect RectTransform::localRect() const { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }

Affine RectTransform::canvasMatrixOf(const SceneObject& object) {
    std::vector<const SceneObject*> chain;  // the object, then its parents
    std::size_t count = 0;                  // how many of them sit below the outermost canvas
    const Canvas* outermost = nullptr;
    for (const SceneObject* o = &object; o; o = o->parent()) {
        if (const Canvas* c = o->get<Canvas>()) {
            // Taken before the push, so the canvas itself is left out; a canvas higher up
            // overwrites the count of a nested one.
            count = chain.size();
            outermost = c;
        }
        chain.push_back(o);
    }
    // A world-space canvas sits in the world: through the camera from its world matrix.
    if (outermost && outermost->worldSpace)
        return Canvas::worldToCanvasMatrix(object.engine()) * object.transform().worldMatrix();
    if (!outermost) count = chain.size();
    Affine m;
    // Outermost first: for a widget A inside B inside the canvas, count is 2 and m becomes B * A.
    for (std::size_t i = count; i-- > 0;) m = m * chain[i]->transform().localMatrix();
    return m;
}

std::array<Vec2, 4> RectTransform::canvasCorners() const {
    const Rect r = localRect();
    const Affine m = canvasMatrix();
    return {m.apply({r.x, r.y, 0}).xy(), m.apply({r.x, r.y + r.height, 0}).xy(),
            m.apply({r.x + r.width, r.y + r.height, 0}).xy(), m.apply({r.x + r.width, r.y, 0}).xy()};
}

Vec2 RectTransform::canvasToLocal(Vec2 canvasPoint) const {
    return canvasMatrix().inverse().apply({canvasPoint.x, canvasPoint.y, 0}).xy();
}

bool RectTransform::contains(Vec2 canvasPoint) const {
    const Rect r = localRect();
    if (r.width <= 0 || r.height <= 0) return false;
    const Affine m = canvasMatrix();
    // A rectangle scaled to nothing covers nothing (the inverse would fold every point onto it).
    const Vec3 ax = m.applyVector({1, 0, 0}), ay = m.applyVector({0, 1, 0});
    // The cross product is the area the unit square covers after the matrix; near 0 there is no
    // usable inverse.
    if (std::fabs(ax.x * ay.y - ax.y * ay.x) < 1e-9f) return false;
    const Vec2 p = m.inverse().apply({canvasPoint.x, canvasPoint.y, 0}).xy();
    return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
}

Vec2 RectTransform::canvasPosition() const { return canvasMatrix().t.xy(); }

void RectTransform::setCanvasPosition(Vec2 canvasPoint) {
    const float z = transform().localPosition().z;
    Affine parentMatrix;
    // A local position is measured in the parent's space, so the point goes back through the
    // parent's matrix, not the object's own.
    if (const SceneObject* parent = object().parent()) parentMatrix = canvasMatrixOf(*parent);
    const Vec2 local = parentMatrix.inverse().apply({canvasPoint.x, canvasPoint.y, 0}).xy();
    transform().setLocalPosition({local.x, local.y, z});
}

Vec2 RectTransform::referencePosition() const { return Canvas::canvasToReference(canvasPosition()); }

}  // namespace engine
