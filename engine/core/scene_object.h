#pragma once
// A scene object: name, tag, layer, active flag, a transform, children and components.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace engine {

class Engine;
class Component;

class SceneObject : public Tracked {
public:
    SceneObject(Engine& engine, std::string name, std::uint64_t id);
    ~SceneObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(const std::string& tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    /// Layers run 0–31.
    void setLayer(int layer);
    /// Counts layer changes of every object in the process, so a cache of layers can tell
    /// cheaply whether it may be stale.
    static std::uint64_t layerChanges() { return layerChanges_.load(std::memory_order_relaxed); }
    /// Creation order; stable and unique within an engine.
    std::uint64_t id() const { return id_; }
    /// The template this object was made from, empty for hand-made objects.
    const std::string& templateName() const { return templateName_; }

    bool activeSelf() const { return activeSelf_; }
    /// Active itself and through every parent (kept up to date, so it is cheap to ask).
    bool activeInHierarchy() const { return inHierarchy_ && !destroyed_; }
    /// Deactivation ends every sequence of the subtree's components; tweens keep running.
    void setActive(bool active);
    bool destroyPending() const { return destroyPending_; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    SceneObject* parent() const { return parent_; }
    const std::vector<SceneObject*>& children() const { return children_; }
    SceneObject* child(std::size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
    /// The child at a path of names ("a/b" walks down), matching direct children at each step.
    SceneObject* findChild(const std::string& path) const;
    /// Re-parents; keepWorld keeps the world position (otherwise the local values stay).
    void setParent(SceneObject* parent, bool keepWorld = true);
    /// Moves this object to the end of its parent's children (drawn last, on top).
    void setAsLastSibling();
    void setAsFirstSibling();
    std::size_t siblingIndex() const;

    template <class T, class... Args>
    T& add(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        attach(std::move(component));
        return ref;
    }
    /// The first component of type T that is not being destroyed. Answers are remembered per
    /// type until a component is added or removed: crowds ask the same thing every frame.
    template <class T>
    T* get() const {
        const void* key = &kLookupKey<T>;
        for (Lookup& l : lookups_) {
            if (l.key != key) continue;
            if (!l.component || !isComponentDestroyPending(*l.component)) return static_cast<T*>(l.typed);
            l = find<T>(key);  // the remembered one is on its way out: a later one may stand in
            return static_cast<T*>(l.typed);
        }
        lookups_.push_back(find<T>(key));
        return static_cast<T*>(lookups_.back().typed);
    }
    /// Searches this object, then its children depth first.
    template <class T>
    T* getInChildren(bool includeInactive = false) const {
        if (includeInactive || activeInHierarchy())
            if (T* t = get<T>()) return t;
        for (SceneObject* c : children_)
            if (T* t = c->getInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void getAllInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (includeInactive || activeInHierarchy())
            for (const auto& c : components_)
                if (auto* t = dynamic_cast<T*>(c.get()); t && !isComponentDestroyPending(*c)) out.push_back(t);
        for (SceneObject* c : children_) c->getAllInChildren<T>(out, includeInactive);
    }
    /// Searches this object, then its parents.
    template <class T>
    T* getInParent() const {
        for (const SceneObject* o = this; o; o = o->parent_)
            if (T* t = o->get<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    Engine& engine() const { return *engine_; }

private:
    friend class Engine;
    template <class T>
    static constexpr char kLookupKey = 0;  // its address stands for T
    struct Lookup {
        const void* key;
        Component* component;  // null when there is none
        void* typed;           // the same component as a T*
    };
    template <class T>
    Lookup find(const void* key) const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !isComponentDestroyPending(*c)) return {key, c.get(), t};
        return {key, nullptr, nullptr};
    }
    void forgetLookups() { lookups_.clear(); }
    void attach(std::unique_ptr<Component> component);
    static bool isComponentDestroyPending(const Component& c);
    void collectSubtree(std::vector<SceneObject*>& out);
    /// Recomputes the cached hierarchy flag of this subtree after an activation or re-parent.
    void refreshHierarchy();

    inline static std::atomic<std::uint64_t> layerChanges_{0};

    Engine* engine_;
    std::string name_;
    std::string tag_ = "Untagged";
    std::string templateName_;
    std::uint64_t id_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool inHierarchy_ = true;
    bool destroyPending_ = false;
    bool destroyed_ = false;
    Transform transform_;
    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    mutable std::vector<Lookup> lookups_;
};

}  // namespace engine
