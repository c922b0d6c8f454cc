#pragma once
// Runs the timed sequences of every component, in the order they were started.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/sequence.h"

namespace engine {

class Engine;
class Component;

class SequenceScheduler {
public:
    explicit SequenceScheduler(Engine& engine) : engine_(engine) {}
    ~SequenceScheduler();
    SequenceScheduler(const SequenceScheduler&) = delete;
    SequenceScheduler& operator=(const SequenceScheduler&) = delete;

    /// Runs the sequence's first step now; returns an empty handle when it already finished.
    SequenceHandle start(Component& owner, Sequence sequence);
    void stop(SequenceHandle handle);
    void stopAll(const Component& owner);
    bool running(SequenceHandle handle) const;
    std::size_t count() const;

    /// Frame step 5: resumes every sequence whose wait is over.
    void resume();

private:
    struct Slot {
        std::uint64_t id = 0;
        Component* owner = nullptr;  // alive while the slot is: destroying a component stops its sequences
        Sequence::Handle root;
        bool dead = false;
    };
    /// Runs one step of a slot; returns false once the sequence has finished.
    bool advance(Slot& slot);
    bool ready(Sequence::promise_type& p) const;
    void reportError(const Slot& slot, std::exception_ptr error);
    static Sequence::Handle deepest(Sequence::Handle h);
    void compact();
    void kill(Slot& slot);
    bool isRunningNow(std::uint64_t id) const;

    Engine& engine_;
    std::vector<std::unique_ptr<Slot>> slots_;  // in start order; boxed so that slots never move
    std::uint64_t nextId_ = 1;
    std::vector<std::uint64_t> runningStack_;  // sequences whose step is executing (steps may nest)
};

}  // namespace engine
