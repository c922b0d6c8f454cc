#pragma once
// The scene's object pools, one per template: enemies, arrows, decoys. Release hands out an
// active copy of a template at a place, reused or new.

#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math_types.h"
#include "game/player/pool.h"

namespace engine {
class SceneObject;
}

namespace ladderfall {

class PoolManger : public engine::Component {
public:
    /// editor: this scene's pools. Filled before the manager's first frame and not resized
    /// afterwards: the lookup points into it.
    std::vector<Pool> playerProjectilePools;
    /// Template name to its pool; rebuilt when a PoolManger starts.
    inline static std::map<std::string, Pool*> dictionary;
    std::string prefab;  ///< editor: used only by the test operation Cccc

    /// An active copy of the template. A template no PoolManger registered throws std::out_of_range.
    static engine::SceneObject& Release(const std::string& templateName);
    /// The same, placed at a world position and rotation (degrees).
    static engine::SceneObject& Release(const std::string& templateName, engine::Vec3 position,
                                        engine::Vec3 rotation);
    /// The same, also with a local scale.
    static engine::SceneObject& Release(const std::string& templateName, engine::Vec3 position,
                                        engine::Vec3 rotation, engine::Vec3 localScale);
    /// Test operation: releases one copy of `prefab` at this object.
    void Cccc();

    /// Builds the pools; a template listed twice throws std::invalid_argument.
    void onStart() override;
    void onDestroy() override;

private:
    void forgetPools();
};

}  // namespace ladderfall
