#pragma once
// A web request as the game describes one before it is sent: method, URL, the body to
// upload and the request headers. A transport turns it into a transfer.

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct WebRequest {
    std::string method = "GET";
    std::string url;
    std::string uploadBody;  ///< empty: no body
    std::vector<std::pair<std::string, std::string>> headers;

    /// Sets a header, replacing one of the same name (names compare ignoring case).
    void setRequestHeader(const std::string& name, const std::string& value) {
        for (auto& [n, v] : headers)
            if (sameName(n, name)) {
                v = value;
                return;
            }
        headers.emplace_back(name, value);
    }
    /// The header's value, or "" when it is not set.
    std::string requestHeader(const std::string& name) const {
        for (const auto& [n, v] : headers)
            if (sameName(n, name)) return v;
        return {};
    }

private:
    static bool sameName(const std::string& a, const std::string& b) {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
                   return std::tolower(x) == std::tolower(y);
               });
    }
};

}  // namespace engine
