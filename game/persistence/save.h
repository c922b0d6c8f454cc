#pragma once
// The save store: every value that outlives a launch is kept in its own small encrypted
// file of the data directory, through the named operations below (one pair per file).
//
// Reads of a missing file give the file's default (three of them also write it). Every
// file is read on its own, so one bad file never costs another its value: a file that
// exists but cannot be used (damaged, under another key, a value its reader cannot take,
// a directory, FIFO or device in its place, larger than any save) is set aside whole as
// "<name>.bad" and reads as its default, and the player is told on screen once and on
// standard error every time, by the file's name. A bad file is never overwritten: a write
// first sets aside what it would replace, and one that cannot be set aside or read is
// left where it is and not written over. Writes replace the file atomically; a write that
// fails is told the same way, and the game goes on with the value in memory. The best
// score, kills, floor and time are never written lower than what their files hold.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/services/atomic_file.h"
#include "game/persistence/save_enums.h"
#include "game/persistence/save_error.h"
#include "game/persistence/save_records.h"

namespace ladderfall {

class Save : public engine::Component {
public:
    /// The store of the current scene, set when it is created.
    inline static Save* Instance = nullptr;
    /// The full path of the file most recently written or read.
    std::string path;

    void onCreate() override;
    void onDestroy() override;

    /// The UTF-8 text encrypted under the key (AES-256-ECB, PKCS#7), as Base64.
    static std::string RijndaelEncrypt(const std::string& pString, const std::string& pKey);
    /// Base64 back to the text; throws SaveFormatError when it is not a text under this key.
    static std::string RijndaelDecrypt(const std::string& pString, const std::string& pKey);

    // ---- records and lists
    void Save_Data(const std::vector<Cards_Type>& cards);
    /// The owned cards; the first read of a fresh installation writes one unsealed Att_Card.
    std::vector<Cards_Type> load();
    void Save_Data_Init_card(const Init_Card_Save& cards);
    /// Three empty slots when missing.
    Init_Card_Save load_Data_init();
    void Save_Now_Level(const Save_Game& save);
    /// The parked run, if there is one.
    std::optional<Save_Game> load_Data_Now_Level();
    /// Deletes the parked run; does nothing when there is none.
    void Delet_Now_Level();
    void Save_BeatBoos(const BeatBosses& save);
    /// Nothing beaten when missing (and that is written).
    BeatBosses load_BeatBosses();
    void Save_Player_List(const std::vector<int>& save);
    /// The owned characters; [0], only the knight, when missing (and that is written).
    std::vector<int> load_Player_list();

    // ---- the character and the name
    void Save_Player(Player_Type player_Type);
    /// The archer only for the text "1"; the knight for anything else or a missing file.
    Player_Type load_Player_Type();
    void Save_Data_Name(const std::string& Name);
    /// None until the player has named his save.
    std::optional<std::string> load_Data_Name();

    // ---- integers: the reads return the stored text, which the caller parses
    void Save_Data_Gold(int Gold);
    std::string load_Data_Gold();
    void Save_Data_Devile(int de);
    std::string load_Data_Devil();
    void save_MaxHp(int maxHp);
    std::string load_maxHp();
    void Save_Data_Max(int maxscore);
    std::string load_Data_Max();
    void save_JsEmenyCount(int jsEmenySum);
    std::string load_jsEenyCount();
    /// Also logs "出巡书据" and the value.
    void save_MaxCeng(int jsEmenySum);
    std::string load_MaxCeng();
    void Save_Data_Music(int music);
    std::string load_Data_Music();
    void Save_Joy_Static(int type);
    std::string load_Joy_Static();
    void save_Suofang(int sf);
    std::string load_Suofang();
    void save_Food(int maxHp);
    std::string load_Food();
    void save_MaoXin(int maxHp);
    std::string load_MaoXin();
    void save_MaoGensui(int maxHp);
    std::string load_MaoGensui();

    // ---- the best time-trial time, in whole seconds
    void Save_Model_time(float type);
    /// 0 when missing or unusable.
    float load_Model_Max_time();

    // ---- flags: true only when the file holds "1"
    void save_Key(int key);
    bool load_Data_Key();
    void save_DiXiashi_Key(int key);
    bool load_Data_DiXiaShi_Key();

    // ---- dates: the writers store today's short date text, the reads return the stored one ("0" when missing)
    void Save_Data_AdDay();
    std::string load_Data_ADTime();
    void Save_Data_AdDay_Maofood();
    std::string load_Data_ADTime_mao();
    void Save_Data_AdLuck();
    std::string load_Data_ADLuck();
    void Save_Data_Devil_AdDay();
    std::string load_Data_Devil_ADTime();

    /// Whether a daily offer whose stored date text is `stored` was used today; logs both
    /// texts, as every daily check does.
    bool usedToday(const std::string& stored);

    /// Tests stop a write just before its rename through these.
    void setWriteHooks(engine::AtomicWriteHooks hooks) { writeHooks_ = std::move(hooks); }
    /// Where today's short date text comes from (the machine's local date unless a test says).
    void setToday(std::function<std::string()> today) { today_ = std::move(today); }

private:
    /// What a file holds as it is on disk.
    struct Found {
        enum class State { Missing, Usable, Unusable, Unreadable } state = State::Missing;
        std::string text;    ///< the value text, when usable
        std::string reason;  ///< why not, otherwise
    };

    /// The file's path, or none when there is no data directory.
    std::optional<std::string> fileFor(std::string_view literal);
    Found inspect(const std::string& file, std::string_view literal);
    /// Moves a bad file out of the way under a name of its own; false when it cannot be moved.
    bool setAside(const std::string& file, std::string_view literal, const std::string& reason, bool forWrite);
    /// Whether a write may replace the file: a bad one is set aside first, one that cannot
    /// be set aside or read is kept. `keep` may refuse a usable file's text (a higher record).
    bool clearForWrite(const std::string& file, std::string_view literal,
                       const std::function<bool(const std::string&)>& keep);
    void writeText(std::string_view literal, std::string_view text,
                   const std::function<bool(const std::string&)>& keep = {});
    /// Writes a best value unless its file already holds one at least as high.
    void writeRecord(std::string_view literal, std::string_view text, double value);
    /// The value text, or nothing when the file is missing or could not be used.
    std::optional<std::string> readText(std::string_view literal);
    std::string readTextOr(std::string_view literal, std::string_view fallback);
    /// The player sees `toast` once a launch; standard error and the log get every `line`.
    void tell(const std::string& line, const std::string& toast);
    std::string keyText() const;
    std::string today() const;

    engine::AtomicWriteHooks writeHooks_;
    std::function<std::string()> today_;
};

}  // namespace ladderfall
