#include "engine/sdl/font_finder.h"

#ifndef __EMSCRIPTEN__
#include <fontconfig/fontconfig.h>
#endif

#include <memory>

namespace engine::sdl {

namespace {
#ifndef __EMSCRIPTEN__
constexpr FcChar32 kChineseSample = 0x4E2D;  // 中: a font that has it has the common Chinese set

struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;
#endif
}  // namespace

std::string FontFinder::missingFontAdvice() {
    return "no font with Chinese characters was found. Install Debian's fonts-wqy-microhei "
           "(apt-get install fonts-wqy-microhei), or set the 'font' setting to a font file that has them";
}

FontChoice FontFinder::find(const std::string& configured) {
    if (!configured.empty()) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(configured, ec))
            throw FontNotFound("the 'font' setting names " + configured + ", which is not a font file");
        return {configured, 0};
    }
#ifdef __EMSCRIPTEN__
    // The page carries its Chinese font, packed where the desktop's system keeps it.
    const std::filesystem::path packed = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    std::error_code ec;
    if (!std::filesystem::is_regular_file(packed, ec)) throw FontNotFound(missingFontAdvice());
    return {packed.string(), 0};
#else
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) throw FontNotFound(missingFontAdvice());
    FontChoice choice;
    bool found = false;
    {
        // Chinese in sans-serif, as the interface is drawn; fontconfig falls back to whatever
        // it has, so the match is checked for the characters themselves.
        Pattern pattern(FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif:lang=zh-cn")));
        FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
        FcDefaultSubstitute(pattern.get());
        FcResult result = FcResultNoMatch;
        Pattern match(FcFontMatch(config, pattern.get(), &result));
        FcCharSet* chars = nullptr;
        FcChar8* file = nullptr;
        int index = 0;
        if (match && FcPatternGetCharSet(match.get(), FC_CHARSET, 0, &chars) == FcResultMatch &&
            FcCharSetHasChar(chars, kChineseSample) && FcPatternGetString(match.get(), FC_FILE, 0, &file) == FcResultMatch) {
            FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
            choice = {reinterpret_cast<const char*>(file), index};
            found = true;
        }
    }
    FcConfigDestroy(config);
    if (!found) throw FontNotFound(missingFontAdvice());
    return choice;
#endif
}

}  // namespace engine::sdl
