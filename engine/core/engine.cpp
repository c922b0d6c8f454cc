/*
 * Owns the scene objects and service modules and drives them one frame at a time through step.
 * Components of an active object are created and enabled at once, or when the outermost build
 * ends, then queued for runStarts, which also enters them into hooked_. The per-frame walks use
 * live_, a filtered copy of hooked_ rebuilt when liveDirty_ is set, so code that changes what is
 * active must set that flag. destroy only marks and queues; flushDestroys later runs the hooks and
 * frees the memory.
 */
#include "engine/core/engine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/animation/animation_system.h"
#include "engine/core/sequence_scheduler.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/services/debug_log.h"
#include "engine/services/silent_audio.h"
#include "engine/services/main_thread_queue.h"
#include "engine/services/prefs.h"
#include "engine/services/random.h"
#include "engine/services/text_resources.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/event_system.h"
#include "engine/ui/toasts.h"

namespace engine {

namespace {
// At most this many fixed steps run in one frame, so a long frame cannot snowball.
constexpr int kMaxFixedStepsPerFrame = 8;
// Rounding may leave the accumulator a hair short of a full step; this slack runs that step now
// instead of a frame late.
constexpr float kFixedEpsilon = 1e-6f;
}  // namespace

Engine::Engine(EngineConfig config)
    : config_(std::move(config)), screenWidth_(config_.screenWidth), screenHeight_(config_.screenHeight) {
    log_ = std::make_unique<DebugLog>();
    random_ = std::make_unique<Random>(config_.seed);
    mainThread_ = std::make_unique<MainThreadQueue>();
    const auto prefsFile = config_.dataDirectory.empty() ? std::filesystem::path{} : config_.dataDirectory / "prefs.json";
    prefs_ = std::make_unique<Prefs>(prefsFile, [this](const std::string& m) { log_->write(m); });
    text_ = std::make_unique<TextResources>(config_.textDirectory);
    input_ = std::make_unique<Input>();
    sequences_ = std::make_unique<SequenceScheduler>(*this);
    tweens_ = std::make_unique<TweenManager>(*this);
    physics_ = std::make_unique<PhysicsWorld>(*this);
    animation_ = std::make_unique<AnimationSystem>(*this);
    events_ = std::make_unique<EventSystem>(*this);
    toasts_ = std::make_unique<Toasts>(*this);
    audio_ = std::make_shared<SilentAudio>();
}

void Engine::setAudio(std::shared_ptr<Audio> service) {
    audio_ = service ? std::move(service) : std::make_shared<SilentAudio>();
}

Engine::~Engine() {
    // The platform services stop first: an advertising SDK may still call back while it
    // shuts down, and what it posts to (the main-thread queue, the log) must be there to
    // take it. Then the objects, while the modules their hooks talk to still exist.
    rewardedVideo_.reset();
    // The roots are copied out first: destroy hooks may create objects, and growing objects_ would
    // break a loop over it.
    std::vector<SceneObject*> roots;
    for (const auto& o : objects_)
        if (!o->parent_ && !o->destroyed_) roots.push_back(o.get());
    for (SceneObject* r : roots) destroyNow(*r);
    objects_.clear();
}

// ---------------------------------------------------------------- objects

SceneObject& Engine::create(const std::string& name, SceneObject* parent) {
    auto object = std::make_unique<SceneObject>(*this, name, nextObjectId_++);
    SceneObject& ref = *object;
    // Ids only grow and new objects go at the end, so objects_ stays in id order and hookOrder can
    // compare ids instead of positions.
    objects_.push_back(std::move(object));
    if (parent) {
        ref.parent_ = parent;
        parent->children_.push_back(&ref);
        ref.refreshHierarchy();
        ref.transform_.invalidate();
    }
    return ref;
}

void Engine::addTemplate(const std::string& name, TemplateBuilder builder) { templates_[name] = std::move(builder); }

bool Engine::hasTemplate(const std::string& name) const { return templates_.count(name) != 0; }

// Components attached while the steps run are held, and get onCreate and onEnable only when the
// outermost build ends, so their hooks find the whole tree in place. A nested build returns early
// and leaves its held components to the outer one.
void Engine::build(const std::function<void()>& steps) {
    ++buildDepth_;
    try {
        steps();
    } catch (...) {
        --buildDepth_;
        throw;
    }
    if (--buildDepth_ > 0) return;
    std::vector<Ref<Component>> held;
    // Swapped out because a hook run below may start a build of its own, which uses heldCreates_
    // again.
    held.swap(heldCreates_);
    for (const auto& ref : held)
        if (Component* c = ref.get(); c && c->object_->activeInHierarchy()) createAndEnable(*c);
}

SceneObject& Engine::instantiate(const std::string& templateName, SceneObject* parent) {
    const auto it = templates_.find(templateName);
    if (it == templates_.end()) throw std::invalid_argument("unknown template '" + templateName + "'");
    SceneObject* root = nullptr;
    const TemplateBuilder builder = it->second;  // a copy: the builder may register templates
    build([&] {
        root = &create(templateName, parent);
        root->templateName_ = templateName;
        builder(*root);
    });
    return *root;
}

SceneObject& Engine::instantiate(const std::string& templateName, Vec3 position, Vec3 eulerAngles,
                                 SceneObject* parent) {
    const auto it = templates_.find(templateName);
    if (it == templates_.end()) throw std::invalid_argument("unknown template '" + templateName + "'");
    SceneObject* root = nullptr;
    const TemplateBuilder builder = it->second;
    build([&] {
        root = &create(templateName, parent);
        root->templateName_ = templateName;
        builder(*root);
        // Placed after the builder, so these values win over its own, and still inside the build,
        // so that onCreate already finds the object in its final place.
        root->transform().setPosition(position);
        root->transform().setLocalEulerAngles({eulerAngles.x, eulerAngles.y, root->transform().localEulerAngles().z});
        root->transform().setRotationZ(eulerAngles.z);
    });
    return *root;
}

// The whole subtree is marked at once: find skips it from now on and the per-frame hooks from
// their next walk, while the objects stay in memory until flushDestroys. A child of a marked
// object is marked too, so destroying it again queues nothing.
void Engine::destroy(SceneObject& object) {
    if (object.destroyPending_ || object.destroyed_) return;
    liveDirty_ = true;
    std::vector<SceneObject*> subtree;
    object.collectSubtree(subtree);
    for (SceneObject* o : subtree) o->destroyPending_ = true;
    destroyQueue_.emplace_back(&object);
}

void Engine::destroy(SceneObject& object, float delaySeconds) {
    if (delaySeconds <= 0) {
        destroy(object);
        return;
    }
    // flushDestroys counts this down by the scaled deltaTime, so the delay stands still while
    // timeScale is 0. With frames of 0.04 s, a delay of 0.1 s leaves 0.06, then 0.02, and ends in
    // the third frame.
    timedDestroys_.push_back({Ref<SceneObject>(object), delaySeconds});
}

void Engine::destroy(Component& component) {
    if (component.destroyPending_) return;
    liveDirty_ = true;
    component.destroyPending_ = true;
    componentDestroyQueue_.emplace_back(&component);
}

SceneObject* Engine::find(const std::string& name) const {
    // objects_ runs in creation order, so of several matches the oldest is returned; inactive
    // objects are never found.
    for (const auto& o : objects_)
        if (!o->destroyPending_ && o->name_ == name && o->activeInHierarchy()) return o.get();
    return nullptr;
}

SceneObject* Engine::findWithTag(const std::string& tag) const {
    for (const auto& o : objects_)
        if (!o->destroyPending_ && o->tag_ == tag && o->activeInHierarchy()) return o.get();
    return nullptr;
}

std::vector<SceneObject*> Engine::findAllWithTag(const std::string& tag) const {
    std::vector<SceneObject*> out;
    for (const auto& o : objects_)
        if (!o->destroyPending_ && o->tag_ == tag && o->activeInHierarchy()) out.push_back(o.get());
    return out;
}

// ---------------------------------------------------------------- hooks

void Engine::logHookError(Component& c, const char* hook, const std::string& what) {
    log_->write("Exception in " + c.object().name() + "/" + c.typeName() + "." + hook + ": " + what);
}

void Engine::onAttached(Component& c) {
    liveDirty_ = true;
    if (buildDepth_ > 0) {
        heldCreates_.emplace_back(&c);
        return;
    }
    if (c.object_->activeInHierarchy()) createAndEnable(c);
}

void Engine::createAndEnable(Component& c) {
    if (!c.created_) {
        // Set before the hook: an onCreate that leads back here, for instance through
        // notifyActivated, must not run twice.
        c.created_ = true;
        contain(c, "onCreate", [&] { c.onCreate(); });
    }
    if (c.alive() && !c.destroyPending_ && c.enabled_ && c.object_->activeInHierarchy()) enableComponent(c);
}

void Engine::enableComponent(Component& c) {
    liveDirty_ = true;
    // Keeps onEnable and onDisable in pairs. An onCreate that calls setEnabled(false) and then
    // setEnabled(true) has already run onEnable when createAndEnable gets here.
    if (!c.enabledCalled_) {
        c.enabledCalled_ = true;
        contain(c, "onEnable", [&] { c.onEnable(); });
    }
    // The same component may be queued twice, for example when disabled and enabled again before
    // its start; runStarts skips the second entry because started_ is set by then.
    if (!c.started_) pendingStarts_.emplace_back(&c);
}

void Engine::disableComponent(Component& c) {
    liveDirty_ = true;
    if (!c.enabledCalled_) return;
    c.enabledCalled_ = false;
    contain(c, "onDisable", [&] { c.onDisable(); });
}

void Engine::collectActive(SceneObject& root, std::vector<SceneObject*>& out) {
    // The root counts whatever its own flag; below it, an inactive child hides its subtree.
    out.push_back(&root);
    for (SceneObject* c : root.children_)
        if (c->activeSelf_) collectActive(*c, out);
}

// Components are gathered before any hook runs, because hooks may add or remove objects and
// components and so disturb the lists walked here. The test in the loop drops those that an
// earlier hook destroyed or switched off.
void Engine::notifyActivated(SceneObject& root) {
    liveDirty_ = true;
    std::vector<SceneObject*> objects;
    collectActive(root, objects);
    std::vector<Ref<Component>> components;
    for (SceneObject* o : objects)
        for (const auto& c : o->components_) components.emplace_back(c.get());
    for (const auto& ref : components) {
        Component* c = ref.get();
        if (!c || c->destroyPending_ || !c->object_->activeInHierarchy()) continue;
        if (buildDepth_ > 0 && !c->created_) {
            heldCreates_.emplace_back(c);
            continue;
        }
        createAndEnable(*c);
    }
}

void Engine::notifyDeactivated(SceneObject& root) {
    liveDirty_ = true;
    std::vector<SceneObject*> objects;
    collectActive(root, objects);
    std::vector<Ref<Component>> components;
    for (SceneObject* o : objects)
        for (const auto& c : o->components_) components.emplace_back(c.get());
    for (const auto& ref : components) {
        Component* c = ref.get();
        if (!c) continue;
        sequences_->stopAll(*c);
        disableComponent(*c);
    }
}

void Engine::runStarts() {
    std::vector<Ref<Component>> starting;
    // Whatever is enabled during an onStart lands in the emptied list and starts in the next
    // frame.
    starting.swap(pendingStarts_);
    for (const auto& ref : starting) {
        Component* c = ref.get();
        // One not active now is queued again when it is next enabled.
        if (!c || c->started_ || !c->isActiveAndEnabled()) continue;
        c->started_ = true;
        liveDirty_ = true;
        // Only from here on does a component get per-frame hooks. Its first update can come in
        // this very frame, but its first fixedUpdate in the next at the earliest, since fixed
        // steps run before the starts.
        hooked_.insert(std::upper_bound(hooked_.begin(), hooked_.end(), c, hookOrder), c);
        contain(*c, "onStart", [&] { c->onStart(); });
    }
}

// Orders by object id, then by place in the object's component list: if object 3 holds A and B and
// object 7 holds C, the order is A, B, C even when C started first.
bool Engine::hookOrder(const Component* a, const Component* b) {
    if (a->object_ != b->object_) return a->object_->id() < b->object_->id();  // objects_ is in id order
    for (const auto& c : a->object_->components_) {
        if (c.get() == a) return true;
        if (c.get() == b) return false;
    }
    return false;
}

void Engine::forgetHooked(const SceneObject& object) {
    // hooked_ is sorted by object id, so one object's components form a single run that a binary
    // search finds. The comparison reads through the pointers, so every component listed must
    // still be in memory.
    const auto first = std::lower_bound(hooked_.begin(), hooked_.end(), object.id(),
                                        [](const Component* c, std::uint64_t id) { return c->object_->id() < id; });
    auto last = first;
    while (last != hooked_.end() && (*last)->object_ == &object) ++last;
    hooked_.erase(first, last);
}

// live_ keeps the order of hooked_ and leaves out what is switched off. Those components stay in
// hooked_, because started_ is already set and runStarts would not enter them again.
void Engine::rebuildLive() {
    live_.clear();
    constexpr unsigned char kAllSkipped = Component::kSkipUpdate | Component::kSkipLateUpdate | Component::kSkipFixedUpdate;
    // One that has shown it has none of the hooks never gets one back.
    std::erase_if(hooked_, [](const Component* c) { return c->skipHooks_ == kAllSkipped; });
    for (Component* c : hooked_) {
        const SceneObject& o = *c->object_;
        if (o.destroyPending_ || !o.activeInHierarchy()) continue;
        if (c->enabled_ && !c->destroyPending_) live_.push_back(c);
    }
    liveDirty_ = false;
}

template <class Hook>
void Engine::forEachLiveComponent(unsigned char skipBit, Hook&& hook) {
    if (liveDirty_) rebuildLive();
    // Nothing is freed before the end of the frame, so the list stays valid while hooks
    // run; each entry is checked again because a hook may have switched things off.
    const std::size_t count = live_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component& c = *live_[i];
        // A component without this hook is called once at most: the empty base hook sets the skip
        // bit during that call.
        if ((c.skipHooks_ & skipBit) || !c.enabled_ || c.destroyPending_ || !c.object_->activeInHierarchy()) continue;
        hook(c);
        if (c.skipHooks_ & skipBit) liveDirty_ = true;  // it has just shown it has no such hook
    }
}

