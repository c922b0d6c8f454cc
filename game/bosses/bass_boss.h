#pragma once
// The Violin Clown's fight, after its arrival speech: it walks at the hero on its own
// clock and every 3 s of that clock plays one of three musical attacks: a ring of notes
// sent out after a second (3 in 10), a ring that keeps circling for 5 s (3 in 10), or a
// volley of three homing notes (4 in 10). It has no blow of its own: notes deal 1.

#include <array>
#include <string>

#include "engine/core/sequence.h"
#include "game/bosses/boss_life.h"

namespace ladderfall {

class Bass_Boss : public BossLife {
public:
    static constexpr int kHeath = 10;
    static constexpr float kReach = 0.7f;
    static constexpr float kAttackEvery = 3;

    bool Canmove = true;                ///< false from an attack's start until its clip calls Can_Move
    std::array<std::string, 4> Yinfus;  ///< the four note templates
    float Timee = 0;                    ///< seconds of its clock since the last attack choice
    bool isDie = false;

    Bass_Boss() : BossLife(kHeath) {}

    void onCreate() override;
    void update() override;

    /// The ring attack: four notes of `type` around it, children of it.
    void Att_Two(int type);
    /// The homing volley, from the "Att2" clip: three notes 1 s apart.
    void Att_Do();
    /// The attack clips' end.
    void Can_Move() { Canmove = true; }

    void Injurd(int num, bool isCard) override;
    void Destory_Enemy() override;

private:
    engine::Sequence hit();
    engine::Sequence volley();
    engine::SceneObject* note(int shape, engine::Vec3 offset, float turn, int type, bool parented);
};

}  // namespace ladderfall
