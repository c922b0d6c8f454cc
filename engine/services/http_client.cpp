/*
 * Judges a URL by its scheme and length alone, leaving host and path unchecked.
 */
#include "engine/services/http_client.h"

#include <algorithm>
#include <cctype>

namespace engine {

bool hasHttpScheme(const std::string& url) {
    const auto colon = url.find("://");
    if (colon == std::string::npos) return false;
    std::string scheme = url.substr(0, colon);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return (scheme == "http" || scheme == "https") && url.size() > colon + 3;
}

}  // namespace engine
