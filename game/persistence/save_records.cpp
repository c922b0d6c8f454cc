/*
 * Turns the save records into compact JSON text and back. The writers append fixed member names
 * and values to a string, so the order of the append calls is the order in the file. The readers
 * parse the whole text, then pass each value through small checks for kind and range. A failed
 * check throws SaveFormatError with the name of the value at fault, so a caller gets either a
 * complete record or an exception, never a half-filled one.
 */
#include "game/persistence/save_records.h"

#include <cstdint>
#include <nlohmann/json.hpp>

#include "game/persistence/save_error.h"
#include "game/persistence/value_text.h"

namespace ladderfall {

namespace {

using Json = nlohmann::json;

// ---- writing

void putInt(std::string& out, int value) { out += integerText(value); }
// Cards are stored as their enumeration number, so Bow is written as 17.
void putCard(std::string& out, Card_Ctrl card) { putInt(out, static_cast<int>(card)); }
void putBool(std::string& out, bool value) { out += value ? "true" : "false"; }

// ---- reading

Json parse(std::string_view text) {
    // The library's own exceptions are turned into SaveFormatError here, so callers have one type
    // to catch for any bad text.
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::exception& e) {
        throw SaveFormatError(std::string("not JSON: ") + e.what());
    }
}

// Returns the reference it was given, not a copy; the parsed document must outlive it, which is
// why each reader keeps that document in a local.
const Json& requireObject(const Json& value, const std::string& what) {
    if (!value.is_object()) throw SaveFormatError(what + " must be a JSON object");
    return value;
}

const Json& requireArray(const Json& value, const std::string& what) {
    if (!value.is_array()) throw SaveFormatError(what + " must be a JSON array");
    return value;
}

// The result points into the object passed in. The record name serves only the message, such as:
// BeatBosses lacks its member "tiyinXC".
const Json& member(const Json& object, const char* name, const char* record) {
    const auto it = object.find(name);
    if (it == object.end()) throw SaveFormatError(std::string(record) + " lacks its member \"" + name + "\"");
    return *it;
}

int int32Of(const Json& value, const std::string& what) {
    // The parser holds non-negative integers as unsigned and negative ones as signed, and
    // is_number_integer is true for both, so unsigned must be tested first. Comparing at 64 bits
    // before the cast prevents wrapping: 2147483648 fails this test and falls through to the range
    // error at the end, while 1.0 is a floating-point value and is refused as not whole.
    if (value.is_number_unsigned()) {
        if (value.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT32_MAX)) return static_cast<int>(value.get<std::uint64_t>());
    } else if (value.is_number_integer()) {
        const auto v = value.get<std::int64_t>();
        if (v >= INT32_MIN && v <= INT32_MAX) return static_cast<int>(v);
    } else {
        throw SaveFormatError(what + " must be a whole number");
    }
    throw SaveFormatError(what + " is out of range for a 32-bit whole number");
}

Card_Ctrl cardOf(const Json& value, const std::string& what) {
    const int n = int32Of(value, what);
    // The cast below would accept any int, so the range is checked first: 26 passes, 27 and -1
    // throw.
    if (n < 0 || n > kLastCardKind)
        throw SaveFormatError(what + " is " + std::to_string(n) + ", not a card kind (0 to " +
                              std::to_string(kLastCardKind) + ")");
    return static_cast<Card_Ctrl>(n);
}

bool boolOf(const Json& value, const std::string& what) {
    // The numbers 0 and 1 are refused too; only the JSON literals true and false pass.
    if (!value.is_boolean()) throw SaveFormatError(what + " must be true or false");
    return value.get<bool>();
}

// Builds the place named in messages: at("card list", 2) gives "card list[2]", and dot adds
// ".locking" to that.
std::string at(const char* list, std::size_t index) { return std::string(list) + "[" + std::to_string(index) + "]"; }
std::string dot(const std::string& record, const char* name) { return record + "." + name; }

}  // namespace

std::string toJson(const std::vector<Cards_Type>& cards) {
    std::string out = "[";
    for (std::size_t i = 0; i < cards.size(); ++i) {
        // The comma goes before each entry but the first, so an empty list comes out as [] and no
        // comma trails. One unsealed Att_Card gives [{"card_type":1,"locking":false}].
        if (i) out += ',';
        out += "{\"card_type\":";
        putCard(out, cards[i].card_type);
        out += ",\"locking\":";
        putBool(out, cards[i].locking);
        out += '}';
    }
    out += ']';
    return out;
}

