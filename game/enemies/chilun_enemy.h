#pragma once
// The gear: rolls at the hero without waiting for its spawn, grinds him at close range, and
// is circled by a saw of its own.

#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "game/enemies/enemy_life.h"

namespace ladderfall {

class ChilunEnemy : public EnemyLife {
public:
    ChilunEnemy() : EnemyLife({.heath = 1}) {}

    engine::Ref<engine::SceneObject> Chilunwuq;  ///< its saw

    void update() override;

    void Injurd(int num, bool isCard) override;
    void Destory_Enemy() override;

    // ---- animation events
    /// A grinding strike: the hero loses 1.
    void Att();
    void Defat();

private:
    void registerEvents() override;
    void firstFrame() override;
};

}  // namespace ladderfall
