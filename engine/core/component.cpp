/*
 * Gives a component its reach into the engine: switching it on or off runs its hooks, sequences go
 * to the shared scheduler in its name, and animation events are looked up in its own table and run
 * through the engine's contain.
 */
#include "engine/core/component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/engine.h"
#include "engine/core/sequence_scheduler.h"

namespace engine {

Transform& Component::transform() const { return object_->transform(); }
Engine& Component::engine() const { return object_->engine(); }

void Component::setEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    // Before onCreate, or on an inactive object, only the flag changes; createAndEnable reads it
    // when the object becomes active.
    if (!created_ || !object_->activeInHierarchy()) return;
    if (on)
        engine().enableComponent(*this);
    else
        engine().disableComponent(*this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && !destroyPending_ && object_->activeInHierarchy(); }

SequenceHandle Component::start(Sequence sequence) { return engine().sequences().start(*this, std::move(sequence)); }
void Component::stop(SequenceHandle handle) { engine().sequences().stop(handle); }
void Component::stopAllSequences() { engine().sequences().stopAll(*this); }

void Component::onAnimationEvent(const std::string& name, std::function<void()> handler) {
    animationEvents_[name] = std::move(handler);
}

bool Component::fireAnimationEvent(const std::string& name) {
    const auto it = animationEvents_.find(name);
    // A name registered with an empty function counts as unhandled.
    if (it == animationEvents_.end() || !it->second) return false;
    const auto handler = it->second;  // a copy: the handler may re-register itself
    engine().contain(*this, name.c_str(), handler);
    return true;
}

std::string Component::typeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence free as the deleter; if it fails, the
    // mangled name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = (status == 0 && demangled) ? demangled.get() : mangled;
    // Logs name the class as the game knows it, without namespaces.
    const auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace engine
