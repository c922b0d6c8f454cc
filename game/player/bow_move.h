#pragma once
// A projectile in flight: moves along its own right direction on its clock, homes in on the
// bow's locked enemy when the archer shot it, and reacts to what it hits by layer.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"
#include "game/player/bullet_type.h"

namespace engine {
class Clock;
class Collider;
}  // namespace engine

namespace ladderfall {

class Bow_Move : public engine::Component {
public:
    /// Layers the projectile reacts to.
    static constexpr int kObstacleLayer = 8;
    static constexpr int kEnemyLayer = 9;

    engine::Ref<engine::Clock> timeline;          ///< the projectile's clock, taken on its first frame
    float moveSpeed = 0;                          ///< editor: world units per second
    Bullet_Type bullet_Type = Bullet_Type::Bow;   ///< editor
    bool Can_Move = true;                         ///< the projectile flies

    /// Starts the projectile's life: 2 s with the multi-shot card, otherwise 6 s.
    void Init_This();
    /// Back to the pool, ready to fly again.
    void Desssssss();

    void onStart() override;
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;

private:
    engine::Sequence life(float seconds);
    engine::SequenceHandle life_;
};

}  // namespace ladderfall
