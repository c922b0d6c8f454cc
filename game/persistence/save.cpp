#include "game/persistence/save.h"

#include <filesystem>
#include <system_error>

#include "engine/core/engine.h"
#include "engine/services/debug_log.h"
#include "game/persistence/save_catalogue.h"
#include "game/persistence/save_codec.h"
#include "game/persistence/save_settings.h"
#include "game/persistence/value_text.h"

namespace ladderfall {

namespace files = save_file;

void Save::onCreate() {
    Instance = this;
    const auto& dir = engine().dataDirectory();
    if (dir.empty()) {
        path.clear();
        engine().log().write("Save: no data directory, saves can be neither read nor written");
        return;
    }
    path = dir.string() + std::string(files::kCards);
    engine().log().write(path);
}

void Save::onDestroy() {
    if (Instance == this) Instance = nullptr;
}

std::string Save::RijndaelEncrypt(const std::string& pString, const std::string& pKey) {
    return rijndaelEncrypt(pString, pKey);
}

std::string Save::RijndaelDecrypt(const std::string& pString, const std::string& pKey) {
    return rijndaelDecrypt(pString, pKey);
}

// ---------------------------------------------------------------- the procedures

std::string Save::keyText() const { return saveKey(engine().settings()); }

std::string Save::fileFor(std::string_view literal) {
    const auto& dir = engine().dataDirectory();
    // Without a directory the literal alone would be a file at the root of the disk.
    if (dir.empty()) throw SaveError(std::string(literal), "the engine has no data directory");
    path = dir.string() + std::string(literal);
    return path;
}

void Save::writeText(std::string_view literal, std::string_view text) {
    const std::string file = fileFor(literal);
    const std::string bytes = encodeSaveFile(text, keyText());
    std::error_code ignored;  // a directory that cannot be made fails the write just below, with its reason
    std::filesystem::create_directories(engine().dataDirectory(), ignored);
    engine::writeFileAtomically(file, bytes, writeHooks_);
}

std::optional<std::string> Save::readText(std::string_view literal) {
    const std::string file = fileFor(literal);
    std::optional<std::string> bytes;
    try {
        bytes = engine::readWholeFile(file);
    } catch (const std::runtime_error& e) {
        throw SaveError(file, e.what());
    }
    if (!bytes) return std::nullopt;
    try {
        return decodeSaveFile(*bytes, keyText());
    } catch (const SaveFormatError& e) {
        throw SaveError(file, e.what());
    }
}

std::string Save::readTextOr(std::string_view literal, std::string_view fallback) {
    std::optional<std::string> text = readText(literal);
    return text ? std::move(*text) : std::string(fallback);
}

template <class Parse>
auto Save::parsed(const std::string& text, Parse&& parse) {
    try {
        return parse(text);
    } catch (const SaveFormatError& e) {
        throw SaveError(path, e.what());
    }
}

// ---------------------------------------------------------------- records and lists

void Save::Save_Data(const std::vector<Cards_Type>& cards) { writeText(files::kCards, toJson(cards)); }

std::vector<Cards_Type> Save::load() {
    if (auto text = readText(files::kCards)) return parsed(*text, cardListFromJson);
    std::vector<Cards_Type> cards{{Card_Ctrl::Att_Card, false}};
    writeText(files::kCards, toJson(cards));
    return cards;
}

void Save::Save_Data_Init_card(const Init_Card_Save& cards) { writeText(files::kInitCards, toJson(cards)); }

Init_Card_Save Save::load_Data_init() {
    if (auto text = readText(files::kInitCards)) return parsed(*text, initCardSaveFromJson);
    return {};
}

void Save::Save_Now_Level(const Save_Game& save) { writeText(files::kParkedRun, toJson(save)); }

std::optional<Save_Game> Save::load_Data_Now_Level() {
    if (auto text = readText(files::kParkedRun)) return parsed(*text, saveGameFromJson);
    return std::nullopt;
}

void Save::Delet_Now_Level() {
    const std::string file = fileFor(files::kParkedRun);
    std::error_code ec;
    std::filesystem::remove(file, ec);  // false, without an error, when there is no parked run
    if (ec) throw SaveError(file, "cannot be deleted: " + ec.message());
}

void Save::Save_BeatBoos(const BeatBosses& save) { writeText(files::kBeatBosses, toJson(save)); }

BeatBosses Save::load_BeatBosses() {
    if (auto text = readText(files::kBeatBosses)) return parsed(*text, beatBossesFromJson);
    const BeatBosses none;
    writeText(files::kBeatBosses, toJson(none));
    return none;
}

void Save::Save_Player_List(const std::vector<int>& save) { writeText(files::kPlayerList, toJson(save)); }

std::vector<int> Save::load_Player_list() {
    if (auto text = readText(files::kPlayerList)) return parsed(*text, integerListFromJson);
    std::vector<int> knightOnly{static_cast<int>(Player_Type::NorMal_Player)};
    writeText(files::kPlayerList, toJson(knightOnly));
    return knightOnly;
}

// ---------------------------------------------------------------- the character and the name

void Save::Save_Player(Player_Type player_Type) {
    writeText(files::kPlayer, integerText(static_cast<int>(player_Type)));
}

Player_Type Save::load_Player_Type() {
    const auto text = readText(files::kPlayer);
    return (text && *text == "1") ? Player_Type::Bow_Player : Player_Type::NorMal_Player;
}

void Save::Save_Data_Name(const std::string& Name) { writeText(files::kName, Name); }

std::optional<std::string> Save::load_Data_Name() { return readText(files::kName); }

// ---------------------------------------------------------------- integers

void Save::Save_Data_Gold(int Gold) { writeText(files::kGold, integerText(Gold)); }
std::string Save::load_Data_Gold() { return readTextOr(files::kGold, "0"); }
void Save::Save_Data_Devile(int de) { writeText(files::kDevil, integerText(de)); }
std::string Save::load_Data_Devil() { return readTextOr(files::kDevil, "0"); }
void Save::save_MaxHp(int maxHp) { writeText(files::kMaxHp, integerText(maxHp)); }
std::string Save::load_maxHp() { return readTextOr(files::kMaxHp, "3"); }
void Save::Save_Data_Max(int maxscore) { writeText(files::kMaxScore, integerText(maxscore)); }
std::string Save::load_Data_Max() { return readTextOr(files::kMaxScore, "0"); }
void Save::save_JsEmenyCount(int jsEmenySum) { writeText(files::kEnemyCount, integerText(jsEmenySum)); }
std::string Save::load_jsEenyCount() { return readTextOr(files::kEnemyCount, "0"); }

void Save::save_MaxCeng(int jsEmenySum) {
    engine().log().write("出巡书据" + integerText(jsEmenySum));
    writeText(files::kMaxFloor, integerText(jsEmenySum));
}

std::string Save::load_MaxCeng() { return readTextOr(files::kMaxFloor, "0"); }
void Save::Save_Data_Music(int music) { writeText(files::kMusic, integerText(music)); }
std::string Save::load_Data_Music() { return readTextOr(files::kMusic, "1"); }
void Save::Save_Joy_Static(int type) { writeText(files::kJoystick, integerText(type)); }
std::string Save::load_Joy_Static() { return readTextOr(files::kJoystick, "1"); }
void Save::save_Suofang(int sf) { writeText(save_file::kZoom, integerText(sf)); }
std::string Save::load_Suofang() { return readTextOr(files::kZoom, "0"); }
void Save::save_Food(int maxHp) { writeText(files::kCatFood, integerText(maxHp)); }
std::string Save::load_Food() { return readTextOr(files::kCatFood, "0"); }
void Save::save_MaoXin(int maxHp) { writeText(files::kCatHearts, integerText(maxHp)); }
std::string Save::load_MaoXin() { return readTextOr(files::kCatHearts, "0"); }
void Save::save_MaoGensui(int maxHp) { writeText(files::kCatFollows, integerText(maxHp)); }
std::string Save::load_MaoGensui() { return readTextOr(files::kCatFollows, "0"); }

// ---------------------------------------------------------------- the best time

void Save::Save_Model_time(float type) { writeText(files::kModelTime, floatText(type)); }

float Save::load_Model_Max_time() {
    if (auto text = readText(files::kModelTime)) return parsed(*text, parseFloatText);
    return 0;
}

// ---------------------------------------------------------------- flags

void Save::save_Key(int key) { writeText(files::kKey, integerText(key)); }
bool Save::load_Data_Key() { return readText(files::kKey) == "1"; }
void Save::save_DiXiashi_Key(int key) { writeText(files::kCellarKey, integerText(key)); }
bool Save::load_Data_DiXiaShi_Key() { return readText(files::kCellarKey) == "1"; }

// ---------------------------------------------------------------- dates

void Save::Save_Data_AdDay() { writeText(files::kAdGoldDay, todayText()); }
std::string Save::load_Data_ADTime() { return readTextOr(files::kAdGoldDay, "0"); }
void Save::Save_Data_AdDay_Maofood() { writeText(files::kCatFoodAdDay, todayText()); }
std::string Save::load_Data_ADTime_mao() { return readTextOr(files::kCatFoodAdDay, "0"); }
void Save::Save_Data_AdLuck() { writeText(files::kLuckAdDay, todayText()); }
std::string Save::load_Data_ADLuck() { return readTextOr(files::kLuckAdDay, "0"); }
void Save::Save_Data_Devil_AdDay() { writeText(files::kCellarFreeDay, todayText()); }
std::string Save::load_Data_Devil_ADTime() { return readTextOr(files::kCellarFreeDay, "0"); }

bool Save::usedToday(const std::string& stored) {
    const std::string today = todayText();
    engine().log().write("读取的时间：" + stored + "当前的时间：" + today);
    return stored == today;
}

}  // namespace ladderfall
