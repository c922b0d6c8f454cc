#pragma once
// The hub's panel sets. There is no 1 and no 13.

namespace ladderfall {

enum class View_Type : int {
    Take = 0,
    GG = 2,
    Cat = 3,
    Luck = 4,
    Day = 5,
    Total = 6,
    Init = 7,
    Card_mess = 8,
    Buy_Card = 9,
    KM = 10,
    Close_All = 11,
    Init_set = 12,
    BossTujian = 14,
    ShuGui = 15,
};

}  // namespace ladderfall
