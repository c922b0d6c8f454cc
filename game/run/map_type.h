#pragma once

namespace ladderfall {

/// What a floor slot holds.
enum class Map_Type : int { Enemy = 0, Devied = 1 };

}  // namespace ladderfall
