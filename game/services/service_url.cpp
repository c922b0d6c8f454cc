/*
 * Splits an absolute URL into scheme, host and path, and tells whether the host is this machine.
 * parse cuts from the left, scheme, then authority, then the rest, and returns nothing at the
 * first part that does not fit. isLoopback relies on the lower-case, bracket-free host that parse
 * stores.
 */
#include "game/services/service_url.h"

#include <algorithm>
#include <cctype>

namespace ladderfall {

namespace {
std::string lower(std::string_view s) {
    std::string out(s);
    // tolower is undefined for negative values, hence the unsigned char.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}
}  // namespace

bool isIpv4Address(std::string_view text) {
    int parts = 0;
    std::size_t i = 0;
    // Runs once more at the very end, so a trailing dot as in "1.2.3." leaves an empty part and
    // fails.
    while (i <= text.size()) {
        std::size_t j = i;
        while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
        // At most three digits, which also keeps stoi within range.
        if (j == i || j - i > 3) return false;
        if (std::stoi(std::string(text.substr(i, j - i))) > 255) return false;
        ++parts;
        if (j == text.size()) break;
        if (text[j] != '.') return false;
        i = j + 1;
    }
    return parts == 4;
}

std::optional<ServiceUrl> ServiceUrl::parse(std::string_view url) {
    const auto colon = url.find("://");
    if (colon == std::string_view::npos || colon == 0) return std::nullopt;
    const std::string_view scheme = url.substr(0, colon);
    if (!std::isalpha(static_cast<unsigned char>(scheme[0])) || !std::all_of(scheme.begin(), scheme.end(), [](char c) {
            return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
        }))
        return std::nullopt;
    std::string_view rest = url.substr(colon + 3);
    const auto authorityEnd = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, authorityEnd);
    std::string_view tail = authorityEnd == std::string_view::npos ? std::string_view() : rest.substr(authorityEnd);
    // The last '@' ends the user part, so "a@b@c" has the host "c".
    if (const auto at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    std::string_view host;
    if (!authority.empty() && authority.front() == '[') {
        const auto close = authority.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        host = authority.substr(1, close - 1);
    } else {
        host = authority.substr(0, authority.find(':'));
    }
    if (host.empty() ||
        std::any_of(host.begin(), host.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }))
        return std::nullopt;
    ServiceUrl out;
    out.scheme = lower(scheme);
    out.host = lower(host);
    tail = tail.substr(0, tail.find('#'));
    out.pathAndQuery = std::string(tail);
    // A query straight after the host gets its slash: "?q=1" becomes "/?q=1".
    if (out.pathAndQuery.empty() || out.pathAndQuery.front() != '/') out.pathAndQuery.insert(0, "/");
    return out;
}

bool ServiceUrl::isLoopback() const {
    if (host == "localhost" || host == "::1") return true;
    // The prefix alone would also accept a name such as "127.example.com".
    return isIpv4Address(host) && host.rfind("127.", 0) == 0;
}

}  // namespace ladderfall
