#pragma once
// The plain melee enemy: once its spawn animation says so (DO_True) it walks straight at
// whatever the hero has enemies chase, swings when within reach (its weapon volume does
// the damage), flashes and is knocked back when hit, and at death counts the kill and goes
// back to the pool by deactivating.

#include <string>

#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/sequence.h"
#include "engine/render/material.h"
#include "game/enemies/enemy.h"

namespace ladderfall {

class Normal_Enemy : public Enemy {
public:
    bool doThis = false;                          ///< the spawn animation has finished
    engine::Ref<engine::SceneObject> Playerobj;   ///< what it chases, refreshed every frame
    engine::Ref<engine::Clock> timeline;          ///< its clock; walking uses its frame time
    engine::Ref<engine::Animator> animator;
    bool CanMove = true;         ///< false while swinging or knocked back
    engine::MaterialRef material;  ///< its sprite's own material, for the hit flash
    int At = 1;                  ///< attack value placed in the scene, copied to Attack when created
    int Heath = 2;               ///< at 0 or less it dies
    bool CanInjurd = true;       ///< while false every hit is ignored
    float speed = 1.5f;          ///< world units per second of its clock
    bool CandoAtt = true;        ///< the swing is off cooldown
    std::string Over;            ///< death effect template, taken from the pool
    bool Is_Main_Ctiy = false;   ///< a tutorial enemy
    int type = 0;                ///< its tutorial role, 0 or 1
    std::string Text_Shanghai;   ///< damage number template

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onStart() override;
    void update() override;

    void Injurd(int num, bool isCard) override;
    void Destory_Enemy() override;

    // ---- animation events
    /// The spawn animation ended: start acting.
    void DO_True();
    /// The swing ended: walk again.
    void CanMove_emeny();

private:
    engine::Sequence hitFlash();
    engine::Sequence attackCooldown();
    void knockBack();
    void rollCardDrop();
    void showDamageNumber(int num);
    void refreshTarget();

    int startHeath_ = 0;     // the health it was placed with; every life starts from it
    bool lived_ = false;     // it has had a first frame
    bool putAway_ = false;   // its object went inactive (death, floor change): the next activation is a new life
};

}  // namespace ladderfall
