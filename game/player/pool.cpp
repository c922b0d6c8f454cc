#include "game/player/pool.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"

namespace ladderfall {

void Pool::Initialize(engine::SceneObject& holder) {
    queue.clear();
    parent = &holder;
    for (int i = 0; i < size; ++i) Copy();
}

engine::SceneObject& Pool::Copy() {
    if (!parent) throw std::logic_error("the pool of '" + prefab + "' has not been started");
    engine::Engine& engine = parent->engine();
    engine::SceneObject* made = nullptr;
    // Made and put away in one go, so a copy wakes up (its created hooks) only when it is
    // first handed out.
    engine.build([&] {
        made = &engine.instantiate(prefab, parent.get());
        made->setActive(false);
    });
    queue.emplace_back(made);
    return *made;
}

engine::SceneObject& Pool::AvailableObject() {
    // Copies destroyed by someone else are gone for good.
    std::erase_if(queue, [](const engine::Ref<engine::SceneObject>& copy) { return !copy || copy->destroyPending(); });
    engine::SceneObject* found = nullptr;
    for (const auto& copy : queue)
        if (!copy->activeSelf()) found = copy.get();
    return found ? *found : Copy();
}

engine::SceneObject& Pool::prepareObject() {
    engine::SceneObject& copy = AvailableObject();
    copy.setActive(true);
    return copy;
}

}  // namespace ladderfall
