/*
 * Hands work from posting threads to the draining one; the lock covers only the queue, never the
 * running work.
 */
#include "engine/services/main_thread_queue.h"

#include <exception>

namespace engine {

void MainThreadQueue::post(std::function<void()> work) {
    const std::lock_guard lock(mutex_);
    queue_.push_back(std::move(work));
}

void MainThreadQueue::drain(const std::function<void(const std::string&)>& onError) {
    std::vector<std::function<void()>> batch;
    {
        const std::lock_guard lock(mutex_);
        // The swap empties the queue in one step, so work that posts more neither deadlocks nor
        // lengthens this batch.
        batch.swap(queue_);
    }
    for (auto& work : batch) {
        if (!work) continue;
        try {
            work();
        } catch (const std::exception& e) {
            if (onError) onError(e.what());
        } catch (...) {
            if (onError) onError("unknown exception");
        }
    }
}

std::size_t MainThreadQueue::pending() const {
    const std::lock_guard lock(mutex_);
    return queue_.size();
}

}  // namespace engine
