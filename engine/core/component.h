#pragma once
// The base of all behaviour: a component lives on one scene object and receives the
// engine's hooks. Game classes derive from it and keep the game's own names.

#include <functional>
#include <map>
#include <string>

#include "engine/core/ref.h"
#include "engine/core/sequence.h"

namespace engine {

class Engine;
class SceneObject;
class Transform;
class Collider;
struct Collision;

class Component : public Tracked {
public:
    Component() = default;
    ~Component() override = default;

    SceneObject& object() const { return *object_; }
    Transform& transform() const;
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    /// Enabling and disabling call the enabled and disabled hooks while the object is active.
    void setEnabled(bool on);
    /// Enabled, and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Hooks, in the order the engine calls them.
    virtual void onCreate() {}   ///< the object first became active
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void onStart() {}    ///< once, before the first update, only while active and enabled
    // The engine skips a per-frame hook a component does not override: the empty base
    // hook marks itself when first called. Overrides never call these base hooks.
    virtual void update() { skipHooks_ |= kSkipUpdate; }
    virtual void lateUpdate() { skipHooks_ |= kSkipLateUpdate; }
    virtual void fixedUpdate() { skipHooks_ |= kSkipFixedUpdate; }
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}
    virtual void onCollisionEnter(const Collision& /*collision*/) {}
    virtual void onDestroy() {}

    /// Runs the sequence's first step now and the rest on later frames.
    SequenceHandle start(Sequence sequence);
    void stop(SequenceHandle handle);
    void stopAllSequences();

    /// Registers a named operation that animation events may call on this component.
    void onAnimationEvent(const std::string& name, std::function<void()> handler);
    /// Calls the named operation if this component registered it; returns whether it did.
    bool fireAnimationEvent(const std::string& name);

    /// The component's class name, for logs.
    std::string typeName() const;

    template <class T>
    T* get() const;

private:
    friend class SceneObject;
    friend class Engine;
    static constexpr unsigned char kSkipUpdate = 1, kSkipLateUpdate = 2, kSkipFixedUpdate = 4;
    SceneObject* object_ = nullptr;
    unsigned char skipHooks_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // onEnable ran without a matching onDisable
    bool destroyPending_ = false;
    std::map<std::string, std::function<void()>> animationEvents_;
};

}  // namespace engine

#include "engine/core/scene_object.h"

namespace engine {
template <class T>
T* Component::get() const {
    return object_->get<T>();
}
}  // namespace engine
