#pragma once
// The settings of the platform services: the game platform SDK's start parameters, the
// backend's legacy address, and what the desktop's stand-ins for the platform SDK and the
// store login do.

#include "engine/services/desktop_platform_sdk.h"
#include "engine/services/desktop_store_login.h"

namespace engine {
class Settings;
}

namespace app {

void defineServiceSettings(engine::Settings& settings);

engine::DesktopPlatformSdk::Config desktopPlatformConfig(const engine::Settings& settings);
engine::DesktopStoreLogin::Config desktopStoreLoginConfig(const engine::Settings& settings);

}  // namespace app
