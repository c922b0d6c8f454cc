#pragma once
// The two bosses of the climb, as the health bar's portrait and colour index them.

namespace ladderfall {

enum class Boos_Type {
    DLQS = 0,  ///< the Fallen Knight, floor 30
    TYXC = 1,  ///< the Violin Clown, floor 40
};

/// The name the boss goes by in the boss collection ("堕落骑士", "提音小丑").
const char* boosName(Boos_Type type);

}  // namespace ladderfall
