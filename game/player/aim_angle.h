#pragma once
// The aim of a ranged weapon from the aim joystick. Straight up and straight down are
// awkward shots in a side view, so the two vertical sectors are pushed out to their edges:
// (51, 90) -> 51, [90, 131) -> 131, (-90, -51) -> -51, (-131, -90] -> -131.

namespace ladderfall {

/// The aim angle in degrees for the stick (h, v); a centred stick gives 0.
float aimAngle(float h, float v);

}  // namespace ladderfall