std::string toJson(const Init_Card_Save& cards) {
    std::string out = "{\"card1\":";
    putCard(out, cards.card1);
    out += ",\"card2\":";
    putCard(out, cards.card2);
    out += ",\"card3\":";
    putCard(out, cards.card3);
    out += '}';
    return out;
}

// A new member needs its append here and its read in saveGameFromJson; that reader demands each
// member it knows, so files written before the addition would be rejected.
std::string toJson(const Save_Game& save) {
    std::string out = "{\"Heath\":";
    putInt(out, save.Heath);
    out += ",\"Level\":";
    putInt(out, save.Level);
    out += ",\"Emeny_num\":";
    putInt(out, save.Emeny_num);
    out += ",\"Card_num\":";
    putInt(out, save.Card_num);
    out += ",\"Weapon_type\":";
    putInt(out, save.Weapon_type);
    out += ",\"allCard\":[";
    for (std::size_t i = 0; i < save.allCard.size(); ++i) {
        if (i) out += ',';
        putCard(out, save.allCard[i]);
    }
    out += "]}";
    return out;
}

std::string toJson(const BeatBosses& bosses) {
    std::string out = "{\"duoluoQS\":";
    putBool(out, bosses.duoluoQS);
    out += ",\"tiyinXC\":";
    putBool(out, bosses.tiyinXC);
    out += '}';
    return out;
}

std::string toJson(const std::vector<int>& values) {
    std::string out = "[";
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i) out += ',';
        putInt(out, values[i]);
    }
    out += ']';
    return out;
}

std::vector<Cards_Type> cardListFromJson(std::string_view text) {
    const Json json = parse(text);
    std::vector<Cards_Type> cards;
    // The array check sits in the loop condition, so it runs before the first entry is touched,
    // and even a text with no entries must be an array. An empty array gives an empty list.
    for (std::size_t i = 0; i < requireArray(json, "the card list").size(); ++i) {
        const std::string where = at("card list", i);
        const Json& entry = requireObject(json[i], where);
        cards.push_back({cardOf(member(entry, "card_type", "Cards_Type"), dot(where, "card_type")),
                         boolOf(member(entry, "locking", "Cards_Type"), dot(where, "locking"))});
    }
    return cards;
}

Init_Card_Save initCardSaveFromJson(std::string_view text) {
    const Json json = parse(text);
    const Json& o = requireObject(json, "Init_Card_Save");
    // Braced initialisers are evaluated left to right, so with several bad members the message
    // names the first.
    return {cardOf(member(o, "card1", "Init_Card_Save"), "card1"), cardOf(member(o, "card2", "Init_Card_Save"), "card2"),
            cardOf(member(o, "card3", "Init_Card_Save"), "card3")};
}

Save_Game saveGameFromJson(std::string_view text) {
    const Json json = parse(text);
    const Json& o = requireObject(json, "Save_Game");
    Save_Game save;
    save.Heath = int32Of(member(o, "Heath", "Save_Game"), "Heath");
    save.Level = int32Of(member(o, "Level", "Save_Game"), "Level");
    save.Emeny_num = int32Of(member(o, "Emeny_num", "Save_Game"), "Emeny_num");
    save.Card_num = int32Of(member(o, "Card_num", "Save_Game"), "Card_num");
    save.Weapon_type = int32Of(member(o, "Weapon_type", "Save_Game"), "Weapon_type");
    const Json& cards = requireArray(member(o, "allCard", "Save_Game"), "allCard");
    // The index goes into the message, so a bad third card is reported as allCard[2].
    for (std::size_t i = 0; i < cards.size(); ++i) save.allCard.push_back(cardOf(cards[i], at("allCard", i)));
    return save;
}

BeatBosses beatBossesFromJson(std::string_view text) {
    const Json json = parse(text);
    const Json& o = requireObject(json, "BeatBosses");
    return {boolOf(member(o, "duoluoQS", "BeatBosses"), "duoluoQS"), boolOf(member(o, "tiyinXC", "BeatBosses"), "tiyinXC")};
}

// Checks only that the entries are 32-bit whole numbers; whether a number is a known character is
// left to the caller.
std::vector<int> integerListFromJson(std::string_view text) {
    const Json json = parse(text);
    std::vector<int> values;
    for (std::size_t i = 0; i < requireArray(json, "the list").size(); ++i) values.push_back(int32Of(json[i], at("list", i)));
    return values;
}

}  // namespace ladderfall
