/*
 * Stores the player's values as encoded files, one for each kind of value, and reads them back.
 * The savers turn a value into text and pass it to writeText, or to writeRecord where a lower
 * value must not replace a higher one; the loaders go through readText and choose a default when
 * it returns nothing. Both directions call inspect first and act on the state it finds: a damaged
 * file is renamed aside, an unreadable one is left in place. Problems are reported through tell,
 * and the game goes on with the values in memory.
 */
#include "game/persistence/save.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <system_error>

#include "engine/core/engine.h"
#include "engine/services/debug_log.h"
#include "engine/ui/toasts.h"
#include "game/persistence/save_catalogue.h"
#include "game/persistence/save_codec.h"
#include "game/persistence/save_settings.h"
#include "game/persistence/value_text.h"

namespace ladderfall {

namespace files = save_file;

namespace {
// Long enough to read a sentence on a phone held at arm's length.
constexpr float kToastSeconds = 5.0f;

// A literal begins with the separator that joins it to the data directory, so dropping one
// character leaves the bare file name. An empty literal would make substr throw.
std::string leafOf(std::string_view literal) { return std::string(literal.substr(1)); }

// A literal the catalogue does not list is called by its file name, so a message still says which
// file it means.
std::string titleOf(std::string_view literal) {
    const SaveFileEntry* entry = catalogueEntry(literal);
    return entry ? std::string(entry->title) : leafOf(literal);
}

std::string defaultOf(std::string_view literal) {
    const SaveFileEntry* entry = catalogueEntry(literal);
    return entry ? std::string(entry->whenMissing) : "its default";
}

std::vector<std::string> catalogueLeaves() {
    std::vector<std::string> leaves;
    for (const auto& entry : kSaveCatalogue) leaves.push_back(leafOf(entry.literal));
    return leaves;
}
}  // namespace

void Save::onCreate() {
    // Published before the directory is checked, so that without one other code still finds a
    // Save: its reads come back empty and its writes report that nothing is kept.
    Instance = this;
    const auto& dir = engine().dataDirectory();
    if (dir.empty()) {
        path.clear();
        engine().log().write("Save: no data directory, saves can be neither read nor written");
        return;
    }
    path = dir.string() + std::string(files::kCards);
    engine().log().write(path);
    // A write killed between making its temporary and renaming it leaves the temporary.
    for (const auto& stale : engine::removeStaleTemporaries(dir, catalogueLeaves()))
        engine().log().write("Save: removed " + stale.string() + ", left by a write that never finished");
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

// today_ takes the place of the clock when it is set. Dates are stored and compared through this
// one method, so both sides have the same form.
std::string Save::today() const { return today_ ? today_() : todayText(); }

std::optional<std::string> Save::fileFor(std::string_view literal) {
    const auto& dir = engine().dataDirectory();
    // Without a directory the literal alone would be a file at the root of the disk.
    if (dir.empty()) return std::nullopt;
    // Plain joining works because the literal brings its own separator. As a side effect path is
    // left naming the file asked for last.
    path = dir.string() + std::string(literal);
    return path;
}

// Tests in turn whether the file can be read, whether it decodes with the key, and whether its
// text fits the kind the catalogue gives; the first failure sets the state and the reason. Nothing
// on the disk is changed here, the callers decide on that. A literal outside the catalogue skips
// the last test.
Save::Found Save::inspect(const std::string& file, std::string_view literal) {
    std::optional<std::string> bytes;
    try {
        bytes = engine::readWholeFile(file);
    } catch (const engine::FileError& e) {
        // Something that is not a save in its place is set aside like a damaged one; a read
        // that failed on what may be a good file leaves it be.
        const auto state = e.kind() == engine::FileError::Kind::NotAFile ? Found::State::Unusable
                                                                          : Found::State::Unreadable;
        return {state, {}, e.reason()};
    }
    if (!bytes) return {};
    Found found{Found::State::Usable, {}, {}};
    try {
        found.text = decodeSaveFile(*bytes, keyText());
    } catch (const SaveFormatError& e) {
        return {Found::State::Unusable, {}, e.what()};
    }
    if (const SaveFileEntry* entry = catalogueEntry(literal))
        if (std::string why = checkValueText(entry->kind, found.text); !why.empty())
            return {Found::State::Unusable, {}, std::move(why)};
    return found;
}

// Returns true once the file has been renamed. clearForWrite takes that as leave to write, while
// readText ignores it, since the default is used either way. forWrite changes just the wording of
// the log line.
bool Save::setAside(const std::string& file, std::string_view literal, const std::string& reason, bool forWrite) {
    // The first free name of "<name>.bad", "<name>.bad-2", ...: an older bad file is kept too.
    std::string aside = file + ".bad";
    std::error_code ec;
    // With ".bad" and ".bad-2" both taken, the loop ends at ".bad-3". The search is needed because
    // a rename can replace a file that already has the name. symlink_status looks at a link
    // itself, so a link that leads nowhere counts as taken too.
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(aside, ec)); ++n)
        aside = file + ".bad-" + std::to_string(n);
    // A successful rename clears ec, so an error left over from the search does not reach the test
    // below.
    std::filesystem::rename(file, aside, ec);
    const std::string title = titleOf(literal);
    if (ec) {
        tell(file + ": " + reason + "; it cannot be set aside (" + ec.message() +
                 "), so it is left as it is and not written over; this run goes on with " + defaultOf(literal),
             title + "存档损坏（" + leafOf(literal) + "），原文件保留，本局不再保存此项");
        return false;
    }
    const std::string asideLeaf = std::filesystem::path(aside).filename().string();
    tell(file + ": " + reason + "; kept as " + asideLeaf +
             (forWrite ? ", the new value takes its place" : ", this run goes on with " + defaultOf(literal)),
         title + "存档损坏，已另存为 " + asideLeaf + "，本局照常进行");
    return true;
}

