/*
 * Turns the run's counters into a score, and the score into gold and a draw chance. Get_Gold and
 * Get_pro both go through Get_Scorce, so each refreshes Level first.
 */
#include "game/run/total.h"

#include "game/run/game_manger.h"

namespace ladderfall {

void Total::onCreate() { total = this; }

void Total::onDestroy() {
    // A newer instance may already hold the pointer; only the current holder clears it.
    if (total == this) total = nullptr;
}

int Total::scoreOf(int level, int kills, int cards) { return level * 3 + kills * 2 + cards; }

// Integer divisions throughout: a score of 45 pays 9 + 15.
int Total::goldOf(int score, bool luck) { return (luck ? score / 4 : score / 5) + score / 3; }

// Two terms, each truncated on its own: 1000 gives 100 + 10.
int Total::progressOf(int score) { return score * 100 / 1000 + score * 10 / 1000; }

int Total::Get_Scorce() {
    // With no run manager the last Level stands.
    if (const Game_Manger* run = Game_Manger::game_Manger) Level = run->Now_Level;
    return scoreOf(Level, Emeny_num, Card_num);
}

int Total::Get_Gold() {
    const bool luck = Game_Manger::game_Manger && Game_Manger::game_Manger->Luck_Sanyecao;
    return goldOf(Get_Scorce(), luck);
}

int Total::Get_pro() { return progressOf(Get_Scorce()); }

}  // namespace ladderfall