// ---------------------------------------------------------------- frame

void Engine::step(float dt) {
    if (!(dt > 0)) dt = 0;
    time_.unscaledDeltaTime = dt;
    time_.deltaTime = dt * time_.timeScale;
    time_.time += time_.deltaTime;
    time_.realtimeSinceStartup += dt;
    ++time_.frameCount;

    mainThread_->drain([this](const std::string& what) { log_->write("Exception in work posted to the main thread: " + what); });

    // 1. Input has been fed; the interface turns pointer events into widget events.
    events_->process();

    // 2. Fixed steps.
    fixedAccumulator_ += time_.deltaTime;
    // Kept because the loop below overwrites deltaTime; starts and updates need the length of the
    // whole frame back.
    const float frameDelta = time_.deltaTime;
    int steps = 0;
    // Whole steps are paid out and the rest is carried over: with steps of 0.02 s, a frame of 0.05
    // s runs two and leaves 0.01 for the next.
    while (fixedAccumulator_ + kFixedEpsilon >= time_.fixedDeltaTime && steps < kMaxFixedStepsPerFrame) {
        fixedAccumulator_ -= time_.fixedDeltaTime;
        ++steps;
        time_.deltaTime = time_.fixedDeltaTime;  // inside fixed updates a frame is one fixed step
        forEachLiveComponent(Component::kSkipFixedUpdate,
                             [this](Component& c) { contain(c, "fixedUpdate", [&] { c.fixedUpdate(); }); });
        physics_->step(time_.fixedDeltaTime);
    }
    // At the cap the backlog is dropped: a 0.5 s frame owes 25 steps of 0.02 s, runs 8 and forgets
    // the other 17, so the next frames do not have to catch up.
    if (steps == kMaxFixedStepsPerFrame) fixedAccumulator_ = 0;
    time_.deltaTime = frameDelta;

    // 3. First-frame hooks.
    runStarts();
    // 4. Updates.
    forEachLiveComponent(Component::kSkipUpdate, [this](Component& c) { contain(c, "update", [&] { c.update(); }); });
    // 5. Sequences.
    sequences_->resume();
    // 6. Tweens.
    tweens_->advance(time_.deltaTime, time_.unscaledDeltaTime);
    // 7. Late updates.
    forEachLiveComponent(Component::kSkipLateUpdate,
                         [this](Component& c) { contain(c, "lateUpdate", [&] { c.lateUpdate(); }); });
    // 8. Animators.
    animation_->advance();
    toasts_->advance(time_.unscaledDeltaTime);
    // 9. Destroys and scene loads.
    flushDestroys();
    if (pendingScene_ >= 0) {
        const int index = pendingScene_;
        // Cleared before loading, so that a loadScene call made by a hook during the load stands
        // and is served at the end of the next frame.
        pendingScene_ = -1;
        performSceneLoad(index);
    }
    input_->endFrame();
}