// True means the caller may put its file there. keep can refuse on seeing the text already held,
// but it is asked about a usable file only, so a damaged record does not block a new one.
bool Save::clearForWrite(const std::string& file, std::string_view literal,
                         const std::function<bool(const std::string&)>& keep) {
    const Found found = inspect(file, literal);
    switch (found.state) {
        case Found::State::Missing: return true;
        case Found::State::Usable: return !(keep && keep(found.text));
        case Found::State::Unusable: return setAside(file, literal, found.reason, true);
        case Found::State::Unreadable: break;
    }
    tell(file + ": " + found.reason + "; it is not written over, the value is kept for this run only",
         titleOf(literal) + "存档无法读取（" + leafOf(literal) + "），本局数值只保留在内存中");
    return false;
}

// Encoding comes first, before the disk is touched, so a text that throws leaves the held file as
// it was. That exception goes on to the caller, as it is raised outside the try below.
void Save::writeText(std::string_view literal, std::string_view text,
                     const std::function<bool(const std::string&)>& keep) {
    const std::string bytes = encodeSaveFile(text, keyText());  // a text no read could take back throws here
    const auto file = fileFor(literal);
    if (!file) {
        tell(leafOf(literal) + ": not kept, the game has no data directory",
             "没有存档目录，" + titleOf(literal) + "不会保存");
        return;
    }
    std::error_code ignored;  // a directory that cannot be made fails the write just below, with its reason
    std::filesystem::create_directories(engine().dataDirectory(), ignored);
    if (!clearForWrite(*file, literal, keep)) return;
    // A write that fails, on a full disk for instance, ends as a message and not as an exception,
    // so callers of the savers need no handling of their own.
    try {
        engine::writeFileAtomically(*file, bytes, writeHooks_);
    } catch (const std::exception& e) {
        tell(std::string(e.what()) + "; the value is kept for this run only",
             titleOf(literal) + "无法保存（" + leafOf(literal) + "），本局数值只保留在内存中");
    }
}

// Lets a value in only when it beats the one held: with 40 stored, saving 35 or 40 keeps the file
// and logs it, while 41 replaces it. A double holds each 32-bit integer exactly, whereas a float
// would turn 16777217 into 16777216.
void Save::writeRecord(std::string_view literal, std::string_view text, double value) {
    writeText(literal, text, [&](const std::string& held) {
        // Integers are compared as integers: a float would round a large record.
        const double best = literal == files::kModelTime ? static_cast<double>(parseFloatText(held))
                                                         : static_cast<double>(parseIntegerText(held));
        if (best < value) return false;
        engine().log().write(leafOf(literal) + " already holds " + held + ", not lowered to " + std::string(text));
        return true;
    });
}

