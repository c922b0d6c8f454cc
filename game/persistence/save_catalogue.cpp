/*
 * Looks up a save file's table entry by its name, and checks a value text by running the parser
 * for its kind and turning a thrown format error into a returned reason.
 */
#include "game/persistence/save_catalogue.h"

#include "game/persistence/save_error.h"
#include "game/persistence/save_records.h"
#include "game/persistence/value_text.h"

namespace ladderfall {

// The match is exact and includes the leading "/", so "SaveData_G.dat" gives null. The pointer is
// into the static table: callers never free it.
const SaveFileEntry* catalogueEntry(std::string_view literal) {
    for (const auto& entry : kSaveCatalogue)
        if (entry.literal == literal) return &entry;
    return nullptr;
}

std::string checkValueText(SaveValueKind kind, std::string_view text) {
    // Parsed values are discarded, since only the throw matters. Exceptions other than
    // SaveFormatError pass through to the caller.
    try {
        switch (kind) {
            case SaveValueKind::Integer: parseIntegerText(text); break;
            case SaveValueKind::Number: parseFloatText(text); break;
            case SaveValueKind::CardList: cardListFromJson(text); break;
            case SaveValueKind::InitCardSave: initCardSaveFromJson(text); break;
            case SaveValueKind::SaveGame: saveGameFromJson(text); break;
            case SaveValueKind::BeatBosses: beatBossesFromJson(text); break;
            case SaveValueKind::CharacterList: integerListFromJson(text); break;
            // Any text is a date, a name, a flag or a character: they are compared, not parsed.
            case SaveValueKind::Date:
            case SaveValueKind::Name:
            case SaveValueKind::Flag:
            case SaveValueKind::PlayerType: break;
        }
    } catch (const SaveFormatError& e) {
        return e.what();
    }
    return {};
}

}  // namespace ladderfall
