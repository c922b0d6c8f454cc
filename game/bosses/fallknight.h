#pragma once
// The Fallen Knight, the boss of floor 30: he walks at the hero on his own clock, swings
// his blade when within reach, and at his death records the win, unlocks the cellar and
// raises the ladder. His blade (FallAttack) deals a fixed 2; his Attack is not used.

#include "engine/core/sequence.h"
#include "game/bosses/boss_life.h"

namespace ladderfall {

class Fallknight : public BossLife {
public:
    static constexpr int kHeath = 12;
    static constexpr float kReach = 0.7f;

    bool onedo = false;  ///< a swing is under way

    Fallknight() : BossLife(kHeath) { Atting = true; }  // still until the title card has played

    void update() override;

    /// Never immune; a lethal hit kills at once, before the flash.
    void Injurd(int num, bool isCard) override;
    void Destory_Enemy() override;

    /// The death effect left where he fell (a template name; empty: none).
    std::string Over;

private:
    engine::Sequence swingEnds();
    bool dead_ = false;  // a second lethal blow in the same frame must not die again
};

}  // namespace ladderfall
