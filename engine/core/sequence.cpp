#include "engine/core/sequence.h"

namespace engine {

void Sequence::await_suspend(Handle outer) noexcept {
    // The nested frame now belongs to the scheduler, reached through the outer frame.
    outer.promise().child = handle_;
    handle_.promise().parent = outer;
    handle_ = {};
}

namespace detail {
void WaitAwaitable::await_suspend(Sequence::Handle h) noexcept {
    auto& p = h.promise();
    p.kind = kind;
    p.remaining = seconds;
    p.until = std::move(until);
}
}  // namespace detail

}  // namespace engine
