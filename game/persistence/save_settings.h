#pragma once
// The save store's one setting: the key text every save file is encrypted under. It is a
// secret: never logged, shown or written into a message.

#include <string>
#include <string_view>

namespace engine {
class Settings;
}

namespace ladderfall {

inline constexpr const char* kSaveKeySetting = "save_key";
/// The key text the game has always used; players' existing saves open only under it.
inline constexpr std::string_view kDefaultSaveKey = "hv7Rk2mQp9TzL4wN8cYs3bJf6gDx1aUe";

/// Adds the key to the application's settings table (secret; it must be 32 bytes).
void defineSaveSettings(engine::Settings& settings);

/// The key from the settings when they define it, else the default.
std::string saveKey(const engine::Settings* settings);

}  // namespace ladderfall
