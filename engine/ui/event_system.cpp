#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace engine {

namespace {
// An object marked for destruction takes no more interface events, even this frame.
bool live(const SceneObject* o) { return o && o->alive() && !o->destroyPending() && o->activeInHierarchy(); }

template <class... Handlers>
bool handles(const SceneObject& o) {
    for (const auto& c : o.components())
        if (c->isActiveAndEnabled() && ((dynamic_cast<Handlers*>(c.get()) != nullptr) || ...)) return true;
    return false;
}

/// The nearest object from `from` up the hierarchy with a live handler of any of the kinds.
template <class... Handlers>
SceneObject* nearest(SceneObject* from) {
    for (SceneObject* o = from; o; o = o->parent())
        if (live(o) && handles<Handlers...>(*o)) return o;
    return nullptr;
}

/// Calls every live handler of the kind on the target. Handlers may hide or destroy
/// objects, so each one is checked again just before its call.
template <class Handler, class Call>
void send(Engine& engine, const Ref<SceneObject>& target, const char* hook, Call&& call) {
    SceneObject* o = target.get();
    if (!live(o)) return;
    std::vector<Ref<Component>> receivers;
    for (const auto& c : o->components())
        if (dynamic_cast<Handler*>(c.get())) receivers.emplace_back(c.get());
    for (const auto& ref : receivers) {
        Component* c = ref.get();
        if (!c || !c->isActiveAndEnabled() || !live(&c->object())) continue;
        auto* handler = dynamic_cast<Handler*>(c);
        engine.contain(*c, hook, [&] { call(*handler); });
    }
}

bool usesThreshold(const SceneObject& o) {
    for (const auto& c : o.components())
        if (const auto* h = dynamic_cast<const DragHandler*>(c.get());
            h && c->isActiveAndEnabled() && !h->useDragThreshold())
            return false;
    return true;
}
}  // namespace

EventSystem::EventSystem(Engine& engine) : engine_(engine) {}
EventSystem::~EventSystem() = default;

void EventSystem::process() {
    // A copy: a handler that feeds input must not pull the list from under this loop.
    const std::vector<PointerEvent> events = engine_.input().pointerEvents();
    for (const PointerEvent& e : events) {
        auto [it, first] = pointers_.try_emplace(e.id);
        PointerState& p = it->second;
        if (first) {
            p.id = e.id;
            p.position = e.position;
        }
        switch (e.type) {
            case PointerEvent::Type::Down:
                press(p, e.position);
                break;
            case PointerEvent::Type::Move:
                move(p, e.position);
                break;
            case PointerEvent::Type::Up:
                release(p, e.position);
                break;
        }
    }
    // The mouse keeps hovering between clicks; a lifted finger is gone.
    std::erase_if(pointers_, [](const auto& entry) { return entry.first != kMousePointer && !entry.second.down; });
}

void EventSystem::press(PointerState& p, Vec2 position) {
    if (p.down) release(p, p.position);  // a lift that never reached us
    p.position = position;
    p.down = true;
    p.pressPosition = position;
    p.dragging = false;
    p.eligibleForClick = true;
    SceneObject* hit = hitObject(position);
    PointerEventData data = eventData(p, {}, hit);
    updateHover(p, hit, data);

    // A press anywhere but on the selection ends it: a text field stops taking keys.
    if (nearest<SelectHandler>(hit) != selected_.get()) setSelected(nullptr);

    SceneObject* down = nearest<PointerDownHandler>(hit);
    p.clickTarget = nearest<PointerClickHandler>(hit);
    p.dragTarget = nearest<BeginDragHandler, DragHandler, EndDragHandler>(hit);
    // With no down handler the click handler owns the press, so it still hears the lift.
    p.pressTarget = down ? down : p.clickTarget.get();
    data.pressed = p.pressTarget;
    if (down)
        send<PointerDownHandler>(engine_, p.pressTarget, "onPointerDown", [&](auto& h) { h.onPointerDown(data); });
}

void EventSystem::move(PointerState& p, Vec2 position) {
    const Vec2 delta = position - p.position;
    p.position = position;
    if (p.id != kMousePointer && !p.down) return;  // a finger off the glass hovers nothing
    SceneObject* hit = hitObject(position);
    PointerEventData data = eventData(p, delta, hit);
    updateHover(p, hit, data);
    if (!p.down) return;

    if (!p.dragging && live(p.dragTarget.get())) {
        const float travelled =
            distance(Canvas::screenToCanvas(engine_, position), Canvas::screenToCanvas(engine_, p.pressPosition));
        if (travelled > (usesThreshold(*p.dragTarget) ? dragThreshold : 0.0f)) {
            p.dragging = true;
            p.eligibleForClick = false;  // a drag is not a tap
            if (p.pressTarget && p.pressTarget != p.dragTarget) {
                // Something else takes the pointer: the pressed widget lets go now.
                const Ref<SceneObject> released = p.pressTarget;
                p.pressTarget.reset();
                PointerEventData up = data;
                up.pressed = released;
                send<PointerUpHandler>(engine_, released, "onPointerUp", [&](auto& h) { h.onPointerUp(up); });
            }
            data.pressed = p.pressTarget;
            data.dragging = true;
            send<BeginDragHandler>(engine_, p.dragTarget, "onBeginDrag", [&](auto& h) { h.onBeginDrag(data); });
        }
    }
    if (p.dragging) {
        data.pressed = p.pressTarget;
        data.dragging = true;
        send<DragHandler>(engine_, p.dragTarget, "onDrag", [&](auto& h) { h.onDrag(data); });
    }
}

