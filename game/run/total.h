#pragma once
// The run's tally: the floor reached, kills, cards spent and the weapon in hand, and what
// the run's end makes of them: the score, the gold and the progress of the reward draw.

#include "engine/core/component.h"

namespace ladderfall {

class Total : public engine::Component {
public:
    inline static Total* total = nullptr;
    int Level = 0;        ///< the floor reached; brought up to date by every Get_Scorce
    int Emeny_num = 0;    ///< enemies killed this run
    int Card_num = 0;     ///< cards used or thrown away this run
    int Weapon_type = 0;  ///< the weapon in hand, 0–5 (0 the plain sword, 5 the bow)

    void onCreate() override;
    void onDestroy() override;

    /// Takes the floor from the run state, then floor × 3 + kills × 2 + cards.
    int Get_Scorce();
    /// The run's gold: score / 5 + score / 3, or score / 4 + score / 3 with the luck clover.
    int Get_Gold();
    /// The reward draw's chance in percent, score / 10 + score / 100; above 100 past a score of 910.
    int Get_pro();
    int Get_Enemy_Die_Num() const { return Emeny_num; }
    int Get_ChengShu() const { return Level; }

    /// The formulas on their own, for a floor, kills and cards (and a score).
    static int scoreOf(int level, int kills, int cards);
    static int goldOf(int score, bool luck);
    static int progressOf(int score);
};

}  // namespace ladderfall
