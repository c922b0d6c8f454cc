#include "game/player/sword_swing.h"

#include <algorithm>
#include <string>

#include "engine/animation/animator.h"
#include "engine/core/scene_object.h"

namespace ladderfall {

namespace {

// Raised behind the shoulder, then the blow comes down in front: a quick wind-up, the cut,
// and a slower return to the guard.
constexpr float kRaised = 70;
constexpr float kDown = -110;
constexpr float kWindUpShare = 0.2f;  // the blade's volume is live from here on
constexpr float kCutShare = 0.5f;

bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

bool swinging(const std::string& state) { return endsWith(state, "/attack") || endsWith(state, "/shield_attack"); }

}  // namespace

float SwordSwing::angleAt(float share) {
    const float t = std::clamp(share, 0.0f, 1.0f);
    if (t < kWindUpShare) return kRaised * (t / kWindUpShare);
    if (t < kCutShare) return kRaised + (kDown - kRaised) * ((t - kWindUpShare) / (kCutShare - kWindUpShare));
    return kDown * (1 - (t - kCutShare) / (1 - kCutShare));
}

void SwordSwing::onCreate() {
    // The blade's volume goes live at the blow: the arc shows with it.
    onAnimationEvent("Hitbox_On", [this] { showSlash(); });
}

void SwordSwing::lateUpdate() {
    if (!weapon) return;
    float angle = 0;
    if (body && swinging(body->currentStateName())) angle = angleAt(body->normalizedTime());
    engine::Transform& grip = weapon->transform();
    engine::Vec3 euler = grip.localEulerAngles();
    if (euler.z != angle) {
        euler.z = angle;
        grip.setLocalEulerAngles(euler);
    }
}

void SwordSwing::showSlash() {
    if (!slash) return;
    // Shown again from its first frame, even if the last arc is still fading.
    slash->setActive(false);
    slash->setActive(true);
}

}  // namespace ladderfall
