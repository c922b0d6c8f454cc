#pragma once
// Where saves and preferences live (XDG data home "ladderfall/") and where the settings
// file lives (XDG config home "ladderfall/settings.json").

#include <filesystem>

namespace engine {

/// The data directory: the override when given, else $XDG_DATA_HOME/ladderfall, else
/// ~/.local/share/ladderfall. Not created here.
std::filesystem::path resolveDataDirectory(const std::filesystem::path& override = {});
/// The settings file: the override when given, else $XDG_CONFIG_HOME/ladderfall/settings.json,
/// else ~/.config/ladderfall/settings.json.
std::filesystem::path resolveSettingsFile(const std::filesystem::path& override = {});

}  // namespace engine
