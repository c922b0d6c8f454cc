/*
 * Looks up the advertising ids and key by setting name, and checks the form of such values
 * separately: the readers do not call the checks.
 */
#include "game/services/ad_settings.h"

#include <algorithm>
#include <cctype>

#include "engine/services/settings.h"

namespace ladderfall {

namespace {
// True for empty text, so callers check the length themselves. The cast is needed because isxdigit
// is undefined for negative char values.
bool allHex(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

std::string read(const engine::Settings* settings, const char* name, std::string_view fallback) {
    if (settings) {
        const auto& defs = settings->definitions();
        // A defined setting wins even when its value is empty; the fallback serves only a missing
        // name or null settings.
        if (std::any_of(defs.begin(), defs.end(), [&](const auto& d) { return d.name == name; }))
            return settings->getString(name);
    }
    return std::string(fallback);
}
}  // namespace

bool isAdIdForm(std::string_view text) {
    // The length test comes first so that text[0] exists. Later digits may be upper case.
    return text.size() == 14 && text[0] >= 'a' && text[0] <= 'z' && allHex(text.substr(1));
}

bool isAdKeyForm(std::string_view text) { return text.size() == 32 && allHex(text); }

std::string adAppId(const engine::Settings* settings) { return read(settings, kAdAppIdSetting, kDefaultAdAppId); }

std::string adAppKey(const engine::Settings* settings) { return read(settings, kAdAppKeySetting, kDefaultAdAppKey); }

std::string mainPlacementId(const engine::Settings* settings) {
    return read(settings, kAdMainPlacementSetting, kDefaultMainPlacement);
}

std::string summaryPlacementId(const engine::Settings* settings) {
    return read(settings, kAdSummaryPlacementSetting, kDefaultSummaryPlacement);
}

}  // namespace ladderfall
