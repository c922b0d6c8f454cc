#pragma once
// The shield bearer: a raised shield turns every blow from the front (ten of them break
// it), so the hero must get behind it or use cards, which go straight past the shield.
// A blow from behind pushes it forward, toward the way it faces. Its health and shield
// bars light up on each hit and fade away.

#include <array>
#include <string>

#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/sequence.h"
#include "engine/render/material.h"
#include "engine/ui/image.h"
#include "game/enemies/bar_scales.h"
#include "game/enemies/enemy.h"

namespace ladderfall {

class Dun_Enemy : public Enemy {
public:
    bool doThis = false;                          ///< the spawn animation has finished
    engine::Ref<engine::SceneObject> Playerobj;   ///< what it chases, refreshed every frame
    engine::Ref<engine::Clock> timeline;          ///< its clock; walking uses its frame time
    engine::Ref<engine::Animator> animator;
    bool CanMove = true;           ///< false while swinging or knocked back
    engine::MaterialRef material;  ///< its sprite's own material, for the hit flash
    int At = 1;                    ///< attack value placed in the scene
    int Heath = 3;                 ///< at 0 or less it dies
    bool CanInjurd = true;         ///< while false every hit is ignored
    float speed = 1.2f;            ///< world units per second of its clock
    bool CandoAtt = true;          ///< the swing is off cooldown
    std::string Over;              ///< death effect template, taken from the pool
    bool Is_Main_Ctiy = false;     ///< a tutorial enemy
    int type = 0;                  ///< its tutorial role
    std::string maoliang;          ///< cat-food pickup template

    bool NowDun = true;                        ///< the shield is raised
    int Dun_num = 10;                          ///< blows the shield can still turn
    engine::Ref<engine::SceneObject> Dun;      ///< the shield
    engine::MaterialRef dunmat;                ///< the shield sprite's material, for its flash
    bool Can_Trun = true;                      ///< it may turn to face the hero
    engine::Ref<engine::Image> back;            ///< health bar background
    engine::Ref<engine::Image> boold;           ///< health bar fill
    engine::Ref<engine::Image> boold_huanchong; ///< health bar buffer fill
    /// Shield bar: background, buffer fill, fill.
    std::array<engine::Ref<engine::Image>, 3> dun;

    /// What each blow takes off the health bar and the shield bar's x scale.
    static constexpr float kHealthBarStep = 0.003f;
    static constexpr float kShieldBarStep = 0.0006f;

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

    void Injurd(int num, bool isCard) override;
    void Destory_Enemy() override;

    /// Taken again from the pool: shield raised with 10 points, 3 health.
    void Defet();

    // ---- animation events
    void DO_True();
    void CanMove_emeny();
    void Can_Trun_Set_True();

private:
    engine::Sequence healthFlash();
    engine::Sequence shieldFlash();
    engine::Sequence attackCooldown();
    void knockBack(float to);
    bool facesHero() const;

    BarScales bars_;
    bool lived_ = false;
    bool putAway_ = false;
};

}  // namespace ladderfall
