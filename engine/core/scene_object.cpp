/*
 * Keeps the object tree consistent while activity, parents and sibling order change. Parent and
 * child links are plain pointers; the engine owns the objects. Activation and re-parenting first
 * refresh the cached hierarchy flags and only then notify the engine, so whatever it runs sees the
 * finished tree.
 */
#include "engine/core/scene_object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/component.h"
#include "engine/core/engine.h"

namespace engine {

SceneObject::SceneObject(Engine& engine, std::string name, std::uint64_t id)
    : engine_(&engine), name_(std::move(name)), id_(id), transform_(*this) {}

// Defined here because destroying components_ needs the complete Component type, which the header
// only forward-declares.
SceneObject::~SceneObject() = default;

void SceneObject::setLayer(int layer) {
    if (layer < 0 || layer > 31) throw std::invalid_argument("layer " + std::to_string(layer) + " is outside 0–31");
    if (layer == layer_) return;
    layer_ = layer;
    // Relaxed order makes the count itself atomic but does not publish layer_ to other threads.
    layerChanges_.fetch_add(1, std::memory_order_relaxed);
}

void SceneObject::refreshHierarchy() {
    // Reads the parent's cached flag, so the parent must be up to date first; the recursion
    // therefore runs from the top down.
    inHierarchy_ = activeSelf_ && (!parent_ || parent_->inHierarchy_);
    for (SceneObject* c : children_) c->refreshHierarchy();
}

void SceneObject::setActive(bool active) {
    if (active == activeSelf_ || destroyed_) return;
    const bool parentActive = !parent_ || parent_->activeInHierarchy();
    activeSelf_ = active;
    refreshHierarchy();
    // Under an inactive parent the effective state stays off either way, so only the object's own
    // flag changes.
    if (!parentActive) return;
    if (active)
        engine_->notifyActivated(*this);
    else
        engine_->notifyDeactivated(*this);
}

SceneObject* SceneObject::findChild(const std::string& path) const {
    const SceneObject* at = this;
    std::size_t begin = 0;
    while (begin <= path.size()) {
        // For "a/b" the parts are [0, 1) and [2, 3); begin then becomes 4, past the size of 3, and
        // the loop ends. An empty path still runs once, looking for a child with an empty name.
        const std::size_t end = std::min(path.find('/', begin), path.size());
        const std::string part = path.substr(begin, end - begin);
        const SceneObject* next = nullptr;
        for (const SceneObject* c : at->children_)
            if (c->name_ == part && !c->destroyPending_) {
                next = c;
                // The first match is final: if it lacks the next part, a later sibling of the same
                // name is not tried.
                break;
            }
        if (!next) return nullptr;
        at = next;
        begin = end + 1;
    }
    return const_cast<SceneObject*>(at);
}

void SceneObject::setParent(SceneObject* parent, bool keepWorld) {
    if (parent == parent_ || destroyed_) return;
    // The walk starts at the new parent itself, so making an object its own parent throws too,
    // before anything has changed.
    for (const SceneObject* p = parent; p; p = p->parent_)
        if (p == this) throw std::invalid_argument("cannot make " + name_ + " a child of its own descendant");
    const bool wasActive = activeInHierarchy();
    // World values must be read while the old parent is still linked.
    const Vec3 worldPos = transform_.position();
    const float worldRot = transform_.rotationZ();
    const Vec3 worldScale = transform_.lossyScale();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    refreshHierarchy();
    transform_.invalidate();
    if (keepWorld) {
        transform_.setPosition(worldPos);
        transform_.setRotationZ(worldRot);
        const Vec3 ps = parent_ ? parent_->transform_.lossyScale() : Vec3{1, 1, 1};
        // World scale 6 under a parent scale of 2 gives local 3; a zero parent axis cannot be
        // divided out, so the world value is used as it is.
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        transform_.setLocalScale({div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
    }
    const bool nowActive = activeInHierarchy();
    if (wasActive && !nowActive) engine_->notifyDeactivated(*this);
    if (!wasActive && nowActive) engine_->notifyActivated(*this);
}

void SceneObject::setAsLastSibling() {
    if (!parent_) return;
    auto& c = parent_->children_;
    std::erase(c, this);
    c.push_back(this);
}

void SceneObject::setAsFirstSibling() {
    if (!parent_) return;
    auto& c = parent_->children_;
    std::erase(c, this);
    c.insert(c.begin(), this);
}

std::size_t SceneObject::siblingIndex() const {
    if (!parent_) return 0;
    const auto& c = parent_->children_;
    return static_cast<std::size_t>(std::find(c.begin(), c.end(), this) - c.begin());
}

void SceneObject::attach(std::unique_ptr<Component> component) {
    if (destroyed_) throw std::logic_error("cannot add a component to destroyed object " + name_);
    component->object_ = this;
    Component& c = *component;
    components_.push_back(std::move(component));
    // A remembered "none" for this type would otherwise hide the new component from get().
    forgetLookups();
    engine_->onAttached(c);
}

bool SceneObject::isComponentDestroyPending(const Component& c) { return c.destroyPending_; }

void SceneObject::collectSubtree(std::vector<SceneObject*>& out) {
    out.push_back(this);
    for (SceneObject* c : children_) c->collectSubtree(out);
}

}  // namespace engine
