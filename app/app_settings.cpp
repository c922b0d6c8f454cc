#include "app/app_settings.h"

#include <string>

#include "app/service_settings.h"
#include "engine/services/settings.h"
#include "game/persistence/save_settings.h"
#include "game/services/ad_settings.h"

namespace app {

namespace {
constexpr const char* kAdsBehaviour = "ads_desktop_behaviour";
constexpr const char* kAdsLoadDelay = "ads_desktop_load_delay";
constexpr const char* kAdsAdvertSeconds = "ads_desktop_advert_seconds";

// A check answers with an error text, and an empty text means the value is accepted. A value that
// is not a string also gets the empty text, so this judges only the form of strings.
engine::Settings::Check idForm() {
    return [](const engine::Settings::Value& v) -> std::string {
        const auto* s = std::get_if<std::string>(&v);
        return s && !ladderfall::isAdIdForm(*s) ? "must be a lowercase letter and 13 hexadecimal digits" : "";
    };
}

engine::Settings::Check keyForm() {
    return [](const engine::Settings::Value& v) -> std::string {
        const auto* s = std::get_if<std::string>(&v);
        return s && !ladderfall::isAdKeyForm(*s) ? "must be 32 hexadecimal digits" : "";
    };
}
}  // namespace

void defineAppSettings(engine::Settings& s) {
    using engine::Settings;
    // The two limits pair up as 16:9 (320x180 and 7680x4320), but each side is checked alone, so a
    // 320x4320 window passes.
    s.define({"window_width", 1280, "window width in pixels", false, Settings::between(320, 7680)});
    s.define({"window_height", 720, "window height in pixels", false, Settings::between(180, 4320)});
    s.define({"fullscreen", false, "start in full screen", false, {}});
    s.define({"sound_volume", 1.0, "sound effect volume, 0 to 1", false, Settings::between(0, 1)});
    s.define({"music_volume", 0.6, "music volume, 0 to 1", false, Settings::between(0, 1)});
    s.define({"font", std::string(), "a font file with Chinese glyphs (empty: the system's CJK font)", false, {}});
    ladderfall::defineSaveSettings(s);

    // The explicit std::string gives the default the type that idForm looks for with get_if.
    s.define({ladderfall::kAdAppIdSetting, std::string(ladderfall::kDefaultAdAppId),
              "the advertising application id (a lowercase letter and 13 hexadecimal digits)", false, idForm()});
    s.define({ladderfall::kAdAppKeySetting, std::string(ladderfall::kDefaultAdAppKey),
              "the advertising application key (32 hexadecimal digits)", true, keyForm()});
    s.define({ladderfall::kAdMainPlacementSetting, std::string(ladderfall::kDefaultMainPlacement),
              "the placement of every advert button but the run summary's", false, idForm()});
    s.define({ladderfall::kAdSummaryPlacementSetting, std::string(ladderfall::kDefaultSummaryPlacement),
              "the placement of the run summary's doubled gold", false, idForm()});

    // The desktop has no advertising network; its stand-in plays each path on request.
    const engine::DesktopRewardedVideo::Config ads;
    // The defaults come from a default-constructed Config, so an untouched setting gives the same
    // result as the struct itself.
    s.define({kAdsBehaviour, engine::DesktopRewardedVideo::behaviourName(ads.behaviour),
              "what the desktop's stand-in adverts do: fill, no_fill, load_failure or play_failure", false,
              Settings::oneOf(engine::DesktopRewardedVideo::behaviourNames())});
    s.define({kAdsLoadDelay, ads.loadDelaySeconds, "seconds a stand-in advert takes to load", false,
              Settings::between(0, 60)});
    s.define({kAdsAdvertSeconds, ads.advertSeconds, "seconds a stand-in advert plays before its reward", false,
              Settings::between(0.5, 120)});
    defineServiceSettings(s);
}

engine::DesktopRewardedVideo::Config desktopAdsConfig(const engine::Settings& s) {
    engine::DesktopRewardedVideo::Config config;
    // A name that behaviourFromName does not know leaves the Config's own default behaviour in
    // place.
    if (const auto behaviour = engine::DesktopRewardedVideo::behaviourFromName(s.getString(kAdsBehaviour)))
        config.behaviour = *behaviour;
    config.loadDelaySeconds = s.getDouble(kAdsLoadDelay);
    config.advertSeconds = s.getDouble(kAdsAdvertSeconds);
    return config;
}

}  // namespace app
