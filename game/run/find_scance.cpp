/*
 * Fades a group of sprites as their marker enters or leaves the room, and spawns an effect there
 * on request.
 */
#include "game/run/find_scance.h"

#include "engine/core/engine.h"
#include "engine/tween/tween_kinds.h"

namespace ladderfall {

bool Find_Scance::insideRoom(engine::Vec3 p) {
    return p.x > -5.18f && p.x < 5.19f && p.y > -2.84f && p.y <= 2.13f;
}

void Find_Scance::update() {
    NowCanSee = insideRoom(transform().position());
    // shown_ starts at -1, which matches neither value, so the first frame always starts a fade.
    const int want = NowCanSee ? 1 : 0;
    // A fade starts when the marker crosses the room's edge, not anew each frame.
    if (want == shown_) return;
    shown_ = want;
    for (const auto& sprite : games) {
        if (!sprite) continue;
        // Stops a fade still running, which would otherwise compete with the new one.
        engine::killTweens(sprite->object(), engine::TweenKind::Fade);
        engine::tweenFade(*sprite, NowCanSee ? 1.0f : 0.0f, NowCanSee ? 0.5f : 0.1f);
    }
}

void Find_Scance::Boom_Do_This() {
    if (!Boome.empty()) engine().instantiate(Boome, transform().position(), transform().localEulerAngles());
    engine().destroy(object(), 1);
}

}  // namespace ladderfall
