#pragma once
// The failures the online services raise for their callers to catch.

#include <stdexcept>
#include <string>

namespace ladderfall {

/// A call that cannot be made as things stand (a bad URL, missing settings, no account).
class InvalidOperationError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// A request that could not be served: not configured, a failing status, a transport error.
class WebError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Something that did not answer in time.
class TimeoutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace ladderfall