// Comes back empty for a missing, damaged or unreadable file and for a missing directory, so the
// caller cannot tell these apart. A missing file passes without a message, as it is normal before
// the first save.
std::optional<std::string> Save::readText(std::string_view literal) {
    const auto file = fileFor(literal);
    if (!file) return std::nullopt;
    Found found = inspect(*file, literal);
    switch (found.state) {
        case Found::State::Usable: return std::move(found.text);
        case Found::State::Missing: return std::nullopt;
        case Found::State::Unusable: setAside(*file, literal, found.reason, false); return std::nullopt;
        case Found::State::Unreadable: break;
    }
    tell(*file + ": " + found.reason + "; left as it is, this run goes on with " + defaultOf(literal),
         titleOf(literal) + "存档无法读取（" + leafOf(literal) + "），本局数值只保留在内存中");
    return std::nullopt;
}

std::string Save::readTextOr(std::string_view literal, std::string_view fallback) {
    std::optional<std::string> text = readText(literal);
    return text ? std::move(*text) : std::string(fallback);
}

// Reports to the error stream, the log and the player. The toast is skipped while the same text is
// still showing, so a value that fails again and again does not pile up copies; the log gets a
// line each time.
void Save::tell(const std::string& line, const std::string& toast) {
    std::cerr << "ladderfall: " << line << std::endl;
    engine().log().write(line);
    engine::Toasts& toasts = engine().toasts();
    const auto& shown = toasts.shown();
    if (std::find(shown.begin(), shown.end(), toast) == shown.end()) toasts.show(toast, kToastSeconds);
}

// ---------------------------------------------------------------- records and lists

void Save::Save_Data(const std::vector<Cards_Type>& cards) { writeText(files::kCards, toJson(cards)); }

std::vector<Cards_Type> Save::load() {
    if (auto text = readText(files::kCards)) return cardListFromJson(*text);
    // The starting list is stored at once, so the next read finds a file. If the old file could
    // not be read, writeText inspects it again and leaves it alone as long as that is still so.
    std::vector<Cards_Type> cards{{Card_Ctrl::Att_Card, false}};
    writeText(files::kCards, toJson(cards));
    return cards;
}

void Save::Save_Data_Init_card(const Init_Card_Save& cards) { writeText(files::kInitCards, toJson(cards)); }

Init_Card_Save Save::load_Data_init() {
    if (auto text = readText(files::kInitCards)) return initCardSaveFromJson(*text);
    // Unlike load, this gives a default value without storing it.
    return {};
}

void Save::Save_Now_Level(const Save_Game& save) { writeText(files::kParkedRun, toJson(save)); }

std::optional<Save_Game> Save::load_Data_Now_Level() {
    if (auto text = readText(files::kParkedRun)) return saveGameFromJson(*text);
    return std::nullopt;
}

void Save::Delet_Now_Level() {
    const auto file = fileFor(files::kParkedRun);
    if (!file) return;
    std::error_code ec;
    // Removed without being inspected, so a damaged parked run can be deleted too, and no ".bad"
    // copy is made of it.
    std::filesystem::remove(*file, ec);  // false, without an error, when there is no parked run
    if (ec)
        tell(*file + ": cannot be deleted: " + ec.message(),
             titleOf(files::kParkedRun) + "无法删除（" + leafOf(files::kParkedRun) + "）");
}

void Save::Save_BeatBoos(const BeatBosses& save) { writeText(files::kBeatBosses, toJson(save)); }

BeatBosses Save::load_BeatBosses() {
    if (auto text = readText(files::kBeatBosses)) return beatBossesFromJson(*text);
    const BeatBosses none;
    writeText(files::kBeatBosses, toJson(none));
    return none;
}

void Save::Save_Player_List(const std::vector<int>& save) { writeText(files::kPlayerList, toJson(save)); }

