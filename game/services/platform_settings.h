#pragma once
// The game platform SDK's start-up settings: the game's id (5 digits), the default password
// (4 digits, a secret), the contact address for password recovery (an e-mail address) and
// the screen orientation code (1). The application defines them from the names and
// defaults here; without settings (tests) the defaults apply.

#include <string_view>

#include "engine/services/platform_sdk.h"

namespace engine {
class Settings;
}

namespace ladderfall {

inline constexpr const char* kPlatformGameIdSetting = "platform_game_id";
inline constexpr const char* kPlatformPasswordSetting = "platform_default_password";
inline constexpr const char* kPlatformContactSetting = "platform_contact";
inline constexpr const char* kPlatformOrientationSetting = "platform_orientation";

inline constexpr std::string_view kDefaultPlatformGameId = "27351";
inline constexpr std::string_view kDefaultPlatformPassword = "2580";
inline constexpr std::string_view kDefaultPlatformContact = "help@ladderfall.example";
inline constexpr int kPlatformOrientation = 1;

/// The start parameters as the settings give them.
engine::PlatformSdk::StartParameters platformStartParameters(const engine::Settings* settings);

}  // namespace ladderfall
