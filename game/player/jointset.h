#pragma once
// Gives a hinged object a one-second motor kick (swinging doors, chains).

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"

namespace engine {
class HingeJoint;
}

namespace ladderfall {

class jointset : public engine::Component {
public:
    engine::Ref<engine::HingeJoint> hingeJoint2D;  ///< taken on the first frame
    float speed = 0;                               ///< editor: motor speed, degrees per second
    float torque = 0;                              ///< editor: the motor's maximum torque

    /// Kicks the motor towards dir (1 or -1) for one second.
    void isDoSet(int dir);

    void onStart() override;

private:
    engine::Sequence motorOff();
    engine::SequenceHandle kick_;
};

}  // namespace ladderfall