std::vector<int> Save::load_Player_list() {
    if (auto text = readText(files::kPlayerList)) return integerListFromJson(*text);
    // The list starts with the number of NorMal_Player, so a missing file does not leave the
    // player without a character.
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
    // Anything but "1" gives NorMal_Player, a missing file included. Save_Player writes the enum's
    // number, so Bow_Player has to keep the value 1 for the two to agree.
    return (text && *text == "1") ? Player_Type::Bow_Player : Player_Type::NorMal_Player;
}

void Save::Save_Data_Name(const std::string& Name) { writeText(files::kName, Name); }

// Left empty when no name can be read, so the caller can tell that from a stored name.
std::optional<std::string> Save::load_Data_Name() { return readText(files::kName); }

// ---------------------------------------------------------------- integers

void Save::Save_Data_Gold(int Gold) { writeText(files::kGold, integerText(Gold)); }
// The integer loaders return text and leave the conversion to the caller. Their defaults differ:
// "3" for maximum health, "1" for music and the joystick, "0" for the others.
std::string Save::load_Data_Gold() { return readTextOr(files::kGold, "0"); }
void Save::Save_Data_Devile(int de) { writeText(files::kDevil, integerText(de)); }
std::string Save::load_Data_Devil() { return readTextOr(files::kDevil, "0"); }
void Save::save_MaxHp(int maxHp) { writeText(files::kMaxHp, integerText(maxHp)); }
std::string Save::load_maxHp() { return readTextOr(files::kMaxHp, "3"); }
void Save::Save_Data_Max(int maxscore) { writeRecord(files::kMaxScore, integerText(maxscore), maxscore); }
std::string Save::load_Data_Max() { return readTextOr(files::kMaxScore, "0"); }
void Save::save_JsEmenyCount(int jsEmenySum) {
    writeRecord(files::kEnemyCount, integerText(jsEmenySum), jsEmenySum);
}
std::string Save::load_jsEenyCount() { return readTextOr(files::kEnemyCount, "0"); }

void Save::save_MaxCeng(int jsEmenySum) {
    engine().log().write("出巡书据" + integerText(jsEmenySum));
    // A record like the score and the enemy count, so a run that ends on a lower floor does not
    // lower it. Plain values such as gold are overwritten in either direction.
    writeRecord(files::kMaxFloor, integerText(jsEmenySum), jsEmenySum);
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

void Save::Save_Model_time(float type) { writeRecord(files::kModelTime, floatText(type), type); }

// Gives 0 when no time is stored. Save_Model_time uses writeRecord, so of two times the larger one
// is kept.
float Save::load_Model_Max_time() {
    if (auto text = readText(files::kModelTime)) return parseFloatText(*text);
    return 0;
}

// ---------------------------------------------------------------- flags

void Save::save_Key(int key) { writeText(files::kKey, integerText(key)); }
// An empty optional is not equal to "1", so a missing key file reads as false.
bool Save::load_Data_Key() { return readText(files::kKey) == "1"; }
void Save::save_DiXiashi_Key(int key) { writeText(files::kCellarKey, integerText(key)); }
bool Save::load_Data_DiXiaShi_Key() { return readText(files::kCellarKey) == "1"; }

// ---------------------------------------------------------------- dates

void Save::Save_Data_AdDay() { writeText(files::kAdGoldDay, today()); }
// The "0" stands for a day that was never stored.
std::string Save::load_Data_ADTime() { return readTextOr(files::kAdGoldDay, "0"); }
void Save::Save_Data_AdDay_Maofood() { writeText(files::kCatFoodAdDay, today()); }
std::string Save::load_Data_ADTime_mao() { return readTextOr(files::kCatFoodAdDay, "0"); }
void Save::Save_Data_AdLuck() { writeText(files::kLuckAdDay, today()); }
std::string Save::load_Data_ADLuck() { return readTextOr(files::kLuckAdDay, "0"); }
void Save::Save_Data_Devil_AdDay() { writeText(files::kCellarFreeDay, today()); }
std::string Save::load_Data_Devil_ADTime() { return readTextOr(files::kCellarFreeDay, "0"); }

bool Save::usedToday(const std::string& stored) {
    const std::string now = today();
    engine().log().write("读取的时间：" + stored + "当前的时间：" + now);
    // The texts have to match exactly; nothing is worked out from the dates, so the stored one has
    // to come from today() as well.
    return stored == now;
}

}  // namespace ladderfall
