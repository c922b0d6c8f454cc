#pragma once
// The life most enemy kinds share: they wait for their spawn animation, chase what the
// hero offers them on their own clock, flash when hit, are knocked back, and come back
// from the pool clean. A kind adds its own attack, its animation events and its death.

#include <string>

#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/material.h"
#include "game/enemies/enemy.h"

namespace ladderfall {

class EnemyLife : public Enemy {
public:
    bool doThis = false;                          ///< the spawn animation has finished
    engine::Ref<engine::SceneObject> Playerobj;   ///< what it chases, refreshed every frame
    engine::Ref<engine::Clock> timeline;          ///< its clock; walking uses its frame time
    engine::Ref<engine::Animator> animator;
    bool CanMove = true;           ///< false while attacking or knocked back
    engine::MaterialRef material;  ///< its sprite's own material, for the hit flash
    int At = 1;                    ///< attack value placed in the scene, copied to Attack when created
    int Heath;                     ///< at 0 or less it dies
    bool CanInjurd = true;         ///< while false every hit is ignored
    float speed = 1.5f;            ///< world units per second of its clock
    bool CandoAtt = true;          ///< the attack is off cooldown
    std::string Over;              ///< death effect template, taken from the pool
    bool Is_Main_Ctiy = false;     ///< a tutorial enemy
    int type = 0;                  ///< its tutorial role, 0 or 1

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onStart() override;

    // ---- animation events the kinds share
    void DO_True() { doThis = true; }
    void CanMove_emeny() { CanMove = true; }

protected:
    explicit EnemyLife(int heath) : Heath(heath) {}

    virtual void registerEvents() {}  ///< the kind's animation events
    virtual void firstFrame() {}      ///< the kind's own first-frame step
    virtual void newLife() {}         ///< what else a copy handed out again by the pool forgets

    void refreshTarget();
    void stepToward(engine::Vec3 target);
    void knockBack();
    void flashOnce();
    void flashOff();
    /// The death effect from the pool; without it the enemy must still leave the floor.
    static void releaseOver(engine::Engine& engine, const std::string& over, engine::Vec3 at);

private:
    int startHeath_ = 0;     // the health it was placed with; every life starts from it
    bool lived_ = false;     // it has had a first frame
    bool putAway_ = false;   // its object went inactive: the next activation is a new life
};

}  // namespace ladderfall
