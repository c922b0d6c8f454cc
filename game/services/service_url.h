#pragma once
// The parts of an absolute URL the backend client looks at.

#include <optional>
#include <string>
#include <string_view>

namespace ladderfall {

struct ServiceUrl {
    std::string scheme;        ///< lower case
    std::string host;          ///< lower case; an IPv6 address without its brackets
    std::string pathAndQuery;  ///< from the first "/" after the host up to the fragment; "/" when empty

    /// An absolute URL ("scheme://host..."), or nothing.
    static std::optional<ServiceUrl> parse(std::string_view url);
    /// localhost, 127.0.0.0/8 or ::1.
    bool isLoopback() const;
};

/// Four decimal numbers 0–255 separated by dots.
bool isIpv4Address(std::string_view text);

}  // namespace ladderfall
