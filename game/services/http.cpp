/*
 * Form-encodes and sends requests: the address is resolved first, and the transport's string is
 * returned unchanged.
 */
#include "game/services/http.h"

#include "game/services/quorvel_backend.h"
#include "game/services/quorvel_transport.h"

namespace ladderfall {

std::string HTTP::PercentEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // Three characters is the most one byte can become, so the string never regrows.
    out.reserve(text.size() * 3);
    for (const char c : text) {
        // Without the cast, a byte above 127 could be negative and index outside kHex.
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '_' || byte == '.' ||
                                byte == '~';
        if (unreserved) {
            out += c;
        } else {
            out += '%';
            // High half first: a space, 0x20, becomes %20, and a two-byte UTF-8 letter becomes two
            // escapes.
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0F];
        }
    }
    return out;
}

std::string HTTP::EncodeForm(const Form& dic) {
    std::string body;
    for (const auto& [key, value] : dic) {
        // The first pair always leaves at least '=' in the body, so even an empty key is followed
        // by a separator.
        if (!body.empty()) body += '&';
        body += PercentEncode(key);
        body += '=';
        // A missing value is sent like an empty one, as "key=".
        body += PercentEncode(value.value_or(""));
    }
    return body;
}

std::string HTTP::Post(const std::string& url, const Form& dic) {
    const std::string resolved = QuorvelBackend::ResolveUrl(url);
    return QuorvelTransport::SendBlocking("POST", resolved, EncodeForm(dic), "application/x-www-form-urlencoded");
}

std::string HTTP::GetHttpResponse(const std::string& url) {
    const std::string resolved = QuorvelBackend::ResolveUrl(url);
    return QuorvelTransport::SendBlocking("GET", resolved, std::nullopt, std::nullopt);
}

}  // namespace ladderfall
