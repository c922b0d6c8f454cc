#pragma once
// A small interface scene for the tests: an engine with a 1920 × 1080 screen (so screen
// pixels equal reference pixels), one canvas, and helpers to place widgets and to drive
// pointers a frame at a time.

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"

namespace engine::test {

inline constexpr float kFrame = 1.0f / 60;

/// Writes down every pointer event it receives, with where it happened.
class Recorder : public Component,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public PointerClickHandler,
                 public PointerEnterHandler,
                 public PointerExitHandler,
                 public BeginDragHandler,
                 public DragHandler,
                 public EndDragHandler {
public:
    struct Entry {
        std::string name;
        PointerEventData data;
    };
    std::vector<Entry> entries;

    void onPointerDown(const PointerEventData& e) override { entries.push_back({"down", e}); }
    void onPointerUp(const PointerEventData& e) override { entries.push_back({"up", e}); }
    void onPointerClick(const PointerEventData& e) override { entries.push_back({"click", e}); }
    void onPointerEnter(const PointerEventData& e) override { entries.push_back({"enter", e}); }
    void onPointerExit(const PointerEventData& e) override { entries.push_back({"exit", e}); }
    void onBeginDrag(const PointerEventData& e) override { entries.push_back({"beginDrag", e}); }
    void onDrag(const PointerEventData& e) override { entries.push_back({"drag", e}); }
    void onEndDrag(const PointerEventData& e) override { entries.push_back({"endDrag", e}); }

    /// The event names in order, hover events left out unless asked for.
    std::vector<std::string> names(bool withHover = false) const {
        std::vector<std::string> out;
        for (const auto& e : entries)
            if (withHover || (e.name != "enter" && e.name != "exit")) out.push_back(e.name);
        return out;
    }
    int count(const std::string& name) const {
        int n = 0;
        for (const auto& e : entries) n += e.name == name;
        return n;
    }
};

struct UiScene {
    Engine engine;
    SceneObject& canvasObject = engine.create("Canvas");
    Canvas& canvas = canvasObject.add<Canvas>();

    /// An image widget centred on a canvas point (reference pixels = that point + (960, 540)).
    SceneObject& widget(const std::string& name, Vec2 centre, Vec2 size, SceneObject* parent = nullptr) {
        SceneObject& o = engine.create(name, parent ? parent : &canvasObject);
        o.add<Image>();
        RectTransform::of(o).size = size;
        o.transform().setLocalPosition(centre);
        return o;
    }

    void down(Vec2 screen, int id = kMousePointer) { engine.input().pointerDown(id, screen); }
    void moveTo(Vec2 screen, int id = kMousePointer) { engine.input().pointerMove(id, screen); }
    void up(Vec2 screen, int id = kMousePointer) { engine.input().pointerUp(id, screen); }
    void frame() { engine.step(kFrame); }
    /// A press and lift at one point, each in its own frame.
    void tap(Vec2 screen, int id = kMousePointer) {
        down(screen, id);
        frame();
        up(screen, id);
        frame();
    }
};

}  // namespace engine::test
