#pragma once
// Pointer events as widgets receive them. A component takes an event by mixing in the
// matching handler interface; the event system sends each event to the nearest object up
// the hierarchy from the widget under the pointer that has an active, enabled component
// implementing it, and to every such component on that object.
//
//   class DragUI : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler {
//       void onBeginDrag(const PointerEventData& e) override;
//       ...
//   };

#include "engine/core/math_types.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"

namespace engine {

struct PointerEventData {
    int pointerId = -1;        ///< -1 the mouse, touches from 0
    Vec2 position;             ///< screen pixels from the bottom-left
    Vec2 pressPosition;        ///< screen pixels where this press began
    Vec2 delta;                ///< screen pixels moved since this pointer's previous event
    Vec2 canvasPoint;          ///< position in canvas points (origin at the canvas centre)
    Ref<SceneObject> pressed;  ///< the object that took this press, empty when none did
    Ref<SceneObject> current;  ///< the topmost raycast target under the pointer, empty over nothing
    bool dragging = false;     ///< a drag has begun for this press

    /// Reference pixels from the bottom-left corner, the "screen position" game rules use.
    Vec2 referencePosition() const { return Canvas::canvasToReference(canvasPoint); }
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void onPointerDown(const PointerEventData& event) = 0;
};

/// Sent to the object that took the press, wherever the pointer is lifted.
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void onPointerUp(const PointerEventData& event) = 0;
};

/// A press and a lift on the same click handler, with no drag in between.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void onPointerClick(const PointerEventData& event) = 0;
};

/// Enter and exit go to every object of the hovered widget's parent chain, so a button
/// stays highlighted while the pointer crosses from its image to its label.
class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void onPointerEnter(const PointerEventData& event) = 0;
};

class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void onPointerExit(const PointerEventData& event) = 0;
};

class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void onBeginDrag(const PointerEventData& event) = 0;
};

/// The drag handler keeps receiving drags for its press even after the pointer leaves it.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void onDrag(const PointerEventData& event) = 0;
    /// A stick must follow the finger from its first pixel, so it can skip the threshold.
    virtual bool useDragThreshold() const { return true; }
};

class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void onEndDrag(const PointerEventData& event) = 0;
};

/// Selection is what keyboard text goes to; a press anywhere else ends it.
class SelectHandler {
public:
    virtual ~SelectHandler() = default;
    virtual void onSelect() = 0;
    virtual void onDeselect() = 0;
};

}  // namespace engine