void Engine::flushDestroys() {
    for (auto& t : timedDestroys_) {
        t.remaining -= time_.deltaTime;
        if (t.remaining <= 1e-5f)
            if (SceneObject* o = t.object.get()) destroy(*o);
    }
    // Uses the same limit as the test above, so an entry that fired is removed; entries whose
    // object is already gone go too.
    std::erase_if(timedDestroys_, [](const TimedDestroy& t) { return t.remaining <= 1e-5f || !t.object; });
    // Destroyed hooks may destroy more; keep going until the queues are empty.
    bool destroyedObjects = false;
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        destroyedObjects = destroyedObjects || !destroyQueue_.empty();
        std::vector<Ref<Component>> components;
        components.swap(componentDestroyQueue_);
        for (const auto& ref : components)
            if (Component* c = ref.get()) destroyComponentNow(*c);
        std::vector<Ref<SceneObject>> objects;
        objects.swap(destroyQueue_);
        for (const auto& ref : objects)
            if (SceneObject* o = ref.get()) destroyNow(*o);
    }
    // The object list is only walked when something was destroyed (most frames nothing is).
    if (destroyedObjects && std::erase_if(objects_, [](const auto& o) { return o->destroyed_; }) > 0)
        liveDirty_ = true;
}

// The order matters: sequences stop, onDisable runs, then onDestroy, then sequences stop again in
// case a hook started one, and only then is the component expired and freed.
void Engine::destroyComponentNow(Component& c) {
    sequences_->stopAll(c);
    if (c.object_->activeInHierarchy()) disableComponent(c);
    if (c.created_) contain(c, "onDestroy", [&] { c.onDestroy(); });
    sequences_->stopAll(c);
    c.expire();
    // The component is freed by the erase below: keep its object first.
    SceneObject& owner = *c.object_;
    // hooked_ holds plain pointers, so the entry goes before the component is freed. live_ may
    // still hold one, which is why liveDirty_ is set: the list is rebuilt before its next walk.
    std::erase(hooked_, &c);
    std::erase_if(owner.components_, [&](const auto& p) { return p.get() == &c; });
    owner.forgetLookups();
    liveDirty_ = true;
}

