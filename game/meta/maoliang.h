#pragma once
// Cat food lying on a floor: it bobs where it fell, and the hero walking into it puts it
// in the store at once, so a run that ends badly keeps what it picked up.

#include "engine/core/component.h"
#include "engine/core/sequence.h"

namespace engine {
class Collider;
}

namespace ladderfall {

class Maoliang : public engine::Component {
public:
    engine::Vec3 trans1{};  ///< where it fell
    engine::Vec3 trans2{};  ///< where it is this frame
    float zhenFu = 10;      ///< bob height
    float HZ = 1;           ///< bobs per two seconds
    bool suo = false;       ///< picked up already

    void onCreate() override;
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;

private:
    engine::Sequence vanish();
};

}  // namespace ladderfall
