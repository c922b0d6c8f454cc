#pragma once
// The scenes by build index. The hub castle is 0;
// the main run, the climb through the floors, is 1; the tutorial is 2.

namespace ladderfall {

inline constexpr int kHubScene = 0;
inline constexpr int kMainRunScene = 1;
inline constexpr int kTutorialScene = 2;
inline constexpr int kTimeTrialScene = 3;
inline constexpr int kCellarScene = 4;

}  // namespace ladderfall
