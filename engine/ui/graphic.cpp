#include "engine/ui/graphic.h"

#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {

RectTransform& Graphic::rectTransform() { return RectTransform::of(object()); }

Canvas* Graphic::canvas() const { return object().getInParent<Canvas>(); }

bool Graphic::raycast(Vec2 canvasPoint) const {
    if (!raycastTarget || !isActiveAndEnabled()) return false;
    const auto* rect = object().get<RectTransform>();
    return rect && rect->contains(canvasPoint);
}

// Every graphic has a rectangle; adding one here saves each builder the step.
void Graphic::onCreate() { RectTransform::of(object()); }

}  // namespace engine
