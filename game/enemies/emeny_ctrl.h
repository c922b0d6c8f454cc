#pragma once
// The napping enemy: it chases and swings like the plain one, but when a blow leaves it
// at 2 or 1 health it falls asleep for 3 s, unhurtable and still. Three health from its
// reset means three blows and two naps. It pays no silver and leaves no death effect.

#include <string>

#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/sequence.h"
#include "engine/render/material.h"
#include "game/enemies/enemy.h"

namespace ladderfall {

class Emeny_Ctrl : public Enemy {
public:
    bool doThis = false;                          ///< the spawn animation has finished
    engine::Ref<engine::SceneObject> Playerobj;   ///< what it chases, refreshed every frame
    engine::Ref<engine::Clock> timeline;          ///< its clock; walking uses its frame time
    engine::Ref<engine::Animator> animator;
    bool CanMove = true;           ///< false while swinging or knocked back
    engine::MaterialRef material;  ///< its sprite's own material, for the hit flash
    int At = 1;                    ///< attack value placed in the scene
    int Heath = 3;                 ///< at 0 or less it dies
    bool CanInjurd = true;         ///< while false (asleep) every hit is ignored
    float speed = 1.5f;            ///< world units per second of its clock
    bool CandoAtt = true;          ///< the swing is off cooldown
    std::string Over;              ///< death effect template (this kind shows none)
    bool Is_Main_Ctiy = false;     ///< a tutorial enemy
    int type = 0;                  ///< its tutorial role
    std::string maoliang;          ///< cat-food pickup template
    bool Speed = false;            ///< asleep: it does nothing each frame

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

    void Injurd(int num, bool isCard) override;
    void Destory_Enemy() override;

    /// Taken again from the pool: back to 3 health.
    void Defet();

    // ---- animation events
    void DO_True();
    void CanMove_emeny();

private:
    engine::Sequence hitFlash();
    engine::Sequence attackCooldown();
    engine::Sequence nap();
    void knockBack();

    bool lived_ = false;
    bool putAway_ = false;
};

}  // namespace ladderfall