// Runs the destroy hooks of the whole subtree at once but frees nothing: the objects stay in
// objects_, marked destroyed_, until the caller erases them. Any onDisable still due runs before
// the first onDestroy.
void Engine::destroyNow(SceneObject& object) {
    if (object.destroyed_) return;
    std::vector<SceneObject*> subtree;
    object.collectSubtree(subtree);
    // Marked first, so that disabled hooks can tell their object is going away.
    for (SceneObject* o : subtree) o->destroyPending_ = true;
    if (object.activeInHierarchy()) notifyDeactivated(object);
    for (SceneObject* o : subtree) {
        for (const auto& c : o->components_) {
            sequences_->stopAll(*c);
            if (c->created_) contain(*c, "onDestroy", [&] { c->onDestroy(); });
            sequences_->stopAll(*c);  // a destroyed hook may have started one
        }
        tweens_->killTarget(*o);
    }
    if (object.parent_) std::erase(object.parent_->children_, &object);
    object.parent_ = nullptr;
    // Expiring waits for a second pass, so every onDestroy above finds the rest of the subtree not
    // yet expired.
    for (SceneObject* o : subtree) {
        forgetHooked(*o);
        o->destroyed_ = true;
        for (const auto& c : o->components_) c->expire();
        o->expire();
    }
}

