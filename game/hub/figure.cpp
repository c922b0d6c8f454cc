/*
 * Walks a character between random waypoints and fades its hint and label as the hero comes and
 * goes. update() drives the walk through flags: the first arrival starts pause(), which picks the
 * second waypoint when it ends, and the second arrival settles the figure for good. The trigger
 * handlers work apart from the walk.
 */
#include "game/hub/figure.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/services/random.h"
#include "engine/tween/tween_kinds.h"
#include "engine/ui/ui_tweens.h"

namespace ladderfall {

namespace {
constexpr float kStartAfter = 4;  // seconds of standing before the first walk
constexpr float kArrived = 1;     // this close counts as there
}  // namespace

void Figure::onStart() {
    points_.clear();
    if (!Points) return;
    // Positions are copied once, so waypoints moved later have no effect. With no children the
    // figure never walks.
    for (engine::SceneObject* p : Points->children()) points_.push_back(p->transform().position().xy());
}

void Figure::pickWaypoint() {
    if (points_.empty()) return;
    target_ = points_[static_cast<std::size_t>(engine().random().range(0, static_cast<int>(points_.size())))];
    hasTarget_ = true;
}

engine::Sequence Figure::pause() {
    waiting_ = true;
    // Draws 0 to 9 whole seconds; waiting_ keeps update() from walking or starting a second pause
    // meanwhile.
    co_await engine::wait(static_cast<float>(engine().random().range(0, 10)));
    waiting_ = false;
    // The draw may repeat the waypoint it stands on; the next update() then settles it at once.
    pickWaypoint();
}

void Figure::update() {
    if (Takeing || !Can_Move || settled_) return;
    timer_ += engine().time().deltaTime;
    const engine::Vec3 at = transform().position();
    if (hasTarget_)
        if (auto* sprite = object().get<engine::SpriteRenderer>()) sprite->flipX = target_.x < at.x;
    if (timer_ <= kStartAfter || waiting_) return;
    if (!hasTarget_) pickWaypoint();
    if (!hasTarget_) return;
    const engine::Vec2 to{target_.x - at.x, target_.y - at.y};
    const float distance = std::sqrt(to.x * to.x + to.y * to.y);
    if (distance < kArrived) {
        if (waited_) {
            settled_ = true;  // the one wait is spent: it stays here
            return;
        }
        waited_ = true;
        start(pause());
        return;
    }
    // Capped at the distance left so a long frame can't overshoot. Distance is at least 1 here, so
    // the divisions below are sound.
    const float step = std::min(distance, speed * engine().time().deltaTime);
    transform().setPosition({at.x + to.x / distance * step, at.y + to.y / distance * step, at.z});
}

void Figure::onTriggerEnter(engine::Collider& other) {
    if (other.object().tag() != "Player") return;
    if (hint) engine::tweenFade(*hint, 0.8f, 0.4f);
    if (label) engine::tweenFade(*label, 0.9f, 0.2f);
}

void Figure::onTriggerExit(engine::Collider& other) {
    if (other.object().tag() != "Player") return;
    if (hint) engine::tweenFade(*hint, 0, 0.2f);
    if (label) engine::tweenFade(*label, 0, 0.2f);
}

}  // namespace ladderfall
