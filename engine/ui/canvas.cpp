/*
 * Puts the graphics of all canvases into one draw order and converts points between screen, canvas
 * and world. For drawing, sorted ranks the canvases and collect walks each one's subtree, leaving
 * nested canvases to their own turn. Screen conversions go through the letterboxed viewport and
 * its scale, while world conversions go through the main camera, or a resting view at the origin
 * when there is none.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/ui/graphic.h"

namespace engine {

namespace {
// The camera's resting half height, used when a scene has no camera.
constexpr float kRestOrthographicSize = 6;

// Walks depth first, adding an object's own graphics before its children's, so children draw over
// their parent. The canvas test applies to children only, which lets the walk start at a canvas.
void collect(const SceneObject& object, std::vector<Graphic*>& out) {
    for (const auto& c : object.components())
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->isActiveAndEnabled()) out.push_back(g);
    for (const SceneObject* child : object.children()) {
        // Skipping a child drops its whole subtree, so checking each child's own flag is enough on
        // the way down.
        if (!child->activeSelf() || child->destroyPending()) continue;
        if (child->get<Canvas>()) continue;  // a nested canvas sorts its subtree by itself
        collect(*child, out);
    }
}
}  // namespace

std::vector<Canvas*> Canvas::sorted(Engine& engine) {
    std::vector<Canvas*> canvases;
    for (Canvas* c : engine.findObjectsOfType<Canvas>())
        if (c->isActiveAndEnabled()) canvases.push_back(c);
    // World-space canvases belong to the room (names, labels, bubbles), so all of them lie under
    // every screen canvas whatever their sorting orders; findObjectsOfType keeps creation order,
    // which breaks ties.
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        // A world-space canvas with order 50 still lies under a screen canvas with order 0.
        if (a->worldSpace != b->worldSpace) return a->worldSpace;
        return a->sortingOrder < b->sortingOrder;
    });
    return canvases;
}

void Canvas::collectGraphics(std::vector<Graphic*>& out) const {
    if (!isActiveAndEnabled()) return;
    collect(object(), out);
}

std::vector<Graphic*> Canvas::graphicsInDrawOrder(Engine& engine) {
    std::vector<Graphic*> out;
    for (const Canvas* c : sorted(engine)) c->collectGraphics(out);
    return out;
}

float Canvas::scaleFactor(const Engine& engine) {
    return std::min(static_cast<float>(engine.screenWidth()) / kReferenceWidth,
                    static_cast<float>(engine.screenHeight()) / kReferenceHeight);
}

Rect Canvas::viewport(const Engine& engine) {
    // On a 2560 × 1080 screen the scale is min(1.33, 1) = 1, so the area is 1920 × 1080 at x 320,
    // y 0, with equal bars left and right.
    const float s = scaleFactor(engine);
    const float w = kReferenceWidth * s, h = kReferenceHeight * s;
    return {(static_cast<float>(engine.screenWidth()) - w) / 2, (static_cast<float>(engine.screenHeight()) - h) / 2, w,
            h};
}

Vec2 Canvas::screenToCanvas(const Engine& engine, Vec2 screen) {
    const Rect v = viewport(engine);
    const float s = scaleFactor(engine);
    // On that screen pixel (320, 0) is reference (0, 0) and canvas (-960, -540). Nothing is
    // clamped: points in the bars fall outside the range, which onCanvas can test.
    return referenceToCanvas({(screen.x - v.x) / s, (screen.y - v.y) / s});
}

Vec2 Canvas::canvasToScreen(const Engine& engine, Vec2 canvas) {
    const Rect v = viewport(engine);
    const float s = scaleFactor(engine);
    const Vec2 r = canvasToReference(canvas);
    return {v.x + r.x * s, v.y + r.y * s};
}

bool Canvas::onCanvas(Vec2 canvas) {
    return canvas.x >= -kReferenceWidth / 2 && canvas.x <= kReferenceWidth / 2 && canvas.y >= -kReferenceHeight / 2 &&
           canvas.y <= kReferenceHeight / 2;
}

Vec3 Canvas::canvasToWorld(Engine& engine, Vec2 canvas) {
    // Maps the canvas to 0..1 on both axes, with its centre at 0.5.
    const Vec2 viewportPoint{canvas.x / kReferenceWidth + 0.5f, canvas.y / kReferenceHeight + 0.5f};
    if (const Camera* camera = Camera::main(engine)) return camera->viewportToWorld(viewportPoint);
    const float h = kRestOrthographicSize * 2;
    // The resting view is 12 units high, so canvas y 540 gives 0.5 * 12 = 6. worldToCanvas must
    // keep the inverse of this.
    return {(viewportPoint.x - 0.5f) * h * Camera::kAspect, (viewportPoint.y - 0.5f) * h, 0};
}

Vec2 Canvas::worldToCanvas(Engine& engine, Vec3 world) {
    Vec2 viewportPoint;
    if (const Camera* camera = Camera::main(engine)) {
        viewportPoint = camera->worldToViewport(world);
    } else {
        const float h = kRestOrthographicSize * 2;
        viewportPoint = {world.x / (h * Camera::kAspect) + 0.5f, world.y / h + 0.5f};
    }
    return {(viewportPoint.x - 0.5f) * kReferenceWidth, (viewportPoint.y - 0.5f) * kReferenceHeight};
}

Affine Canvas::worldToCanvasMatrix(const Engine& engine) {
    const Camera* camera = Camera::main(engine);
    const Vec3 centre = camera ? camera->transform().position() : Vec3{};
    const float viewHeight = camera ? camera->viewHeight() : kRestOrthographicSize * 2;
    // The camera's view spans the reference area exactly: one world unit is this many points.
    const float k = kReferenceHeight / viewHeight;
    // At view height 12, k is 1080 / 12 = 90, so a point one unit right of the camera lands at
    // canvas x 90. The offset is in points, hence the camera position times k. Only the camera's
    // position and view height count here.
    return Affine::compose({-centre.x * k, -centre.y * k, 0}, {0, 0, 0}, {k, k, 1});
}

}  // namespace engine
