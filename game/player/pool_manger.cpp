/*
 * Builds one pool per template at start and serves copies from them through static calls, so
 * callers need no manager reference. onStart registers each pool's address under its template
 * name; Release looks the name up and lets that pool pick or make a copy. The lookup is shared
 * between managers, so a start must come before the first Release.
 */
#include "game/player/pool_manger.h"

#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"

namespace ladderfall {

void PoolManger::onStart() {
    dictionary.clear();
    for (Pool& pool : playerProjectilePools) {
        // Checked before registering, since the assignment below would silently replace the first
        // pool's entry.
        if (dictionary.count(pool.prefab))
            throw std::invalid_argument("the template '" + pool.prefab + "' has two pools");
        dictionary[pool.prefab] = &pool;
        engine::SceneObject& holder = engine().create("Pool:" + pool.prefab, &object());
        pool.Initialize(holder);
    }
}

void PoolManger::onDestroy() { forgetPools(); }

void PoolManger::forgetPools() {
    // The lookup is static: it must not point into a scene that is gone.
    std::erase_if(dictionary, [this](const auto& entry) {
        // Entries are matched by address, not name, so a manager destroyed late leaves a newer
        // manager's entries alone.
        for (const Pool& pool : playerProjectilePools)
            if (entry.second == &pool) return true;
        return false;
    });
}

engine::SceneObject& PoolManger::Release(const std::string& templateName) {
    const auto it = dictionary.find(templateName);
    if (it == dictionary.end()) throw std::out_of_range("no pool holds the template '" + templateName + "'");
    return it->second->prepareObject();
}

engine::SceneObject& PoolManger::Release(const std::string& templateName, engine::Vec3 position,
                                         engine::Vec3 rotation) {
    // The copy is already activated here, before it is placed.
    engine::SceneObject& copy = Release(templateName);
    engine::Transform& t = copy.transform();
    t.setPosition(position);
    t.setLocalEulerAngles({rotation.x, rotation.y, t.localEulerAngles().z});
    t.setRotationZ(rotation.z);
    return copy;
}

engine::SceneObject& PoolManger::Release(const std::string& templateName, engine::Vec3 position,
                                         engine::Vec3 rotation, engine::Vec3 localScale) {
    engine::SceneObject& copy = Release(templateName, position, rotation);
    copy.transform().setLocalScale(localScale);
    return copy;
}

void PoolManger::Cccc() { Release(prefab, transform().position(), {}); }

}  // namespace ladderfall
