#pragma once
// The bull: walks at the hero and, once close, winds up and charges where he stood.

#include "engine/core/ref.h"
#include "engine/core/sequence.h"
#include "engine/physics/collider.h"
#include "game/enemies/enemy_life.h"

namespace ladderfall {

class Cow : public EnemyLife {
public:
    Cow() : EnemyLife({.heath = 2}) {}

    engine::Ref<engine::Collider> boxcoll;  ///< solid while walking, a trigger while charging

    void update() override;

    void Injurd(int num, bool isCard) override;
    void Destory_Enemy() override;

    void onTriggerEnter(engine::Collider& other) override;

private:
    /// Where it is in its charge: only a chasing bull is freed by a push's or a flinch's end.
    enum class Phase { Chasing, WindingUp, Charging, Recovering };

    void CanMove_emeny() override;
    void pushEnded() override;
    engine::Sequence charge();
    engine::Sequence recover();
    void firstFrame() override;
    void newLife() override;

    Phase phase_ = Phase::Chasing;
};

}  // namespace ladderfall
