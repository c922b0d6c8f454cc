#pragma once
// One pool of copies of a template. A copy is free while it is inactive: handing it out
// activates it, and it comes back by being deactivated. The pool never shrinks and grows
// by one copy whenever every copy is in use.

#include <string>
#include <vector>

#include "engine/core/ref.h"

namespace engine {
class SceneObject;
}

namespace ladderfall {

struct Pool {
    std::string prefab;                                   ///< the template copied
    int size = 1;                                         ///< copies made when the pool starts
    std::vector<engine::Ref<engine::SceneObject>> queue;  ///< every copy made, active or not
    engine::Ref<engine::SceneObject> parent;              ///< the holder the copies are made under

    int Size() const { return size; }
    /// Copies that exist now.
    int RunTimeSize() const { return static_cast<int>(queue.size()); }

    /// Starts the pool under its holder: a new queue and `size` inactive copies.
    void Initialize(engine::SceneObject& holder);
    /// A new inactive copy under the holder, appended to the queue.
    engine::SceneObject& Copy();
    /// The last-made inactive copy, or a new one when every copy is in use.
    engine::SceneObject& AvailableObject();
    /// An available copy, activated.
    engine::SceneObject& prepareObject();
};

}  // namespace ladderfall
