#pragma once
// The life every enemy kind shares: it waits for its spawn animation, chases what the
// hero offers it on its own clock, swings when close, flashes when hit, is knocked back,
// and comes back from the pool clean. A kind adds its own attack, its animation events and
// its death, and bends a step of this life through the virtual steps below.
//
//   void LongGunEnemy::update() { chaseAndSwing(kReach, kFacing); }

#include <string>

#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/sequence.h"
#include "engine/core/transform.h"
#include "engine/render/material.h"
#include "game/enemies/enemy.h"

namespace ladderfall {

/// A kind's local scale facing each way. The x scale's sign is both its facing and the way
/// a blow pushes it.
struct Facing {
    engine::Vec3 left;
    engine::Vec3 right;
};

class EnemyLife : public Enemy {
public:
    bool doThis = false;                         ///< the spawn animation has finished
    engine::Ref<engine::SceneObject> Playerobj;  ///< what it chases, refreshed every frame
    engine::Ref<engine::Clock> timeline;         ///< its clock; walking uses its frame time
    engine::Ref<engine::Animator> animator;
    bool CanMove = true;           ///< false while attacking or knocked back
    engine::MaterialRef material;  ///< its sprite's own material, for the hit flash
    int At = 1;                    ///< attack value placed in the scene, copied to Attack when created
    int Heath;                     ///< at 0 or less it dies
    bool CanInjurd = true;         ///< while false every hit is ignored
    float speed;                   ///< world units per second of its clock
    bool CandoAtt = true;          ///< the attack is off cooldown
    std::string Over;              ///< death effect template, taken from the pool
    bool Is_Main_Ctiy = false;     ///< a tutorial enemy
    int type = 0;                  ///< its tutorial role, 0 or 1

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onStart() override;

    // ---- animation events the kinds share
    /// The spawn animation ended: start acting.
    void DO_True() { doThis = true; }
    /// The end of a swing or of the flinch after a blow: walk again.
    virtual void CanMove_emeny() { CanMove = true; }

protected:
    /// What a kind starts its life with.
    struct Start {
        int heath;
        float speed = 1.5f;
        /// A copy handed out again by the pool keeps the health its last life left it until
        /// the kind's reset (Defet) gives it back.
        bool heathFromReset = false;
    };
    explicit EnemyLife(const Start& start)
        : Heath(start.heath), speed(start.speed), heathFromReset_(start.heathFromReset) {}

    // ---- steps a kind may bend
    virtual void registerEvents() {}  ///< the kind's animation events
    virtual void created() {}         ///< the kind's own creation step: the parts it finds
    virtual void firstFrame() {}      ///< the kind's own first-frame step
    virtual void newLife() {}         ///< what else a copy handed out again by the pool forgets
    /// Turns to the hero: the left scale only while it can be hurt.
    virtual void face(const Facing& facing, bool heroOnLeft);
    /// The swing: the trigger "Att", standing until the clip ends, and the cooldown.
    virtual void swing();
    /// The swing's cooldown ran out.
    virtual void cooledDown() { CandoAtt = true; }
    /// The start of the hit flash, before its first wait.
    virtual void flashStarted() {}
    /// The end of the hit flash: at 0 health or less, the death.
    virtual void flashEnded();
    /// A push has run its course: free to walk again.
    virtual void pushEnded() { CanMove = true; }

    // ---- steps the kinds share
    /// Finds its clock, animator and sprite material where it has none yet.
    void findParts();
    void refreshTarget();
    void stepToward(engine::Vec3 target);
    /// The melee frame: once its spawn has ended and while free to move, turn to the hero,
    /// then, within reach and while it can be hurt, swing when off cooldown; else walk at him.
    void chaseAndSwing(float reach, const Facing& facing);
    /// Neither ignoring hits nor already dead and back in the pool.
    bool hurtable() const;
    /// The blow most kinds take: the health, the flash, standing still, and a push unless a
    /// card dealt it. False when the blow is ignored.
    bool takeBlow(int num, bool isCard);
    /// The flinch clip of a struck kind ("Hurt"); its end calls CanMove_emeny, which is
    /// what frees a kind a card's blow stopped where it stood.
    void showHurt();
    /// A push away from the way it faces.
    void knockBack();
    /// A push to x; it walks again when the push ends.
    void knockBackTo(float x);
    /// 0.08 s, the flash, 0.01 s, then flashEnded; on game time.
    engine::Sequence hitFlash();
    void flashOnce();
    void flashOff();
    /// Out of the fight and back to the pool.
    void leaveFloor();
    /// A tutorial enemy's death moves the tutorial on: role 0 through the Teach mark on
    /// its object, role 1 as the second goblin.
    void reportTutorialDeath();
    /// The death effect from the pool; without it the enemy must still leave the floor.
    static void releaseOver(engine::Engine& engine, const std::string& over, engine::Vec3 at);

private:
    engine::Sequence swingCooldown();

    int startHeath_ = 0;    // the health it was placed with; every life starts from it
    bool heathFromReset_;   // its reset, not the pool's hand-out, gives the health back
    bool lived_ = false;    // it has had a first frame
    bool putAway_ = false;  // its object went inactive: the next activation is a new life
};

}  // namespace ladderfall
