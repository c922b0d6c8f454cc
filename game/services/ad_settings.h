#pragma once
// The advertising settings the game reads: the application's id and key (the key is a
// secret) and the two placements. The application defines them from the names and
// defaults here; without settings (tests) the defaults apply.

#include <string>
#include <string_view>

namespace engine {
class Settings;
}

namespace ladderfall {

inline constexpr const char* kAdAppIdSetting = "ads_app_id";
inline constexpr const char* kAdAppKeySetting = "ads_app_key";
inline constexpr const char* kAdMainPlacementSetting = "ads_main_placement";
inline constexpr const char* kAdSummaryPlacementSetting = "ads_summary_placement";

inline constexpr std::string_view kDefaultAdAppId = "a5e2c91f04b7d3";
inline constexpr std::string_view kDefaultAdAppKey = "7c1e9a40d2f86b35e0a47c9d13f25b68";
/// Every advert button but the run summary's shows this placement.
inline constexpr std::string_view kDefaultMainPlacement = "b3f08d6e19a2c4";
/// The run summary's doubled gold has a placement of its own.
inline constexpr std::string_view kDefaultSummaryPlacement = "b7a41c0e95d2f3";

/// An application or placement id: a lowercase letter and 13 hexadecimal digits.
bool isAdIdForm(std::string_view text);
/// An application key: 32 hexadecimal digits.
bool isAdKeyForm(std::string_view text);

/// Each reads its setting when the settings define it, else the default.
std::string adAppId(const engine::Settings* settings);
std::string adAppKey(const engine::Settings* settings);
std::string mainPlacementId(const engine::Settings* settings);
std::string summaryPlacementId(const engine::Settings* settings);

}  // namespace ladderfall
