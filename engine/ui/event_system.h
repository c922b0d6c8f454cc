#pragma once
// Turns this frame's pointer events into interface events on the widget under each pointer.
//
// For each pointer event, in order: the topmost raycast target under the pointer is found
// (canvases by sorting order, then later siblings and children over earlier ones); enter
// and exit go to the parent chains the pointer entered and left; a press goes to the
// nearest object up from the target with a down handler, and remembers the nearest click
// and drag handlers. Once the pointer moves more than dragThreshold reference pixels from
// its press, the drag handler gets begin drag and then a drag for every move, wherever the
// pointer goes, and end drag on the lift. A lift sends up to the pressed object and a click
// when the click handler under the lift is the one pressed and no drag began. The mouse and
// every touch are tracked apart, so two fingers drag two widgets at once.

#include <map>
#include <vector>

#include "engine/core/math_types.h"
#include "engine/core/ref.h"
#include "engine/ui/pointer_events.h"

namespace engine {

class Engine;
class Graphic;
class SceneObject;

class EventSystem {
public:
    explicit EventSystem(Engine& engine);
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    /// Frame step 1, after input is read.
    void process();

    /// How far, in reference pixels, a press must travel before it becomes a drag.
    float dragThreshold = 10;

    /// The topmost raycast target under a screen point, or null (the bars hit nothing).
    Graphic* raycast(Vec2 screenPosition) const;
    /// Whether a pointer that is down, or the mouse, is over a raycast target.
    bool isPointerOverGraphic(int pointerId) const;
    /// Whether the pointer's press has become a drag.
    bool isDragging(int pointerId) const;

    /// The object keyboard text goes to (a focused text field), or null.
    SceneObject* selected() const { return selected_.get(); }
    /// Moves the selection: the old object is told it is deselected, the new one selected.
    void setSelected(SceneObject* object);

private:
    struct PointerState {
        int id = -1;
        bool down = false;
        Vec2 position;
        Vec2 pressPosition;
        Ref<SceneObject> pressTarget;  // receives up
        Ref<SceneObject> clickTarget;
        Ref<SceneObject> dragTarget;
        bool dragging = false;
        bool eligibleForClick = false;
        std::vector<Ref<SceneObject>> hovered;  // the hovered object and its parents, innermost first
    };

    void press(PointerState& p, Vec2 position);
    void move(PointerState& p, Vec2 position);
    void release(PointerState& p, Vec2 position);
    void updateHover(PointerState& p, SceneObject* hit, const PointerEventData& data);
    PointerEventData eventData(const PointerState& p, Vec2 delta, SceneObject* hit) const;
    SceneObject* hitObject(Vec2 screenPosition) const;

    Engine& engine_;
    std::map<int, PointerState> pointers_;
    Ref<SceneObject> selected_;
};

}  // namespace engine
