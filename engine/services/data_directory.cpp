/*
 * Works out per-user paths from an override, the XDG environment variables or the home directory,
 * without creating anything on disk.
 */
#include "engine/services/data_directory.h"

#include <cstdlib>

namespace engine {

namespace {
// An empty or relative value counts as unset. If HOME is missing too, the result is relative to
// the current directory, such as ./.local/share.
std::filesystem::path xdgHome(const char* variable, const char* fallbackBelowHome) {
    if (const char* v = std::getenv(variable); v && *v && std::filesystem::path(v).is_absolute()) return v;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / fallbackBelowHome;
}
}  // namespace

std::filesystem::path resolveDataDirectory(const std::filesystem::path& override) {
    if (!override.empty()) return override;
    return xdgHome("XDG_DATA_HOME", ".local/share") / "ladderfall";
}

std::filesystem::path resolveSettingsFile(const std::filesystem::path& override) {
    if (!override.empty()) return override;
    return xdgHome("XDG_CONFIG_HOME", ".config") / "ladderfall" / "settings.json";
}

}  // namespace engine
