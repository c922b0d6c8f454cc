#pragma once
// A fixed queue of dash shadows handed out one after another; a shadow goes back by
// BackToPool. An empty queue is filled again with another poolCount shadows.

#include <deque>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class SceneObject;
}

namespace ladderfall {

class ObjectPoolForDash : public engine::Component {
public:
    /// Set when created.
    inline static ObjectPoolForDash* instance = nullptr;

    std::deque<engine::Ref<engine::SceneObject>> objectPool;  ///< the free shadows, next first
    std::vector<engine::Ref<engine::SceneObject>> shadows;    ///< the shadows of the last fill
    std::string shadowPrefab;                                 ///< editor: the shadow template
    int poolCount = 10;
    engine::Ref<engine::SceneObject> output;                  ///< the shadow handed out last

    /// The next shadow, activated.
    engine::SceneObject& ExitPool();
    /// Deactivates the shadow and queues it.
    void BackToPool(engine::SceneObject& obj);

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

private:
    void fillPool();
};

}  // namespace ladderfall
