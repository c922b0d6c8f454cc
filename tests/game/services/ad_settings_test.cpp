/*
 * Checks the form of the ad ids and keys, and how each value is chosen: the setting if there is
 * one, otherwise the built-in default.
 */
#include "game/services/ad_settings.h"

#include <gtest/gtest.h>

#include "engine/services/settings.h"

namespace ladderfall {
namespace {

// An id is a lowercase letter followed by 13 hexadecimal digits; a key is 32 hexadecimal digits.
// The near misses each break one rule, such as a capital or a digit in front, or one character too
// few. No text passes as both.
TEST(AdSettings, IdsAndKeysHaveTheirForm) {
    struct Case {
        std::string_view text;
        bool id, key;
    };
    const Case cases[] = {
        {kDefaultAdAppId, true, false},
        {kDefaultMainPlacement, true, false},
        {kDefaultSummaryPlacement, true, false},
        {kDefaultAdAppKey, false, true},
        {"z0123456789ABC", true, false},  // hexadecimal digits in either case
        {"G0123456789abc", false, false},
        {"00123456789abc", false, false},
        {"a0123456789abg", false, false},
        {"a0123456789ab", false, false},
        {"0123456789abcdef0123456789ABCDEF", false, true},
        {"0123456789abcdef0123456789abcde", false, false},
        {"0123456789abcdef0123456789abcdex", false, false},
        {"", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text));
        EXPECT_EQ(isAdIdForm(c.text), c.id);
        EXPECT_EQ(isAdKeyForm(c.text), c.key);
    }
}

TEST(AdSettings, TheDefaultsApplyWhereTheSettingsSayNothing) {
    EXPECT_EQ(mainPlacementId(nullptr), kDefaultMainPlacement);
    engine::Settings settings;
    EXPECT_EQ(summaryPlacementId(&settings), kDefaultSummaryPlacement);
    // Only the summary placement is defined and set, so the other values must still come from
    // their defaults.
    settings.define({kAdSummaryPlacementSetting, std::string(kDefaultSummaryPlacement), "", false, {}});
    settings.set(kAdSummaryPlacementSetting, std::string("d0000000000001"));
    EXPECT_EQ(summaryPlacementId(&settings), "d0000000000001");
    EXPECT_EQ(mainPlacementId(&settings), kDefaultMainPlacement);
    EXPECT_EQ(adAppId(&settings), kDefaultAdAppId);
    EXPECT_EQ(adAppKey(&settings), kDefaultAdAppKey);
}

}  // namespace
}  // namespace ladderfall
