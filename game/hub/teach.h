#pragma once
// The mark on the tutorial's first goblin: its death tells the script to go on.

#include "engine/core/component.h"

namespace ladderfall {

class Teach : public engine::Component {
public:
    int Type = 0;  ///< placed in the scene; nothing reads it

    /// The first goblin is beaten: the script's second sequence starts.
    void Do_Die();
};

}  // namespace ladderfall
