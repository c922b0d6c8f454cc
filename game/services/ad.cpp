/*
 * Hands the application's id and key to the rewarded-video service, and does nothing when the
 * engine has none.
 */
#include "game/services/ad.h"

#include "engine/core/engine.h"
#include "engine/services/rewarded_video.h"
#include "game/services/ad_settings.h"

namespace ladderfall {

void AD::onStart() {
    if (auto* video = engine().rewardedVideo())
        video->start(adAppId(engine().settings()), adAppKey(engine().settings()));
}

}  // namespace ladderfall
