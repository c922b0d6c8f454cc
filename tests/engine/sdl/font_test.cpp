// Finding the interface's Chinese font, and saying what to install when there is none.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/sdl/glyph_cache.h"
#include "offscreen.h"

namespace {
using namespace engine::sdl;

// Follows a font setting through the search and the making of a glyph cache, and hands back the
// text of the FontNotFound it meets, or an empty string when both succeed. Both steps stand in one
// try, so a fault counts whichever step raises it. The tests look for parts of that text, and then
// measure glyphs with a font that was found.
std::string faultOf(const std::string& setting) {
    try {
        const FontChoice font = FontFinder::find(setting);
        auto window = test_support::offscreenWindow(64, 64);
        GlyphCache glyphs(window->sdlRenderer(), font);
    } catch (const FontNotFound& e) {
        return e.what();
    }
    return "";
}

TEST(Font, TheSettingNamesAFileThatMustHaveChineseCharacters) {
    EXPECT_NE(faultOf("/no/such/font.ttf").find("the 'font' setting names /no/such/font.ttf, which is not a font file"),
              std::string::npos);
    const char* latinOnly = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    // The skip leaves the test here, after the check of the missing file has already run.
    if (!std::filesystem::exists(latinOnly)) GTEST_SKIP() << "no Latin-only font here to try";
    const std::string fault = faultOf(latinOnly);
    EXPECT_NE(fault.find("has no Chinese characters"), std::string::npos) << fault;
    EXPECT_NE(fault.find("fonts-wqy-microhei"), std::string::npos) << fault;
}

TEST(Font, TheSystemsChineseFontIsFoundAndMeasuresChineseWide) {
    // Optional because it is filled inside the try and used after it.
    std::optional<FontChoice> font;
    try {
        font = FontFinder::find("");
    } catch (const FontNotFound& e) {
        EXPECT_NE(std::string(e.what()).find("fonts-wqy-microhei"), std::string::npos) << e.what();
        // Skips or fails, and returns from the test either way, so *font below holds a value.
        LADDERFALL_NO_FONT();
    }
    auto window = test_support::offscreenWindow(64, 64);
    GlyphCache glyphs(window->sdlRenderer(), *font);
    EXPECT_NEAR(glyphs.advance(U'城', 40, false), 40, 4);  // a Chinese character is about an em wide
    EXPECT_LT(glyphs.advance(U'i', 40, false), 20);
    const GlyphCache::Glyph g = glyphs.glyph(U'城', 40, false, false);
    EXPECT_GT(g.width, 20);
    EXPECT_EQ(g.pixelSize, GlyphCache::bucket(40));
    // Sizes are drawn in steps, so a growing text reuses its glyphs.
    EXPECT_EQ(GlyphCache::bucket(20.4f), 20);
    EXPECT_EQ(GlyphCache::bucket(41), GlyphCache::bucket(42));
}

}  // namespace
