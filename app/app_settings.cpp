#include "app/app_settings.h"

#include <string>

#include "engine/services/settings.h"
#include "game/persistence/save_settings.h"

namespace app {

void defineAppSettings(engine::Settings& s) {
    using engine::Settings;
    s.define({"window_width", 1280, "window width in pixels", false, Settings::between(320, 7680)});
    s.define({"window_height", 720, "window height in pixels", false, Settings::between(180, 4320)});
    s.define({"fullscreen", false, "start in full screen", false, {}});
    s.define({"volume", 1.0, "sound effect volume, 0 to 1", false, Settings::between(0, 1)});
    s.define({"music_volume", 0.6, "music volume, 0 to 1", false, Settings::between(0, 1)});
    s.define({"font", std::string(), "a font file with Chinese glyphs (empty: the system's CJK font)", false, {}});
    ladderfall::defineSaveSettings(s);
}

}  // namespace app
