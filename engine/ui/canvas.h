#pragma once
// The interface layer: a 1920 × 1080 reference area with its origin at the centre,
// letterboxed to 16:9 in the screen. Every canvas shares that mapping, so the
// conversions are static; a canvas adds a sorting order for the widgets below it.
//
// Three kinds of points:
//   screen pixels     the window's drawable pixels from the bottom-left (what input gives)
//   canvas points     reference units from the canvas centre, x ∈ [−960, 960], y ∈ [−540, 540]
//   reference pixels  canvas point + (960, 540): the "screen position" game rules name
// and world points through the main camera, whose 16:9 view covers the whole canvas.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math_types.h"
#include "engine/core/transform.h"

namespace engine {

class Graphic;

class Canvas : public Component {
public:
    static constexpr float kReferenceWidth = 1920;
    static constexpr float kReferenceHeight = 1080;

    /// Higher draws later and takes pointers first; ties keep creation order. It orders
    /// world-space canvases among themselves and screen canvases among themselves.
    int sortingOrder = 0;
    /// A world-space canvas lays its widgets out in the world rather than on the screen: its
    /// own transform places and scales it like any object's, and the main camera carries it
    /// to the screen, so bars, labels and numbers follow what they belong to. Drawn with the
    /// interface, over the sprites but under every screen canvas, so open panels cover it.
    bool worldSpace = false;

    /// The active, enabled canvases from the bottom one to the top one: world-space ones first.
    static std::vector<Canvas*> sorted(Engine& engine);
    /// This canvas's active, enabled graphics in the order they are drawn (parents before
    /// children, earlier siblings first). A canvas below this one draws its own subtree.
    void collectGraphics(std::vector<Graphic*>& out) const;
    /// Every graphic of every canvas in draw order: the last one is on top.
    static std::vector<Graphic*> graphicsInDrawOrder(Engine& engine);

    // ---- Conversions ----
    /// Screen pixels per canvas point: min(w / 1920, h / 1080).
    static float scaleFactor(const Engine& engine);
    /// The 16:9 area in screen pixels; the bars around it show nothing.
    static Rect viewport(const Engine& engine);
    static Vec2 screenToCanvas(const Engine& engine, Vec2 screen);
    static Vec2 canvasToScreen(const Engine& engine, Vec2 canvas);
    static Vec2 canvasToReference(Vec2 canvas) { return canvas + Vec2{kReferenceWidth / 2, kReferenceHeight / 2}; }
    static Vec2 referenceToCanvas(Vec2 reference) {
        return reference - Vec2{kReferenceWidth / 2, kReferenceHeight / 2};
    }
    static Vec2 screenToReference(const Engine& engine, Vec2 screen) {
        return canvasToReference(screenToCanvas(engine, screen));
    }
    /// Whether a canvas point lies on the reference area (not in the bars).
    static bool onCanvas(Vec2 canvas);
    /// Through the main camera; without one, a camera at the origin with its resting size 6.
    static Vec3 canvasToWorld(Engine& engine, Vec2 canvas);
    static Vec2 worldToCanvas(Engine& engine, Vec3 world);
    /// The same as a matrix, for the orthographic main camera (or the resting one without it).
    static Affine worldToCanvasMatrix(const Engine& engine);
    static Vec3 screenToWorld(Engine& engine, Vec2 screen) {
        return canvasToWorld(engine, screenToCanvas(engine, screen));
    }
    static Vec2 worldToScreen(Engine& engine, Vec3 world) {
        return canvasToScreen(engine, worldToCanvas(engine, world));
    }
};

}  // namespace engine
