#pragma once
// The hero: health, shield charges, the hurt flash, the sprint, the card-driven giant,
// slow-time and invincibility modes, the archer's decoy and the hand weapon's look.
// Movement and the attack input are read by Game_Manger each frame; it moves this object
// and reads the wall probes below.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math_types.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"
#include "engine/physics/raycast_hit.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "game/persistence/save_enums.h"

namespace engine {
class Animator;
class Collider;
class Image;
class SceneObject;
class SpriteRenderer;
class Text;
}  // namespace engine

namespace ladderfall {

/// One wall probe of the last frame. Reads true when the ray hit a wall; only where and
/// how far are kept (a collider pointer would not outlive the frame).
struct WallProbe {
    bool hit = false;
    engine::Vec2 point{};
    float distance = 0;
    explicit operator bool() const { return hit; }
};

class Player : public engine::Component {
public:
    /// The live hero, set when the component is created.
    inline static Player* Instace = nullptr;

    engine::Ref<engine::Animator> Player_Anim;            ///< editor
    engine::MaterialRef material;                         ///< the hero's sprite material, taken on the first frame
    int Dont_Injure_num = 0;                              ///< shield charges: hits the shield absorbs
    engine::Ref<engine::SpriteRenderer> weaspon_rand;     ///< editor: the hand weapon's sprite
    std::vector<engine::SpriteRef> Weaspons;              ///< editor: 0 golden sword, 1 iron axe, 2 plain sword
    engine::Ref<engine::SceneObject> Dun;                 ///< editor: the shield
    engine::Ref<engine::SceneObject> Weaspon;             ///< editor: the hand weapon
    engine::MaterialRef DunMaterial;                      ///< the shield's material (flash on a blocked hit)
    bool Is_Tank = false;                                 ///< giant mode is on
    int tank_Time = 0;                                    ///< seconds of giant mode left
    engine::Ref<engine::SceneObject> Player_Obj;          ///< what enemies chase: the hero or the archer's decoy
    Player_Type player_Type = Player_Type::NorMal_Player;
    bool Bow_Move_Buff = false;                           ///< the archer's decoy buff is active
    std::string Bow_Buff_Obj;                             ///< editor: the decoy's template (carries HuanYing)
    std::uint32_t layer = 0;                              ///< editor: the wall layers the probes test
    WallProbe lfoot, rfoot, lbody, rbody, LUbody, RUbody; ///< the six wall probes of the last frame
    int Heath = 3;                                        ///< current health
    bool CanInjurd = true;                                ///< hits are taken
    engine::Ref<engine::Text> TankeTime;                  ///< editor: giant countdown number
    engine::Ref<engine::SceneObject> Tanke_image;         ///< editor: giant countdown display
    engine::SequenceHandle TakC;                          ///< the giant countdown
    engine::Ref<engine::Text> Timelow_text;               ///< editor: slow-time countdown number
    engine::Ref<engine::SceneObject> Timelow_image;       ///< editor: slow-time countdown display
    int timeLow = 0;                                      ///< seconds of slow time left
    engine::SequenceHandle shalou_c;                      ///< the slow-time countdown
    engine::Ref<engine::Text> Nojury_Time;                ///< editor: invincibility countdown number
    engine::Ref<engine::SceneObject> Nojury_image;        ///< editor: invincibility countdown display
    bool WuDi = false;                                    ///< invincibility mode is on
    engine::SequenceHandle c;                             ///< the invincibility countdown
    int Nojury_tinme = 0;                                 ///< seconds of invincibility left

    /// The hero is hit for Att: shield charges first, then health, the hurt flash and,
    /// at zero, the end of the scene's mode. Ignored while unhurtable, invincible or giant.
    void Injurd(int Att);
    /// Holds the melee weapon Weaspons[index] (ranged controls hidden).
    void Set_Weapon(int index);
    /// Shows or hides the shield; the hand weapon moves aside for it.
    void Set_D(bool see);
    /// Animation events at the end of the attack clips.
    void Att_Set_False();
    void DunAtt_Set_False();
    /// Unhurtable for time seconds, shown half transparent.
    void Nojury_Time_Set(int time);
    void NojuryThree();
    /// Start (true) or end (false) giant mode; the caller sets Is_Tank before starting it.
    void doTank(bool on);
    /// Start (true) or end (false) the hourglass slow time.
    void doTime_Low(bool on);
    /// Start (true) or end (false) invincibility.
    void doNoJury_Time_Low(bool on);
    /// The sprint button's press: a burst of speed with 0.5 s of invulnerability, ready
    /// again 1.5 s later (View_manger.Can_Jump and its cooldown image). May leave the
    /// archer's decoy behind. Does nothing while the sprint is cooling down.
    void Sprint();

    void onCreate() override;
    void onStart() override;
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onDestroy() override;

private:
    enum class Mode { Tank, TimeLow, NoJury };

    engine::Sequence hurtFlash();
    engine::Sequence shieldFlash();
    engine::Sequence sprintEnd();
    engine::Sequence nojuryFor(int seconds);
    /// One second per step; ends the mode when its counter runs out.
    engine::Sequence countdown(Mode mode);
    int& counterOf(Mode mode);
    void castProbes();
    void endOfRun();
    engine::SpriteRenderer* heroSprite() const;
    /// The sprint button's cooldown ring (its first child's image), if the scene has one.
    engine::Image* cooldownRing() const;
    void fadeHero(float alpha, float seconds);

    engine::SequenceHandle shieldFlash_;
    engine::SequenceHandle nojuryTimer_;
    bool inGrace_ = false;  ///< a Nojury_Time_Set is counting down
};

}  // namespace ladderfall
