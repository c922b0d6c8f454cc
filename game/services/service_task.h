#pragma once
// A task the online services hand back: it is pending, then succeeds with a value or fails
// with an error, once. Continuations run when it ends (at once when it already has). Tasks
// are completed on the main thread only; work from other threads is posted there first.

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace ladderfall {

/// The value of a task that yields nothing.
using Done = std::monostate;

template <class T>
class Task {
public:
    Task() : state_(std::make_shared<State>()) {}

    bool isDone() const { return state_->done; }
    bool failed() const { return state_->done && state_->error; }
    bool succeeded() const { return state_->done && !state_->error; }
    /// The value; rethrows the error of a failed task.
    const T& value() const {
        if (state_->error) std::rethrow_exception(state_->error);
        return *state_->value;
    }
    std::exception_ptr error() const { return state_->error; }
    /// The failure's message ("" unless failed).
    std::string errorMessage() const {
        if (!state_->error) return {};
        try {
            std::rethrow_exception(state_->error);
        } catch (const std::exception& e) {
            return e.what();
        } catch (...) {
            return "unknown error";
        }
    }

    void then(std::function<void()> continuation) {
        if (state_->done)
            continuation();
        else
            state_->continuations.push_back(std::move(continuation));
    }

    void succeed(T value) {
        if (state_->done) return;
        state_->value = std::move(value);
        finish();
    }
    void fail(std::exception_ptr error) {
        if (state_->done) return;
        state_->error = std::move(error);
        finish();
    }
    template <class E>
    void fail(E error) {
        fail(std::make_exception_ptr(std::move(error)));
    }

    bool operator==(const Task& other) const { return state_ == other.state_; }

private:
    struct State {
        bool done = false;
        std::optional<T> value;
        std::exception_ptr error;
        std::vector<std::function<void()>> continuations;
    };
    void finish() {
        state_->done = true;
        auto continuations = std::exchange(state_->continuations, {});
        for (auto& c : continuations) c();
    }
    std::shared_ptr<State> state_;
};

}  // namespace ladderfall
