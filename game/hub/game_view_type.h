#pragma once
// The run's interface states, switched by UI_View_Cotrl::Set_Type.

namespace ladderfall {

enum class Game_View_Type : int {
    Card_Mess = 0,       ///< only the boss dialogue goes
    New_Card_UI = 1,     ///< the new-card announcement alone
    Show_Card_UI = 2,    ///< the hand alone
    Boss_Blood = 3,      ///< the hand and the boss health bar
    End_UI = 4,          ///< the hand and the end-of-run layer
    LaJi = 5,            ///< the discard bin alone, while a card is dragged
    New_Key = 6,         ///< the key notice alone
    DuiHua = 7,          ///< the boss health bar and the boss dialogue
    Normal = 8,          ///< the hand alone
    Beyond = 9,          ///< everything hidden
    Hide_Show_Card = 10, ///< everything hidden
    ZhanKai = 11,        ///< nothing changes
    Only_Card_Ui = 12,   ///< the hand shown, the rest left as it is
};

}  // namespace ladderfall
