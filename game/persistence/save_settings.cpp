/*
 * Registers the save key as a secret setting with a length check, and looks it up again with the
 * built-in key as fallback.
 */
#include "game/persistence/save_settings.h"

#include <algorithm>

#include "engine/services/settings.h"
#include "game/persistence/save_codec.h"

namespace ladderfall {

void defineSaveSettings(engine::Settings& settings) {
    settings.define({kSaveKeySetting, std::string(kDefaultSaveKey),
                     "the key the save files are encrypted under (32 characters); saves written under one key "
                     "open only under the same key",
                     true, [](const engine::Settings::Value& v) -> std::string {
                         // An empty result means accepted. The length is counted in bytes, so a
                         // character outside ASCII counts more than once in UTF-8.
                         const auto* key = std::get_if<std::string>(&v);
                         if (key && key->size() != kSaveKeyBytes)
                             return "must be exactly " + std::to_string(kSaveKeyBytes) + " bytes long";
                         return {};
                     }});
}

std::string saveKey(const engine::Settings* settings) {
    if (settings) {
        // The definition is looked for before the value is read, so a table on which
        // defineSaveSettings was never called yields the default key.
        const auto& defs = settings->definitions();
        if (std::any_of(defs.begin(), defs.end(), [](const auto& d) { return d.name == kSaveKeySetting; }))
            return settings->getString(kSaveKeySetting);
    }
    return std::string(kDefaultSaveKey);
}

}  // namespace ladderfall
