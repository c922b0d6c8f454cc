#pragma once
// The engine: owns the scene objects, the modules (clocks, sequences, tweens, physics,
// animation, interface events, input, services) and steps frames.
//
// A frame: 1 input and interface events, 2 fixed steps at 50 Hz (fixed updates, physics,
// trigger and collision callbacks), 3 first-frame hooks, 4 updates, 5 sequences,
// 6 tweens, 7 late updates, 8 animators, 9 deferred destroys and scene loads.

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/component.h"
#include "engine/core/math_types.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"

namespace engine {

class SequenceScheduler;
class TweenManager;
class PhysicsWorld;
class AnimationSystem;
class EventSystem;
class Input;
class Random;
class DebugLog;
class Prefs;
class TextResources;
class MainThreadQueue;
class Settings;
class RewardedVideo;
class Toasts;
class HttpClient;
class PlatformSdk;
class StoreLogin;
class Audio;

/// What an engine needs to start. Paths left empty keep their module in memory only.
struct EngineConfig {
    std::uint64_t seed = 1;
    std::filesystem::path dataDirectory;   ///< saves and preferences; empty: a fresh temporary one is not made, prefs stay in memory
    std::filesystem::path textDirectory;   ///< named text resources
    int screenWidth = 1920;
    int screenHeight = 1080;
};

/// A named builder of an object tree, instantiated by name.
using TemplateBuilder = std::function<void(SceneObject& root)>;
/// Fills a freshly loaded scene.
using SceneBuilder = std::function<void(Engine& engine)>;

class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // ---- Objects ----
    /// Makes an empty, active object.
    SceneObject& create(const std::string& name, SceneObject* parent = nullptr);
    /// Registers a template; a second registration under the same name replaces the first.
    void addTemplate(const std::string& name, TemplateBuilder builder);
    bool hasTemplate(const std::string& name) const;
    /// Makes a copy of a template where its builder placed it; throws std::invalid_argument
    /// for an unknown name.
    SceneObject& instantiate(const std::string& templateName, SceneObject* parent = nullptr);
    /// Makes a copy at a world position and rotation.
    SceneObject& instantiate(const std::string& templateName, Vec3 position, Vec3 eulerAngles = {},
                             SceneObject* parent = nullptr);
    /// Destroys at the end of the frame.
    void destroy(SceneObject& object);
    /// Destroys at the end of the first frame at least this many seconds of game time later.
    void destroy(SceneObject& object, float delaySeconds);
    void destroy(Component& component);
    /// Runs a builder with the created hooks held back until the whole tree exists.
    void build(const std::function<void()>& steps);

    /// Active objects only, in creation order.
    SceneObject* find(const std::string& name) const;
    SceneObject* findWithTag(const std::string& tag) const;
    std::vector<SceneObject*> findAllWithTag(const std::string& tag) const;
    template <class T>
    T* findObjectOfType(bool includeInactive = false) const {
        for (const auto& o : objects_) {
            if (o->destroyPending_ || (!includeInactive && !o->activeInHierarchy())) continue;
            if (T* t = o->get<T>()) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const auto& o : objects_) {
            if (o->destroyPending_ || (!includeInactive && !o->activeInHierarchy())) continue;
            for (const auto& c : o->components_)
                if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending_) out.push_back(t);
        }
        return out;
    }
    std::size_t objectCount() const { return objects_.size(); }
    /// Every live object in creation order (for tools and the renderer).
    const std::vector<std::unique_ptr<SceneObject>>& objects() const { return objects_; }

    // ---- Scenes ----
    void registerScene(int buildIndex, const std::string& name, SceneBuilder builder);
    /// Takes effect at the end of the frame. Unknown scenes throw std::invalid_argument.
    void loadScene(int buildIndex);
    void loadScene(const std::string& name);
    /// Loads at once (between frames: for start-up and tests).
    void loadSceneNow(int buildIndex);
    int sceneIndex() const { return sceneIndex_; }
    const std::string& sceneName() const { return sceneName_; }
    bool hasScene(int buildIndex) const;
    /// The object (a root) survives scene loads.
    void keepAcrossLoads(SceneObject& object);

    // ---- Time ----
    const Time& time() const { return time_; }
    void setTimeScale(float scale) { time_.timeScale = scale < 0 ? 0 : scale; }
    ClockGroup& clockGroup(ClockGroupId id) { return clockGroups_[static_cast<std::size_t>(id)]; }
    const ClockGroup& clockGroup(ClockGroupId id) const { return clockGroups_[static_cast<std::size_t>(id)]; }
    ClockGroup& worldClock() { return clockGroup(ClockGroupId::World); }
    ClockGroup& heroClock() { return clockGroup(ClockGroupId::Hero); }

    /// Steps one frame of dt real seconds.
    void step(float dt);

    // ---- Modules ----
    SequenceScheduler& sequences() { return *sequences_; }
    TweenManager& tweens() { return *tweens_; }
    PhysicsWorld& physics() { return *physics_; }
    AnimationSystem& animation() { return *animation_; }
    EventSystem& events() { return *events_; }
    Input& input() { return *input_; }
    Random& random() { return *random_; }
    DebugLog& log() { return *log_; }
    Prefs& prefs() { return *prefs_; }
    TextResources& text() { return *text_; }
    MainThreadQueue& mainThread() { return *mainThread_; }
    /// Short on-screen messages for the player (main thread only).
    Toasts& toasts() { return *toasts_; }
    /// Settings are owned by the application; an engine without them reads compiled defaults.
    Settings* settings() const { return settings_; }
    void setSettings(Settings* settings) { settings_ = settings; }
    /// The advertising service the application installed, or none (adverts then fail to load).
    RewardedVideo* rewardedVideo() const { return rewardedVideo_.get(); }
    void setRewardedVideo(std::shared_ptr<RewardedVideo> service) { rewardedVideo_ = std::move(service); }
    /// The HTTP(S) client the application installed, or none (requests then cannot start).
    HttpClient* httpClient() const { return httpClient_.get(); }
    std::shared_ptr<HttpClient> sharedHttpClient() const { return httpClient_; }
    void setHttpClient(std::shared_ptr<HttpClient> client) { httpClient_ = std::move(client); }
    /// The game platform's SDK, or none.
    PlatformSdk* platformSdk() const { return platformSdk_.get(); }
    void setPlatformSdk(std::shared_ptr<PlatformSdk> sdk) { platformSdk_ = std::move(sdk); }
    /// The store's login SDK, or none.
    StoreLogin* storeLogin() const { return storeLogin_.get(); }
    void setStoreLogin(std::shared_ptr<StoreLogin> sdk) { storeLogin_ = std::move(sdk); }
    /// The sound the application installed; a silent, remembering player until it does.
    Audio& audio() { return *audio_; }
    /// The service must outlive the engine's use of it; none puts the silent player back.
    void setAudio(std::shared_ptr<Audio> service);
    const std::filesystem::path& dataDirectory() const { return config_.dataDirectory; }

    /// Screen size in pixels (the window's drawable size; 1920 × 1080 headless).
    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    void setScreenSize(int width, int height);

    /// Calls a component hook with containment: an exception is logged with the object and
    /// component names and the frame goes on.
    template <class F>
    void contain(Component& c, const char* hook, F&& f);

