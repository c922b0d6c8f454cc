#pragma once
// What the king says: thirty short sayings and ten stories, of which he tells the first nine.

#include <string>
#include <vector>

namespace ladderfall::king {

using Lines = std::vector<std::string>;

/// The thirty sayings, in order.
const std::vector<Lines>& sayings();
/// The ten stories, in order; only the first nine are ever told.
const std::vector<Lines>& stories();

}  // namespace ladderfall::king
