#pragma once
// Timed sequences: C++20 coroutines started on a component. Steps are separated by
// waits on game time, real time, the next frame or a condition. Deactivating the
// component's object ends its sequences; nothing else schedules work.
//
//   Sequence Enemy::flash() {
//       co_await wait(0.08f);
//       material->set("flash", 1);
//       co_await wait(0.01f);
//       material->set("flash", 0);
//   }
//   start(flash());

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class Sequence {
public:
    enum class WaitKind { None, GameTime, RealTime, NextFrame, Until };

    struct promise_type {
        WaitKind kind = WaitKind::None;
        float remaining = 0;
        std::int64_t waitFrame = -1;  // the frame the wait began in; that frame's time does not count
        std::function<bool()> until;
        std::coroutine_handle<promise_type> child;  // a nested sequence being awaited
        std::coroutine_handle<promise_type> parent;
        std::exception_ptr error;

        Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : handle_(h) {}
    Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) {
            reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() { reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    Handle release() { return std::exchange(handle_, {}); }

    // Awaiting a sequence inside another runs it as a nested step: the outer one
    // resumes in the same frame the inner one finishes.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    void await_suspend(Handle outer) noexcept;
    void await_resume() const noexcept {}

private:
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

/// What the scheduler sees of a suspended step; set by the awaitables below.
namespace detail {
struct WaitAwaitable {
    Sequence::WaitKind kind;
    float seconds = 0;
    std::function<bool()> until;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) noexcept;
    void await_resume() const noexcept {}
};
}  // namespace detail

/// Waits the given seconds of game time (scaled by the engine's time scale).
inline detail::WaitAwaitable wait(float seconds) { return {Sequence::WaitKind::GameTime, seconds, {}}; }
/// Waits the given seconds of real (unscaled) frame time.
inline detail::WaitAwaitable waitRealtime(float seconds) { return {Sequence::WaitKind::RealTime, seconds, {}}; }
/// Resumes in the next frame.
inline detail::WaitAwaitable nextFrame() { return {Sequence::WaitKind::NextFrame, 0, {}}; }
/// Resumes in the first later frame in which the condition holds.
inline detail::WaitAwaitable waitUntil(std::function<bool()> condition) {
    return {Sequence::WaitKind::Until, 0, std::move(condition)};
}

/// Names one started sequence so that it can be stopped.
struct SequenceHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const SequenceHandle&) const = default;
};

}  // namespace engine