// ---------------------------------------------------------------- scenes

void Engine::registerScene(int buildIndex, const std::string& name, SceneBuilder builder) {
    scenes_[buildIndex] = SceneEntry{name, std::move(builder)};
}

bool Engine::hasScene(int buildIndex) const { return scenes_.count(buildIndex) != 0; }

void Engine::loadScene(int buildIndex) {
    if (!hasScene(buildIndex)) throw std::invalid_argument("no scene with build index " + std::to_string(buildIndex));
    // Only noted here and loaded at the end of step, after the frame's hooks; a later call in the
    // same frame wins.
    pendingScene_ = buildIndex;
}

void Engine::loadScene(const std::string& name) {
    for (const auto& [index, entry] : scenes_)
        if (entry.name == name) {
            pendingScene_ = index;
            return;
        }
    throw std::invalid_argument("no scene named '" + name + "'");
}

void Engine::loadSceneNow(int buildIndex) {
    if (!hasScene(buildIndex)) throw std::invalid_argument("no scene with build index " + std::to_string(buildIndex));
    flushDestroys();
    performSceneLoad(buildIndex);
}

void Engine::keepAcrossLoads(SceneObject& object) {
    // The top of the tree is kept, since performSceneLoad looks at roots only: keeping a child
    // keeps its parents and siblings too.
    SceneObject* root = &object;
    while (root->parent_) root = root->parent_;
    for (const auto& k : keptAcrossLoads_)
        if (k.get() == root) return;
    keptAcrossLoads_.emplace_back(root);
}

