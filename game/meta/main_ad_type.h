#pragma once
// What a daily reward panel's advert grants.

namespace ladderfall {

enum class Main_Ad_Type : int {
    Day_Re = 0,     ///< the day's advert gold, 150
    Devil_RCJ = 1,  ///< one cellar entry ticket (a devil token)
};

}  // namespace ladderfall
