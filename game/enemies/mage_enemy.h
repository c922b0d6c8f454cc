#pragma once
// The mage: stands four seconds, walks to one of its points, casts three fireballs at the
// hero, and teleports away from any hit it survives.

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/sequence.h"
#include "game/enemies/enemy_life.h"

namespace ladderfall {

class mage_Enemy : public EnemyLife {
public:
    mage_Enemy() : EnemyLife({.heath = 2}) {}

    engine::Ref<engine::SceneObject> all_pos;           ///< the scene object "法师移动位置"
    std::vector<engine::Ref<engine::SceneObject>> trs;  ///< its points: the children of all_pos
    engine::Ref<engine::SceneObject> Creat_pos;         ///< where fireballs appear
    bool iszhuanyi = false;                             ///< teleporting: hits are ignored
    bool Now_move = false;                              ///< walking to a point
    float time = 0;                                     ///< seconds of game time since the last cast
    int Move_type = 0;                                  ///< index of the chosen point
    bool is_true = false;                               ///< a point is chosen
    std::string Fire;                                   ///< fireball template
    std::string maoliang;                               ///< cat-food pickup

    void update() override;

    void Injurd(int num, bool isCard) override;
    void Destory_Enemy() override;

    // ---- animation events
    void Creat_Fire();
    void Defet();

private:
    void registerEvents() override;
    engine::Sequence teleport();
    void firstFrame() override;
    void newLife() override;
    void flashEnded() override;
};

}  // namespace ladderfall
