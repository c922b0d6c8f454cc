/*
 * Both methods act through the shared run manager and do nothing while there is none.
 */
#include "game/run/test.h"

#include "game/run/game_manger.h"

namespace ladderfall {

void test::onStart() {
    if (Game_Manger::game_Manger) Game_Manger::game_Manger->Set_Gold(gold_num);
}

void test::Wit() {
    if (Game_Manger::game_Manger) Game_Manger::game_Manger->Change_Player(Player_Type::Bow_Player);
}

}  // namespace ladderfall
