/*
 * Runs coroutine sequences in slots: start() takes over the frame and runs its first step,
 * resume() checks the wait of each live slot, and advance() runs a slot until it waits again,
 * ends, throws or is stopped. A slot holds a chain of nested frames linked by child and parent,
 * and the innermost one is the frame that runs and waits. Dead slots stay listed until compact()
 * at the end of resume(), so steps may start or stop sequences while resume() walks the list.
 */
#include "engine/core/sequence_scheduler.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/services/debug_log.h"

namespace engine {

namespace {
// Float sums of frame times fall a hair short of round waits (60 × 1/60 < 1); this absorbs it.
constexpr float kWaitEpsilon = 1e-5f;

void destroyChain(Sequence::Handle root) {
    // Destroy from the innermost nested frame outwards.
    std::vector<Sequence::Handle> chain;
    // The child link lives in the promise, so the chain is collected before the first frame is
    // destroyed.
    for (Sequence::Handle h = root; h; h = h.promise().child) chain.push_back(h);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) it->destroy();
}
}  // namespace

// Keeps the id on the stack while the slot's step executes, however advance() returns.
struct RunningGuard {
    std::vector<std::uint64_t>& stack;
    RunningGuard(std::vector<std::uint64_t>& s, std::uint64_t id) : stack(s) { stack.push_back(id); }
    ~RunningGuard() { stack.pop_back(); }
};

SequenceScheduler::~SequenceScheduler() {
    for (auto& slot : slots_)
        if (!slot->dead && slot->root) destroyChain(slot->root);
}

Sequence::Handle SequenceScheduler::deepest(Sequence::Handle h) {
    while (h.promise().child) h = h.promise().child;
    return h;
}

SequenceHandle SequenceScheduler::start(Component& owner, Sequence sequence) {
    if (!sequence.valid()) return {};
    if (!owner.object().activeInHierarchy()) {
        engine_.log().write("Sequence not started: " + owner.object().name() + "/" + owner.typeName() +
                            " is inactive");
        return {};
    }
    auto slot = std::make_unique<Slot>();
    slot->id = nextId_++;
    slot->owner = &owner;
    slot->root = sequence.release();
    // Only the box's pointer moves into the list, so this reference holds even if the first step
    // starts more sequences and the vector grows.
    Slot& ref = *slot;
    slots_.push_back(std::move(slot));
    if (!advance(ref)) return {};
    return SequenceHandle{ref.id};
}

bool SequenceScheduler::isRunningNow(std::uint64_t id) const {
    return std::find(runningStack_.begin(), runningStack_.end(), id) != runningStack_.end();
}

// If a step of A starts B and B stops A, A is still on the running stack and must keep its frames
// until control returns to its own advance().
void SequenceScheduler::kill(Slot& slot) {
    if (slot.dead) return;
    slot.dead = true;
    // A frame that is executing right now is destroyed once it suspends (see advance).
    if (!isRunningNow(slot.id)) {
        destroyChain(slot.root);
        slot.root = {};
    }
}

void SequenceScheduler::stop(SequenceHandle handle) {
    for (auto& slot : slots_)
        if (slot->id == handle.id) kill(*slot);
}

void SequenceScheduler::stopAll(const Component& owner) {
    for (auto& slot : slots_)
        if (slot->owner == &owner) kill(*slot);
}

bool SequenceScheduler::running(SequenceHandle handle) const {
    return std::any_of(slots_.begin(), slots_.end(),
                       [&](const auto& s) { return s->id == handle.id && !s->dead; });
}

std::size_t SequenceScheduler::count() const {
    return static_cast<std::size_t>(std::count_if(slots_.begin(), slots_.end(), [](const auto& s) { return !s->dead; }));
}

void SequenceScheduler::reportError(const Slot& slot, std::exception_ptr error) {
    std::string what = "unknown exception";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    engine_.log().write("Exception in a sequence of " + slot.owner->object().name() + "/" + slot.owner->typeName() +
                        ": " + what);
}

bool SequenceScheduler::advance(Slot& slot) {
    const RunningGuard guard(runningStack_, slot.id);
    Sequence::Handle cur = deepest(slot.root);
    for (;;) {
        auto& p = cur.promise();
        p.kind = Sequence::WaitKind::None;
        p.until = nullptr;
        cur.resume();
        // Checked before the error, so a step that stops itself and then throws is not reported.
        if (slot.dead) {
            destroyChain(slot.root);
            slot.root = {};
            return false;
        }
        // An exception in a nested sequence ends the whole chain; the outer coroutine gets no
        // chance to catch it.
        if (p.error) {
            reportError(slot, p.error);
            slot.dead = true;
            destroyChain(slot.root);
            slot.root = {};
            return false;
        }
        if (cur.done()) {
            if (cur == slot.root) {
                slot.dead = true;
                cur.destroy();
                slot.root = {};
                return false;
            }
            // The link is cleared before the frame is destroyed, or deepest() would follow it into
            // freed memory.
            const Sequence::Handle parent = p.parent;
            parent.promise().child = {};
            cur.destroy();
            cur = parent;  // the outer sequence goes on in the same frame
            continue;
        }
        const Sequence::Handle inner = deepest(slot.root);
        if (inner != cur) {  // it awaited a nested sequence: run that one's first step now
            cur = inner;
            continue;
        }
        // With frames of 1/60 s, a wait(0.05f) begun in frame 10 counts down in frames 11, 12 and
        // 13 and resumes in 13.
        p.waitFrame = engine_.time().frameCount;
        return true;
    }
}

// Counts the wait down as a side effect, so calling it twice in one frame would shorten a timed
// wait.
bool SequenceScheduler::ready(Sequence::promise_type& p) const {
    const auto& t = engine_.time();
    if (t.frameCount == p.waitFrame) return false;  // a wait begun this frame starts counting next frame
    switch (p.kind) {
        case Sequence::WaitKind::None:
        case Sequence::WaitKind::NextFrame:
            return true;
        case Sequence::WaitKind::GameTime:
            p.remaining -= t.deltaTime;
            return p.remaining <= kWaitEpsilon;
        case Sequence::WaitKind::RealTime:
            p.remaining -= t.unscaledDeltaTime;
            return p.remaining <= kWaitEpsilon;
        case Sequence::WaitKind::Until:
            return !p.until || p.until();
    }
    return true;
}

void SequenceScheduler::resume() {
    // Sequences started during this loop are appended and first counted next frame.
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        Slot& slot = *slots_[i];
        if (slot.dead) continue;
        auto& p = deepest(slot.root).promise();
        bool go = false;
        try {
            go = ready(p);
        } catch (...) {  // a wait-until condition that throws ends its sequence, like a throwing step
            reportError(slot, std::current_exception());
            kill(slot);
            continue;
        }
        if (go) advance(slot);
    }
    compact();
}

void SequenceScheduler::compact() {
    // A dead slot that still has its root is executing, and its advance() holds a reference to it,
    // so it is kept.
    std::erase_if(slots_, [](const auto& s) { return s->dead && !s->root; });
}

}  // namespace engine
