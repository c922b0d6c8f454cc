/*
 * Recycles dash shadows through a queue: ExitPool takes from the front, BackToPool adds to the
 * back, and fillPool builds a new batch at start or whenever no usable shadow is left.
 */
#include "game/player/object_pool_for_dash.h"

#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"

namespace ladderfall {

void ObjectPoolForDash::onCreate() { instance = this; }

void ObjectPoolForDash::onDestroy() {
    if (instance == this) instance = nullptr;
}

void ObjectPoolForDash::onStart() {
    shadows.assign(static_cast<std::size_t>(poolCount > 0 ? poolCount : 0), {});
    objectPool.clear();
    fillPool();
}

void ObjectPoolForDash::fillPool() {
    // ExitPool reads the front right after a refill, so a count that would leave the queue empty
    // must throw here.
    if (poolCount <= 0) throw std::out_of_range("the dash shadow queue holds no shadows");
    shadows.assign(static_cast<std::size_t>(poolCount), {});
    for (std::size_t i = 0; i < shadows.size(); ++i) {
        engine::SceneObject* shadow = nullptr;
        engine().build([&] { shadow = &engine().instantiate(shadowPrefab, &object()); });
        shadows[i] = shadow;
        BackToPool(*shadow);
    }
}

engine::SceneObject& ObjectPoolForDash::ExitPool() {
    // Shadows destroyed by someone else are skipped.
    while (!objectPool.empty() && (!objectPool.front() || objectPool.front()->destroyPending())) objectPool.pop_front();
    // Shadows still out are not reclaimed: with poolCount 10, an eleventh request builds ten more,
    // and the queue holds 20 once all return.
    if (objectPool.empty()) fillPool();
    engine::SceneObject& shadow = *objectPool.front();
    objectPool.pop_front();
    shadow.setActive(true);
    output = &shadow;
    return shadow;
}

void ObjectPoolForDash::BackToPool(engine::SceneObject& obj) {
    obj.setActive(false);
    objectPool.emplace_back(&obj);
}

}  // namespace ladderfall
