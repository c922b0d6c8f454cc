#pragma once
// Turns this frame's pointer events into interface events on the widget under each pointer.

namespace engine {

class Engine;

class EventSystem {
public:
    explicit EventSystem(Engine& engine);
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    /// Frame step 1, after input is read.
    void process();

private:
    Engine& engine_;
};

}  // namespace engine
