#pragma once
// The two ranged weapons the hero can hold. Stored in parked runs: never renumber.

namespace ladderfall {

enum class Weaspon_Far_Type : int {
    Gong = 0,     // the bow
    Fazhang = 1,  // the staff
};

}  // namespace ladderfall
