/*
 * Builds the SDK's start parameters value by value: each comes from the settings when its name is
 * defined there and otherwise from the header's default, so partly defined settings still give a
 * full set.
 */
#include "game/services/platform_settings.h"

#include <algorithm>
#include <string>

#include "engine/services/settings.h"

namespace ladderfall {

namespace {
// Asks for the definition, not the value: a setting defined as empty text is used as it is,
// without the default. Null settings define nothing, which also keeps the callers from reading
// through a null pointer.
bool defines(const engine::Settings* settings, const char* name) {
    if (!settings) return false;
    const auto& defs = settings->definitions();
    return std::any_of(defs.begin(), defs.end(), [&](const auto& d) { return d.name == name; });
}

std::string text(const engine::Settings* settings, const char* name, std::string_view fallback) {
    return defines(settings, name) ? settings->getString(name) : std::string(fallback);
}
}  // namespace

engine::PlatformSdk::StartParameters platformStartParameters(const engine::Settings* settings) {
    engine::PlatformSdk::StartParameters p;
    p.gameId = text(settings, kPlatformGameIdSetting, kDefaultPlatformGameId);
    p.defaultPassword = text(settings, kPlatformPasswordSetting, kDefaultPlatformPassword);
    p.contact = text(settings, kPlatformContactSetting, kDefaultPlatformContact);
    p.orientation = defines(settings, kPlatformOrientationSetting) ? settings->getInt(kPlatformOrientationSetting)
                                                                   : kPlatformOrientation;
    return p;
}

}  // namespace ladderfall
