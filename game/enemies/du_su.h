#pragma once
// The poison glob the spitter throws: an arc onto where the hero stood at the throw, on its
// own clock, bursting into a gas cloud there.

#include <string>

#include "engine/core/component.h"
#include "engine/core/math_types.h"
#include "engine/core/ref.h"

namespace engine {
class Clock;
}  // namespace engine

namespace ladderfall {

class 毒素 : public engine::Component {
public:
    static constexpr float kPace = 1.7f;   ///< glob time per second of its clock
    static constexpr float kLanding = 0.2f;

    engine::Ref<engine::Clock> timeLine;   ///< its own clock
    std::string boom;                      ///< editor: the gas cloud's template
    float time = 3;                        ///< flight time in glob time
    engine::Ref<engine::SceneObject> pointA;  ///< its own object
    engine::Vec3 pointB{};                 ///< the target
    float g = -10;
    engine::Vec3 speed{};                  ///< launch velocity
    engine::Vec3 Gravity{};                ///< gravity velocity so far
    float dTime = 0;                       ///< glob time so far

    void onCreate() override;
    void onStart() override;
    void fixedUpdate() override;

private:
    bool landed_ = false;
};

}  // namespace ladderfall
