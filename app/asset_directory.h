#pragma once
// Where the game's art, sounds and texts are: beside the installed program
// (<prefix>/bin/ladderfall finds <prefix>/share/ladderfall), or, for a program run from its
// build tree, the source tree's assets.

#include <filesystem>

namespace app {

/// `program` is the running program's file (empty: this process's own).
std::filesystem::path assetDirectory(const std::filesystem::path& program = {});

}  // namespace app
