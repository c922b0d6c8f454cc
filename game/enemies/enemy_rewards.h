#pragma once
// What a dying or wounded enemy hands out: the kill tally, silver coins, the devil's
// lifesteal, cellar progress and card drops. Every kind calls these so that the odds and
// conditions live in one place; each kind keeps the order of its own death.
//
//   EnemyRewards::rollCard(object(), EnemyRewards::kDunEnemyDrop);
//   EnemyRewards::payDeath(object(), {.silver = 2, .cellar = 2});

#include "engine/core/scene_object.h"
#include "game/persistence/save_enums.h"

namespace ladderfall {

/// When and how often a kind may drop a card: a random integer in [0, outOf) below
/// chance (below chance + luckBonus while the luck clover is active).
struct DropRule {
    int outOf = 10;
    int chance = 1;
    int luckBonus = 0;
    bool needsNothingPending = true;  ///< only while the hand has no new-card popup waiting
    bool notSpecial = true;           ///< never in the time-trial or cellar scenes
    bool notTutorial = false;         ///< never from a tutorial enemy
    bool notInHub = false;            ///< never in the hub castle
};

/// The death's rewards in the order every kind pays them: lifesteal, cellar progress,
/// the kill, silver coins.
struct DeathRewards {
    int silver = 1;            ///< silver coins paid
    int cellar = 1;            ///< devil progress in the cellar
    bool countKill = true;     ///< false for kinds that count their kill before dying
    bool lifesteal = true;     ///< false for the ghost
};

class EnemyRewards {
public:
    // Drop rules by kind. A roll of at most 2 out of 10 is "below 3".
    static constexpr DropRule kNormalEnemyDrop{10, 1, 1, false, true, true, true};
    static constexpr DropRule kEmenyCtrlDrop{10, 3, 0, true, true, false, false};
    static constexpr DropRule kSmallEmenyDrop{15, 1, 0, true, true, true, true};
    static constexpr DropRule kDunEnemyDrop{10, 4, 1, true, true, false, false};
    static constexpr DropRule kJingyingDrop{10, 1, 0, true, false, false, false};
    static constexpr DropRule kLongGunDrop{10, 1, 0, true, false, false, false};
    static constexpr DropRule kChilunDrop{15, 1, 0, true, true, true, true};
    static constexpr DropRule kCowDrop{10, 1, 0, false, false, false, false};
    static constexpr DropRule kGhostDrop{10, 1, 1, true, true, false, false};
    static constexpr DropRule kVenomDrop{10, 1, 1, true, true, true, true};

    /// Rolls a card drop at `at` by `rule`. When the roll wins it picks a uniform entry of
    /// the run's drop pool and announces it to the hand; a drawn luck clover is dropped
    /// silently. Returns the kind announced, or Noon when nothing dropped.
    static Card_Ctrl rollCard(engine::SceneObject& at, const DropRule& rule, bool tutorialEnemy = false);

    /// Adds one to the run's kill tally, when there is a tally.
    static void countKill();

    /// Pays num silver coins through the scene's manager, or straight into the
    /// preferences when the scene has none.
    static void payYinCoin(engine::Engine& engine, int num);

    /// While a curse has been used this run, heals the hero by 1 with a chance of
    /// Deving_num in 10. Returns true when it healed.
    static bool rollLifesteal(engine::Engine& engine);

    /// Lifesteal, cellar progress, the kill and the silver coins, in that order.
    static void payDeath(engine::SceneObject& at, const DeathRewards& rewards);
};

}  // namespace ladderfall
