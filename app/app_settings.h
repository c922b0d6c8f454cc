#pragma once
// Every setting the application knows, with its compiled-in default.

#include "engine/services/desktop_rewarded_video.h"

namespace engine {
class Settings;
}

namespace app {

void defineAppSettings(engine::Settings& settings);

/// The desktop advertising stand-in as the settings configure it.
engine::DesktopRewardedVideo::Config desktopAdsConfig(const engine::Settings& settings);

}  // namespace app
