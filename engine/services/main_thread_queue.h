#pragma once
// Work posted from any thread, run on the main thread at the start of the next frame.

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class MainThreadQueue {
public:
    void post(std::function<void()> work);
    /// Runs everything posted so far, in order; work posted meanwhile waits for the next drain.
    /// A piece of work that throws is reported to onError (when given) and the rest still runs.
    void drain(const std::function<void(const std::string&)>& onError = {});
    std::size_t pending() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> queue_;
};

}  // namespace engine
