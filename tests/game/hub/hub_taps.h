#pragma once
// A finger on the hub's panels: taps a widget at its middle, and only when a player could
// touch it there (shown, and not under another panel).

#include <gtest/gtest.h>

#include <string>

#include "engine/headless/harness.h"
#include "engine/ui/canvas.h"
#include "engine/ui/key_shortcut.h"
#include "engine/ui/rect_transform.h"

namespace ladderfall::hub_test {

inline bool tapWidget(engine::Harness& h, engine::SceneObject* widget, const std::string& what) {
    if (!widget || !engine::touchable(*widget)) {
        ADD_FAILURE() << what << " cannot be touched";
        return false;
    }
    engine::Vec2 sum{};
    for (const engine::Vec2 corner : engine::RectTransform::of(*widget).canvasCorners()) sum = sum + corner;
    h.tap(engine::Canvas::canvasToScreen(h.engine(), sum * 0.25f));
    h.frames(1);
    return true;
}

}  // namespace ladderfall::hub_test
