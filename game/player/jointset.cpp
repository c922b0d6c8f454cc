#include "game/player/jointset.h"

#include "engine/physics/hinge_joint.h"

namespace ladderfall {
namespace {
constexpr float kKickSeconds = 1;
}

void jointset::onStart() { hingeJoint2D = get<engine::HingeJoint>(); }

void jointset::isDoSet(int dir) {
    if (!hingeJoint2D) return;
    hingeJoint2D->setMotor(static_cast<float>(dir) * -speed, torque);
    // A second kick within the second gets its own full second.
    stop(kick_);
    kick_ = start(motorOff());
}

engine::Sequence jointset::motorOff() {
    co_await engine::wait(kKickSeconds);
    if (hingeJoint2D) hingeJoint2D->useMotor = false;
}

}  // namespace ladderfall
