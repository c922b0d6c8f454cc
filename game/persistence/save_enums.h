#pragma once
// The two enumerations the save records store. They belong to the card catalogue and to
// the hero; they live here until those folders define them, and then move there with the
// same names and numbers. The numbers are written into players' save files: never renumber.

namespace ladderfall {

enum class Card_Ctrl : int {
    Noon = 0,  // no card: the empty start-card slot
    Att_Card = 1,
    Att_Super = 2,
    Add_Heath_Card = 3,
    Add_Heath_Super = 4,
    Gold_Sword = 5,
    Iron_Axe = 6,
    Protect = 7,
    Speedup = 8,
    Flame = 9,
    TimeLow = 10,
    Giant_tanks = 11,
    Supplement = 12,
    Nojurct = 13,
    Die_all = 14,
    Go_next = 15,
    cold = 16,
    Bow = 17,
    ChuanSong = 18,
    FaZhang = 19,
    Luck_sanye = 20,
    devil = 21,
    Devil_Att = 22,
    Devil_Diyu = 23,
    Bow_Lianshe = 24,
    Bow_CLSS = 25,
    BuWen_Shiji = 26,
};

/// The highest card kind; a stored number above it is not a card.
inline constexpr int kLastCardKind = static_cast<int>(Card_Ctrl::BuWen_Shiji);

enum class Player_Type : int {
    NorMal_Player = 0,  // the knight
    Bow_Player = 1,     // the archer
};

}  // namespace ladderfall
