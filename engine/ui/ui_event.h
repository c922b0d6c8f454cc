#pragma once
// A list of listeners a widget calls back (a button's click, a text field's edits).

#include <algorithm>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    /// Returns an id for removeListener.
    int addListener(Listener listener) {
        listeners_.push_back({++lastId_, std::move(listener)});
        return lastId_;
    }
    void removeListener(int id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    void removeAllListeners() { listeners_.clear(); }
    std::size_t listenerCount() const { return listeners_.size(); }

    /// Calls every listener in the order they were added. A listener may add or remove
    /// listeners; the change applies from the next call.
    void invoke(Args... args) const {
        const std::vector<Entry> calling = listeners_;
        for (const Entry& e : calling)
            if (e.listener) e.listener(args...);
    }

private:
    struct Entry {
        int id;
        Listener listener;
    };
    std::vector<Entry> listeners_;
    int lastId_ = 0;
};

}  // namespace engine
