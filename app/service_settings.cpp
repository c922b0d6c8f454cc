#include "app/service_settings.h"

#include <string>

#include "engine/services/settings.h"
#include "game/services/platform_settings.h"
#include "game/services/quorvel_backend.h"
#include "game/services/service_url.h"

namespace app {

namespace {
constexpr const char* kPlatformStatus = "platform_desktop_status";
constexpr const char* kPlatformDelay = "platform_desktop_delay";
constexpr const char* kStoreBehaviour = "store_desktop_behaviour";
constexpr const char* kStoreDelay = "store_desktop_delay";
constexpr const char* kStoreAccount = "store_desktop_account";
constexpr const char* kStoreSignedIn = "store_desktop_signed_in";

// Builds a check that answers with an empty string for an acceptable value and with the complaint
// otherwise, such as "must be 5 decimal digits". A value that is not text passes, since only the
// form of text is judged here. The lambda keeps the bare pointer to form, so pass a string literal
// or something that lives as long as the check.
engine::Settings::Check textForm(bool (*good)(std::string_view), const char* form) {
    return [good, form](const engine::Settings::Value& v) -> std::string {
        const auto* s = std::get_if<std::string>(&v);
        return s && !good(*s) ? std::string("must be ") + form : std::string();
    };
}

// The integer counterpart of textForm, for a setting with a single permitted value: with wanted at
// 1, a 2 gives "must be 1", while a value of another type passes.
engine::Settings::Check exactly(int wanted) {
    return [wanted](const engine::Settings::Value& v) -> std::string {
        const auto* i = std::get_if<int>(&v);
        return i && *i != wanted ? "must be " + std::to_string(wanted) : std::string();
    };
}
}  // namespace

void defineServiceSettings(engine::Settings& s) {
    using engine::DesktopPlatformSdk;
    using engine::DesktopStoreLogin;
    using engine::Settings;
    s.define({ladderfall::kPlatformGameIdSetting, std::string(ladderfall::kDefaultPlatformGameId),
              "the game platform's game id (5 decimal digits)", false,
              textForm(DesktopPlatformSdk::isGameIdForm, "5 decimal digits")});
    s.define({ladderfall::kPlatformPasswordSetting, std::string(ladderfall::kDefaultPlatformPassword),
              "the anti-addiction module's default password (4 decimal digits)", true,
              textForm(DesktopPlatformSdk::isPasswordForm, "4 decimal digits")});
    s.define({ladderfall::kPlatformContactSetting, std::string(ladderfall::kDefaultPlatformContact),
              "the e-mail address players write to for a lost password", false,
              textForm(DesktopPlatformSdk::isContactForm, "an e-mail address")});
    s.define({ladderfall::kPlatformOrientationSetting, ladderfall::kPlatformOrientation,
              "the platform's screen orientation code (1)", false, exactly(ladderfall::kPlatformOrientation)});
    s.define({ladderfall::kLegacyAddressSetting, std::string(ladderfall::kDefaultLegacyAddress),
              "the old builds' server address (IPv4), redirected to the configured backend", false,
              textForm(ladderfall::isIpv4Address, "an IPv4 address")});

    // The desktop has neither store nor platform; their stand-ins play each path on request.
    const DesktopPlatformSdk::Config platform;
    s.define({kPlatformStatus, platform.status,
              "the status the desktop's platform stand-in reports: 100, 1001, 1002, 1003, 2005 or any other code",
              false, Settings::between(0, 99999)});
    s.define({kPlatformDelay, platform.delaySeconds, "seconds before the platform stand-in reports", false,
              Settings::between(0, 60)});
    const DesktopStoreLogin::Config store;
    // Kept as a name rather than a number; desktopStoreLoginConfig turns it back with
    // behaviourFromName, so both directions must know the same names.
    s.define({kStoreBehaviour, DesktopStoreLogin::behaviourName(store.behaviour),
              "what the desktop's store login stand-in does: success, failure, no_answer or no_account", false,
              Settings::oneOf(DesktopStoreLogin::behaviourNames())});
    s.define({kStoreDelay, store.delaySeconds, "seconds the store login stand-in takes to answer", false,
              Settings::between(0, 60)});
    s.define({kStoreAccount, store.accountName, "the account name the store login stand-in signs in", false, {}});
    s.define({kStoreSignedIn,
              store.signedIn,
              "whether the store login stand-in starts with the account signed in",
              false,
              {}});
}

engine::DesktopPlatformSdk::Config desktopPlatformConfig(const engine::Settings& s) {
    engine::DesktopPlatformSdk::Config config;
    config.status = s.getInt(kPlatformStatus);
    config.delaySeconds = s.getDouble(kPlatformDelay);
    return config;
}

engine::DesktopStoreLogin::Config desktopStoreLoginConfig(const engine::Settings& s) {
    engine::DesktopStoreLogin::Config config;
    // A name that matches no behaviour leaves the Config's own default in place instead of
    // failing.
    if (const auto behaviour = engine::DesktopStoreLogin::behaviourFromName(s.getString(kStoreBehaviour)))
        config.behaviour = *behaviour;
    config.delaySeconds = s.getDouble(kStoreDelay);
    config.accountName = s.getString(kStoreAccount);
    config.signedIn = s.getBool(kStoreSignedIn);
    return config;
}

}  // namespace app
