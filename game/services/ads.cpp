/*
 * Forwards a button's call to the platform SDK, or does nothing without one.
 */
#include "game/services/ads.h"

#include "engine/core/engine.h"
#include "engine/services/platform_sdk.h"

namespace ladderfall {

void Ads::Ads_Show() {
    if (auto* sdk = engine().platformSdk()) sdk->callActivityMethod(kShowRedPacket);
}

}  // namespace ladderfall
