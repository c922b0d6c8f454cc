#pragma once
// Work posted from any thread, run on the main thread at the start of the next frame.

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
public:
    void post(std::function<void()> work);
    /// Runs everything posted so far, in order; work posted meanwhile waits for the next drain.
    void drain();
    std::size_t pending() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> queue_;
};

}  // namespace engine
