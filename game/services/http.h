#pragma once
// Form posts and GETs for the online features, through the backend's URL resolution and
// its blocking transport (up to 5 s).

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ladderfall {

class HTTP {
public:
    /// A form in the order its fields were added; a missing value is sent as "".
    using Form = std::vector<std::pair<std::string, std::optional<std::string>>>;

    /// Posts the form as application/x-www-form-urlencoded; returns the body.
    static std::string Post(const std::string& url, const Form& dic);
    /// A GET without body or content type; returns the body.
    static std::string GetHttpResponse(const std::string& url);

    /// Every byte of the UTF-8 text but letters, digits and "-", "_", ".", "~" as "%XX".
    static std::string PercentEncode(std::string_view text);
    /// "key=value" pairs, both parts percent-encoded, joined by "&".
    static std::string EncodeForm(const Form& dic);
};

}  // namespace ladderfall
