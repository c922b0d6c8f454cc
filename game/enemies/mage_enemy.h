#pragma once
// The mage: stands four seconds, walks to one of its points, casts three fireballs at the
// hero, and teleports away from any hit it survives.

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/sequence.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "game/enemies/enemy.h"


namespace ladderfall {

class mage_Enemy : public Enemy {
public:
    bool doThis = false;                          ///< the spawn animation has finished
    engine::Ref<engine::SceneObject> Playerobj;   ///< what it chases, refreshed every frame
    engine::Ref<engine::Clock> timeline;          ///< its clock; walking uses its frame time
    engine::Ref<engine::Animator> animator;
    bool CanMove = true;           ///< false while attacking or knocked back
    engine::MaterialRef material;  ///< its sprite's own material, for the hit flash
    int At = 1;                    ///< attack value placed in the scene, copied to Attack when created
    int Heath = 2;             ///< at 0 or less it dies
    bool CanInjurd = true;         ///< while false every hit is ignored
    float speed = 1.5f;            ///< world units per second of its clock
    bool CandoAtt = true;          ///< the attack is off cooldown
    std::string Over;              ///< death effect template, taken from the pool
    bool Is_Main_Ctiy = false;     ///< a tutorial enemy
    int type = 0;                  ///< its tutorial role, 0 or 1

    engine::Ref<engine::SceneObject> all_pos;        ///< the scene object "法师移动位置"
    std::vector<engine::Ref<engine::SceneObject>> trs;  ///< its points: the children of all_pos
    engine::Ref<engine::SceneObject> Creat_pos;      ///< where fireballs appear
    bool iszhuanyi = false;  ///< teleporting: hits are ignored
    bool Now_move = false;   ///< walking to a point
    float time = 0;          ///< seconds of game time since the last cast
    int Move_type = 0;       ///< index of the chosen point
    bool is_true = false;    ///< a point is chosen
    std::string Fire;        ///< fireball template
    std::string maoliang;    ///< cat-food pickup

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onStart() override;
    void update() override;

    void Injurd(int num, bool isCard) override;
    void Destory_Enemy() override;

    // ---- animation events
    void Creat_Fire();
    void Defet();

private:
    engine::Sequence teleport();
    engine::Sequence hitFlash();
    void knockBack();
    void refreshTarget();
    void stepToward(engine::Vec3 target);
    void firstFrame();  // its own first-frame step
    void newLife();     // what else a copy handed out again by the pool forgets
    void flashOnce();
    void flashOff();

    int startHeath_ = 0;     // the health it was placed with; every life starts from it
    bool lived_ = false;     // it has had a first frame
    bool putAway_ = false;   // its object went inactive: the next activation is a new life
};

}  // namespace ladderfall