private:
    friend class SceneObject;
    friend class Component;

    void onAttached(Component& c);
    void notifyActivated(SceneObject& root);
    void notifyDeactivated(SceneObject& root);
    static void collectActive(SceneObject& root, std::vector<SceneObject*>& out);
    void createAndEnable(Component& c);
    void enableComponent(Component& c);
    void disableComponent(Component& c);
    void logHookError(Component& c, const char* hook, const std::string& what);
    void runStarts();
    template <class Hook>
    void forEachLiveComponent(unsigned char skipBit, Hook&& hook);
    void rebuildLive();
    static bool hookOrder(const Component* a, const Component* b);
    void forgetHooked(const SceneObject& object);
    void flushDestroys();
    void destroyNow(SceneObject& object);
    void destroyComponentNow(Component& c);
    void performSceneLoad(int buildIndex);

    EngineConfig config_;
    Time time_;
    float fixedAccumulator_ = 0;
    std::array<ClockGroup, 2> clockGroups_{ClockGroup{"world", 1}, ClockGroup{"hero", 1}};
    std::vector<std::unique_ptr<SceneObject>> objects_;  // creation order
    std::uint64_t nextObjectId_ = 1;
    int buildDepth_ = 0;
    std::vector<Ref<Component>> heldCreates_;  // created hooks held back while a tree is built
    std::vector<Ref<Component>> pendingStarts_;
    // Components that may get per-frame hooks, in object creation order; rebuilt when
    // activation, enabling, starts, additions or destruction change the set.
    std::vector<Component*> live_;
    bool liveDirty_ = true;
    // Every started component that may still have a per-frame hook, in the same order; live_
    // is drawn from it, so a rebuild need not walk every object and component of the scene.
    std::vector<Component*> hooked_;
    std::vector<Ref<SceneObject>> destroyQueue_;
    struct TimedDestroy {
        Ref<SceneObject> object;
        float remaining;
    };
    std::vector<TimedDestroy> timedDestroys_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    std::map<std::string, TemplateBuilder> templates_;
    struct SceneEntry {
        std::string name;
        SceneBuilder builder;
    };
    std::map<int, SceneEntry> scenes_;
    int sceneIndex_ = -1;
    std::string sceneName_;
    int pendingScene_ = -1;
    std::vector<Ref<SceneObject>> keptAcrossLoads_;
    int screenWidth_;
    int screenHeight_;
    Settings* settings_ = nullptr;
    std::shared_ptr<RewardedVideo> rewardedVideo_;
    std::shared_ptr<Audio> audio_;

    std::unique_ptr<DebugLog> log_;
    std::unique_ptr<Random> random_;
    std::unique_ptr<MainThreadQueue> mainThread_;
    std::unique_ptr<Prefs> prefs_;
    std::unique_ptr<TextResources> text_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<SequenceScheduler> sequences_;
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<AnimationSystem> animation_;
    std::unique_ptr<EventSystem> events_;
    std::unique_ptr<Toasts> toasts_;
    // Platform services with threads of their own: declared last so that they stop before
    // the modules (main-thread queue, log) their threads may reach.
    std::shared_ptr<HttpClient> httpClient_;
    std::shared_ptr<PlatformSdk> platformSdk_;
    std::shared_ptr<StoreLogin> storeLogin_;
};

template <class F>
void Engine::contain(Component& c, const char* hook, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        logHookError(c, hook, e.what());
    } catch (...) {
        logHookError(c, hook, "unknown exception");
    }
}

}  // namespace engine
