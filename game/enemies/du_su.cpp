#include "game/enemies/du_su.h"

#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "game/player/player.h"

namespace ladderfall {

void 毒素::onCreate() { timeLine = get<engine::Clock>(); }

void 毒素::onStart() {
    pointA = &object();
    const engine::Vec3 a = transform().position();
    // Aimed at where the hero stands at the throw; he may walk away, the glob does not follow.
    pointB = Player::Instace ? Player::Instace->transform().position() : a;
    const float t = time;
    speed = {(pointB.x - a.x) / t, (pointB.y - a.y) / t - 0.5f * g * t, (pointB.z - a.z) / t};
    Gravity = {0, 0, 0};
}

void 毒素::fixedUpdate() {
    if (landed_) return;
    const float d = engine().time().fixedDeltaTime * engine::Clock::scaleOf(object()) * kPace;
    if (d <= 0) return;  // frozen in the air
    dTime += d;
    Gravity.y = g * dTime;
    engine::Transform& self = transform();
    self.setLocalPosition(self.localPosition() + speed * d + Gravity * d);

    const engine::Vec3 here = self.position();
    const bool close = (here.xy() - pointB.xy()).length() < kLanding;
    // Stepped gravity overshoots the arc by a few tenths near its end and can skip the
    // landing window, so once the flight time is up the glob lands on the target.
    if (!close && dTime < time) return;
    landed_ = true;
    const engine::Vec3 at = close ? here : pointB;
    if (!boom.empty() && engine().hasTemplate(boom)) engine().instantiate(boom, at);
    engine().destroy(object());
}

}  // namespace ladderfall
