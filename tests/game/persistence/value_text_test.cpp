/*
 * Fixes the text forms of integers, floats and dates. The number tables go both ways: a value must
 * give exactly the listed text, and that text must read back to the same value. Text that is not
 * wholly a number in range must throw SaveFormatError, while a float with no finite value is
 * refused on writing with std::invalid_argument.
 */
#include "game/persistence/value_text.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "game/persistence/save_error.h"

namespace ladderfall {
namespace {

TEST(ValueText, IntegersAreBareDecimalText) {
    const std::vector<std::pair<int, const char*>> cases = {
        {0, "0"}, {7, "7"}, {1500, "1500"}, {-1, "-1"}, {-250, "-250"}, {INT_MAX, "2147483647"}, {INT_MIN, "-2147483648"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(integerText(value), text);
        EXPECT_EQ(parseIntegerText(text), value);
    }
    // The last two are one past either end of int, so range counts as well as form. A leading plus
    // is refused here, though parseFloatText takes "+2".
    for (const char* bad : {"", "-", "+5", " 5", "5 ", "1.5", "1e3", "abc", "0x10", "2147483648", "-2147483649"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(parseIntegerText(bad), SaveFormatError);
    }
}

TEST(ValueText, WholeSecondsAreWrittenAsIntegerText) {
    // 16777215 is 2^24 - 1; above 2^24 a float can no longer hold every whole number.
    const std::vector<std::pair<float, const char*>> cases = {
        {0.0f, "0"}, {59.0f, "59"}, {125.0f, "125"}, {-3.0f, "-3"}, {16777215.0f, "16777215"}, {1.5f, "1.5"}, {0.1f, "0.1"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(floatText(value), text);
        EXPECT_EQ(parseFloatText(text), value);
    }
    // Beyond whole seconds the text still reads back to the very same float.
    for (float v : {1e10f, 3.4028235e38f, 1.17549435e-38f, 123.456f})
        EXPECT_EQ(parseFloatText(floatText(v)), v) << floatText(v);
    EXPECT_THROW(floatText(std::numeric_limits<float>::infinity()), std::invalid_argument);
    EXPECT_THROW(floatText(std::nanf("")), std::invalid_argument);
}

TEST(ValueText, FloatsParseOnlyFromFiniteNumberText) {
    EXPECT_EQ(parseFloatText("+2"), 2.0f);
    EXPECT_EQ(parseFloatText("-0.5"), -0.5f);
    EXPECT_EQ(parseFloatText("1E+10"), 1e10f);
    for (const char* bad : {"", "abc", "1.5x", " 1", "inf", "-inf", "nan", "1e99", "+", "-"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(parseFloatText(bad), SaveFormatError);
    }
}

TEST(ValueText, ShortDateIsYearMonthDayWithoutLeadingZeros) {
    std::tm day{};
    // std::tm counts years from 1900 and months from 0, so month 4 must print as 5.
    day.tm_year = 2024 - 1900;
    day.tm_mon = 4;
    day.tm_mday = 3;
    EXPECT_EQ(shortDateText(day), "2024/5/3");
    day.tm_mon = 11;
    day.tm_mday = 31;
    EXPECT_EQ(shortDateText(day), "2024/12/31");
}

}  // namespace
}  // namespace ladderfall