void Engine::performSceneLoad(int buildIndex) {
    std::erase_if(keptAcrossLoads_, [](const auto& r) { return !r; });
    std::vector<SceneObject*> roots;
    for (const auto& o : objects_) {
        if (o->parent_ || o->destroyed_) continue;
        const bool kept = std::any_of(keptAcrossLoads_.begin(), keptAcrossLoads_.end(),
                                      [&](const auto& k) { return k.get() == o.get(); });
        if (!kept) roots.push_back(o.get());
    }
    for (SceneObject* r : roots) destroyNow(*r);
    flushDestroys();  // whatever the destroyed hooks queued
    // destroyNow only marks objects, and flushDestroys erases them only when its own queue held
    // some, so the rest go here.
    std::erase_if(objects_, [](const auto& o) { return o->destroyed_; });
    liveDirty_ = true;
    // A scene starts with its clocks running: a run left frozen (its end, a pause) must not
    // freeze the scene that follows.
    for (ClockGroup& group : clockGroups_) group.timeScale = 1;
    const SceneEntry& entry = scenes_.at(buildIndex);
    sceneIndex_ = buildIndex;
    sceneName_ = entry.name;
    // A copy: the builder may register scenes and so replace the very entry it was called from.
    const SceneBuilder builder = entry.builder;
    build([&] { builder(*this); });
}

void Engine::setScreenSize(int width, int height) {
    screenWidth_ = std::max(1, width);
    screenHeight_ = std::max(1, height);
}

}  // namespace engine
