#pragma once
// What the hero can hurt: every enemy kind, the mushroom bomb, jars, the bosses and the
// clown's notes. Callers find it on a scene object with get<Enemy>() and never need to
// know which kind they hit.
//
//   if (auto* enemy = other.object().get<Enemy>()) enemy->Injurd(Game_Manger::game_Manger->Att, false);

#include "engine/core/component.h"

namespace ladderfall {

/// The tag of traps and thrown things that hurt on touch (spikes, mines, void traps,
/// fireballs, poison globs and clouds): what a careful player, and the bot, walks around.
inline constexpr const char* kHazardTag = "Hazard";

class Enemy : public engine::Component {
public:
    /// The damage this enemy's weapon volume deals to the hero. Things that never strike
    /// (jars, notes, bosses) keep 0. A kind that computes it overrides both halves.
    virtual int Attack() const { return attack_; }
    virtual void Attack(int value) { attack_ = value; }

    /// Takes num damage. isCard is true for card effects and the hero's giant form, which
    /// never knock back; false for the sword, arrows, staff shots and traps.
    virtual void Injurd(int num, bool isCard) = 0;

    /// The death: rewards, counters, the death effect, and back to the pool (or away).
    virtual void Destory_Enemy() = 0;

private:
    int attack_ = 0;
};

}  // namespace ladderfall
