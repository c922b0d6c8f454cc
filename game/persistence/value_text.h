#pragma once
// The plain value texts a save holds: integers, the time-trial best time, dates.

#include <ctime>
#include <string>
#include <string_view>

namespace ladderfall {

/// Decimal digits, "-" in front when negative, no sign, separators or leading zeros.
std::string integerText(int value);

/// A plain decimal integer parse of a stored value: optional "-", digits, nothing else,
/// within 32 bits. Throws SaveFormatError saying why not.
int parseIntegerText(std::string_view text);

/// The short decimal form of a 32-bit float: a whole value is written as an integer
/// ("125"), anything else in the shortest form that reads back to the same float.
/// Throws std::invalid_argument for infinity and NaN, which no reader should get.
std::string floatText(float value);

/// Reads a 32-bit float; throws SaveFormatError when the text is not a finite number.
float parseFloatText(std::string_view text);

/// The short date text of a calendar day: year/month/day without leading zeros, as
/// "2024/5/3". Daily offers compare these texts for equality.
std::string shortDateText(const std::tm& localDay);
/// Today's short date text in the machine's local time.
std::string todayText();

}  // namespace ladderfall
