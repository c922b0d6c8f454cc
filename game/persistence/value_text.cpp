#include "game/persistence/value_text.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <system_error>

#include "game/persistence/save_error.h"

namespace ladderfall {

namespace {
// A damaged file can hold a long text: a message quotes only its start, cut between characters.
std::string quoted(std::string_view text) {
    constexpr std::size_t kShown = 24;
    if (text.size() <= kShown) return "\"" + std::string(text) + "\"";
    std::size_t cut = kShown;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return "\"" + std::string(text.substr(0, cut)) + "...\"";
}
}  // namespace

std::string integerText(int value) {
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

int parseIntegerText(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    const std::string_view digits = negative ? text.substr(1) : text;
    if (digits.empty() || digits.front() < '0' || digits.front() > '9')
        throw SaveFormatError(quoted(text) + " is not a whole number");
    int value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec == std::errc::result_out_of_range)
        throw SaveFormatError(quoted(text) + " is out of range for a whole number");
    if (result.ec != std::errc() || result.ptr != text.data() + text.size())
        throw SaveFormatError(quoted(text) + " is not a whole number");
    return value;
}

std::string floatText(float value) {
    if (!std::isfinite(value)) throw std::invalid_argument("a stored number must be finite");
    // Every whole number up to 2^24 is exact in a float: write it as integer text.
    if (std::fabs(value) < 16777216.0f && std::trunc(value) == value)
        return integerText(static_cast<int>(value));
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

float parseFloatText(std::string_view text) {
    std::string_view body = text;
    if (!body.empty() && body.front() == '+') body.remove_prefix(1);
    // from_chars also reads "inf" and "nan"; a best time is neither.
    if (body.empty() || !(body.front() == '-' || body.front() == '.' || (body.front() >= '0' && body.front() <= '9')))
        throw SaveFormatError(quoted(text) + " is not a number");
    float value = 0;
    const auto result = std::from_chars(body.data(), body.data() + body.size(), value);
    if (result.ec != std::errc() || result.ptr != body.data() + body.size() || !std::isfinite(value))
        throw SaveFormatError(quoted(text) + " is not a number");
    return value;
}

// Year/month/day with no leading zeros: the short date a Chinese-language phone shows,
// so a date written by the phone game on the same day still compares equal. It is the
// same text all day on one machine and a different one every other day.
std::string shortDateText(const std::tm& localDay) {
    return std::to_string(localDay.tm_year + 1900) + "/" + std::to_string(localDay.tm_mon + 1) + "/" +
           std::to_string(localDay.tm_mday);
}

std::string todayText() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return shortDateText(local);
}

}  // namespace ladderfall
