/*
 * Prepares the online services for an engine and, in a separate call, builds the one object whose
 * components stay alive from scene to scene.
 */
#include "game/services/start_up.h"

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "game/services/ad.h"
#include "game/services/ad_do.h"
#include "game/services/ad_s.h"
#include "game/services/ads.h"
#include "game/services/http_manger.h"
#include "game/services/hykd.h"
#include "game/services/main.h"
#include "game/services/net_work_http.h"
#include "game/services/quorvel_backend.h"
#include "game/services/quorvel_tap.h"

namespace ladderfall {

void prepareOnlineServices(engine::Engine& engine) {
    QuorvelBackend::Initialize(engine);
    // Comes before WarmUp; called after it, it would act on the warm-up just begun.
    QuorvelTap::Reset();
    QuorvelTap::WarmUp(engine);
}

void addStartUpObject(engine::Engine& engine) {
    // Nothing here looks for an existing start-up object, so call this once per engine.
    engine::SceneObject& o = engine.create(kStartUpObject);
    engine.keepAcrossLoads(o);
    o.add<Main>();
    o.add<AD>();
    o.add<Ads>();
    o.add<Ad_S>();
    o.add<Ad_Do>();
    o.add<HYKD>();
    o.add<HTTPManger>();
    o.add<NetWorkHttp>();
}

}  // namespace ladderfall
