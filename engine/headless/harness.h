#pragma once
// The scene test harness: an engine with its own data directory, driven headless.
// Tests load a scene, step seconds or frames, press keys, touch and drag, find objects
// and components, and read the captured log.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/headless/headless_driver.h"
#include "engine/headless/temporary_directory.h"
#include "engine/services/debug_log.h"

namespace engine {

class Harness {
public:
    /// A fresh data directory is made unless the config names one.
    explicit Harness(EngineConfig config = {});

    Engine& engine() { return *engine_; }
    HeadlessDriver& driver() { return driver_; }
    const std::filesystem::path& dataDirectory() const { return engine_->dataDirectory(); }

    /// Loads a registered scene at once.
    void load(int buildIndex) { engine_->loadSceneNow(buildIndex); }
    void frames(std::int64_t count) { driver_.stepFrames(count); }
    void seconds(double s) { driver_.stepSeconds(s); }

    /// Presses a key for the given number of frames (at least one), stepping them.
    void press(Key key, int heldFrames = 1);
    void keyDown(Key key) { engine_->input().keyDown(key); }
    void keyUp(Key key) { engine_->input().keyUp(key); }
    /// A pointer goes down and up at a screen point (pixels from the bottom-left), one frame each.
    void tap(Vec2 screen, int pointer = kMousePointer);
    /// Down at `from`, moves in `steps` frames to `to`, then up there; steps the frames.
    void drag(Vec2 from, Vec2 to, int steps = 10, int pointer = kMousePointer);

    SceneObject* find(const std::string& name) const { return engine_->find(name); }
    template <class T>
    T* component() const {
        return engine_->findObjectOfType<T>();
    }
    template <class T>
    std::vector<T*> components() const {
        return engine_->findObjectsOfType<T>();
    }

    const std::vector<std::string>& log() const { return engine_->log().lines(); }
    bool logged(const std::string& text) const { return engine_->log().contains(text); }

private:
    std::unique_ptr<TemporaryDirectory> temporary_;
    std::unique_ptr<Engine> engine_;
    HeadlessDriver driver_;
};

}  // namespace engine