void EventSystem::release(PointerState& p, Vec2 position) {
    if (!(position == p.position)) move(p, position);  // the lift's own movement comes first
    if (!p.down) return;
    SceneObject* hit = hitObject(position);
    PointerEventData data = eventData(p, {}, hit);
    const Ref<SceneObject> pressTarget = p.pressTarget;
    const Ref<SceneObject> clickTarget = p.clickTarget;
    const Ref<SceneObject> dragTarget = p.dragTarget;
    const bool click = p.eligibleForClick && clickTarget && nearest<PointerClickHandler>(hit) == clickTarget.get();
    const bool endDrag = p.dragging;
    // The pointer is free before any handler runs, so a handler sees it lifted.
    p.down = false;
    p.dragging = false;
    p.eligibleForClick = false;
    p.pressTarget.reset();
    p.clickTarget.reset();
    p.dragTarget.reset();

    send<PointerUpHandler>(engine_, pressTarget, "onPointerUp", [&](auto& h) { h.onPointerUp(data); });
    if (click)
        send<PointerClickHandler>(engine_, clickTarget, "onPointerClick", [&](auto& h) { h.onPointerClick(data); });
    if (endDrag) {
        data.dragging = true;
        send<EndDragHandler>(engine_, dragTarget, "onEndDrag", [&](auto& h) { h.onEndDrag(data); });
    }
    if (p.id != kMousePointer) updateHover(p, nullptr, data);
}

void EventSystem::updateHover(PointerState& p, SceneObject* hit, const PointerEventData& data) {
    std::vector<Ref<SceneObject>> now;
    for (SceneObject* o = hit; o; o = o->parent()) now.emplace_back(o);
    const std::vector<Ref<SceneObject>> before = std::exchange(p.hovered, now);
    const auto contains = [](const std::vector<Ref<SceneObject>>& list, const Ref<SceneObject>& o) {
        return std::find(list.begin(), list.end(), o) != list.end();
    };
    // Innermost first both ways: the widget hears it before its parents.
    for (const auto& o : before)
        if (o && !contains(now, o))
            send<PointerExitHandler>(engine_, o, "onPointerExit", [&](auto& h) { h.onPointerExit(data); });
    for (const auto& o : now)
        if (!contains(before, o))
            send<PointerEnterHandler>(engine_, o, "onPointerEnter", [&](auto& h) { h.onPointerEnter(data); });
}

PointerEventData EventSystem::eventData(const PointerState& p, Vec2 delta, SceneObject* hit) const {
    PointerEventData data;
    data.pointerId = p.id;
    data.position = p.position;
    data.pressPosition = p.pressPosition;
    data.delta = delta;
    data.canvasPoint = Canvas::screenToCanvas(engine_, p.position);
    data.pressed = p.pressTarget;
    data.current = hit;
    data.dragging = p.dragging;
    return data;
}

Graphic* EventSystem::raycast(Vec2 screenPosition) const {
    const Vec2 point = Canvas::screenToCanvas(engine_, screenPosition);
    if (!Canvas::onCanvas(point)) return nullptr;
    const std::vector<Graphic*> graphics = Canvas::graphicsInDrawOrder(engine_);
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it)
        if ((*it)->raycast(point)) return *it;
    return nullptr;
}

SceneObject* EventSystem::hitObject(Vec2 screenPosition) const {
    Graphic* g = raycast(screenPosition);
    return g ? &g->object() : nullptr;
}

bool EventSystem::isPointerOverGraphic(int pointerId) const {
    const auto it = pointers_.find(pointerId);
    if (it == pointers_.end()) return false;
    const PointerState& p = it->second;
    if (p.id != kMousePointer && !p.down) return false;
    return raycast(p.position) != nullptr;
}

bool EventSystem::isDragging(int pointerId) const {
    const auto it = pointers_.find(pointerId);
    return it != pointers_.end() && it->second.dragging;
}

void EventSystem::setSelected(SceneObject* object) {
    if (selected_.get() == object) return;
    const Ref<SceneObject> previous = selected_;
    selected_ = object;
    send<SelectHandler>(engine_, previous, "onDeselect", [](auto& h) { h.onDeselect(); });
    if (object) send<SelectHandler>(engine_, selected_, "onSelect", [](auto& h) { h.onSelect(); });
}

}  // namespace engine
