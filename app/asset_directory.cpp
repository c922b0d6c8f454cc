/*
 * Finds the asset directory by trying the installed layout next to the program first, then falling
 * back to the compiled-in path, which is returned unchecked.
 */
#include "app/asset_directory.h"

#include <system_error>

#ifndef LADDERFALL_ASSET_DIR
#define LADDERFALL_ASSET_DIR "assets"
#endif
#ifndef LADDERFALL_INSTALLED_ASSETS
#define LADDERFALL_INSTALLED_ASSETS "../share/ladderfall"
#endif

namespace app {

namespace {
bool holdsAssets(const std::filesystem::path& directory) {
    std::error_code ec;
    return std::filesystem::is_directory(directory / "sprites", ec);
}
}  // namespace

std::filesystem::path assetDirectory(const std::filesystem::path& program) {
    std::error_code ec;
    std::filesystem::path self = program.empty() ? std::filesystem::read_symlink("/proc/self/exe", ec) : program;
    if (!self.empty()) {
        // Normalised as text only: /usr/bin/ladderfall gives /usr/bin/../share/ladderfall, which
        // becomes /usr/share/ladderfall.
        const auto installed = (self.parent_path() / LADDERFALL_INSTALLED_ASSETS).lexically_normal();
        if (holdsAssets(installed)) return installed;
    }
    return LADDERFALL_ASSET_DIR;
}

}  // namespace app
