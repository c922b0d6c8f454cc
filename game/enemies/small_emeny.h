#pragma once
// The small bursting enemy: no spawn wait, it runs straight at the hero and bursts on
// touching him, costing him 1 health. The burst is its death, so it counts as a kill and
// pays its silver coin. One in five comes out tougher (2 health) and grows a little.

#include <string>

#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/sequence.h"
#include "engine/render/material.h"
#include "game/enemies/enemy.h"

namespace ladderfall {

class Small_Emeny : public Enemy {
public:
    bool doThis = false;                          ///< unused: it acts from its first frame
    engine::Ref<engine::SceneObject> Playerobj;   ///< what it runs at, refreshed every frame
    engine::Ref<engine::Clock> timeline;          ///< its clock; running uses its frame time
    engine::Ref<engine::Animator> animator;
    bool CanMove = true;           ///< false while knocked back
    engine::MaterialRef material;  ///< its sprite's own material, for the hit flash
    int At = 1;                    ///< attack value placed in the scene
    int Heath = 1;                 ///< at 0 or less it dies
    bool CanInjurd = true;         ///< while false every hit is ignored
    float speed = 2.5f;            ///< world units per second of its clock
    bool CandoAtt = true;          ///< unused: the burst has no cooldown
    std::string Over;              ///< death effect template, taken from the pool
    bool Is_Main_Ctiy = false;     ///< a tutorial enemy
    int type = 0;                  ///< its tutorial role, 0 or 1

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onStart() override;
    void update() override;

    void Injurd(int num, bool isCard) override;
    void Destory_Enemy() override;

    /// Taken again from the pool: back to 1 health.
    void Defat();

    // ---- animation events
    void CanMove_emeny();

private:
    engine::Sequence hitFlash();
    void knockBack();
    void rollToughness();

    bool lived_ = false;
    bool putAway_ = false;
};

}  // namespace ladderfall
