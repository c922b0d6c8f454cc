#pragma once
// Handles that outlive their target safely. A scene object or component keeps a
// liveness token; a Ref<T> watches it and reads as empty once the target is destroyed.

#include <cstddef>
#include <memory>

namespace engine {

/// Base of everything a Ref<T> may point at.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() = default;

    /// True until the engine has destroyed this target.
    bool alive() const { return static_cast<bool>(token_); }
    std::weak_ptr<const int> watch() const { return token_; }

protected:
    /// Empties every handle to this target; called by the engine when it destroys it.
    void expire() { token_.reset(); }

private:
    std::shared_ptr<const int> token_ = std::make_shared<const int>(0);
    friend class Engine;
};

/// A reference kept across frames. Never keep a raw pointer to a scene object or
/// component across frames: the Ref reads as empty after the target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: an empty handle
    Ref(T* target) : ptr_(target) {  // NOLINT: handles are made from plain pointers freely
        if (target) token_ = target->watch();
    }
    Ref(T& target) : Ref(&target) {}  // NOLINT
    template <class U>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}  // NOLINT: upcasts

    T* get() const { return (ptr_ && !token_.expired()) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { ptr_ = nullptr; token_.reset(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<const int> token_;
};

}  // namespace engine
