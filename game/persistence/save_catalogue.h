#pragma once
// Every file the save store keeps: its name (appended to the data directory's text, the
// leading "/" included), the store's operations on it, what it holds and what a missing
// file reads as. The store takes its file names from here; savetool lists the table.

#include <array>
#include <string>
#include <string_view>

namespace ladderfall {

/// What a file's value text is.
enum class SaveValueKind {
    Integer,        ///< decimal text
    Number,         ///< the time-trial best time, a 32-bit float's short text
    Date,           ///< a short date text (or "0", never claimed)
    Name,           ///< free UTF-8 text
    Flag,           ///< an integer read back as true only when it is "1"
    PlayerType,     ///< "0" the knight or "1" the archer; anything else reads as the knight
    CardList,       ///< JSON array of Cards_Type
    InitCardSave,   ///< JSON Init_Card_Save
    SaveGame,       ///< JSON Save_Game
    BeatBosses,     ///< JSON BeatBosses
    CharacterList,  ///< JSON array of Player_Type numbers
};

struct SaveFileEntry {
    std::string_view literal;
    std::string_view writeOperation;
    std::string_view readOperation;
    SaveValueKind kind;
    std::string_view meaning;
    std::string_view whenMissing;  ///< what a read of a missing file gives, for people
    bool readWritesDefault;        ///< a read that finds no file writes the default
    std::string_view title;        ///< what the file keeps, in the player's words, for messages
};

namespace save_file {
inline constexpr std::string_view kCards = "/SaveData.dat";
inline constexpr std::string_view kInitCards = "/SaveData_X.dat";
inline constexpr std::string_view kParkedRun = "/SaveData_XXX.dat";
inline constexpr std::string_view kBeatBosses = "/SaveData_BeatBoss.dat";
inline constexpr std::string_view kPlayerList = "/SaveData_PL.dat";
inline constexpr std::string_view kPlayer = "/SaveData_Player.dat";
inline constexpr std::string_view kName = "/SaveData_N.dat";
inline constexpr std::string_view kGold = "/SaveData_G.dat";
inline constexpr std::string_view kDevil = "/SaveData_De.dat";
inline constexpr std::string_view kMaxHp = "/SaveData_H.dat";
inline constexpr std::string_view kMaxScore = "/SaveData_M.dat";
inline constexpr std::string_view kEnemyCount = "/SaveData_S.dat";
inline constexpr std::string_view kMaxFloor = "/SaveData_Ce.dat";
inline constexpr std::string_view kModelTime = "/SaveData_Model.dat";
inline constexpr std::string_view kKey = "/SaveData_K.dat";
inline constexpr std::string_view kCellarKey = "/SaveData_KD.dat";
inline constexpr std::string_view kMusic = "/SaveData_U.dat";
inline constexpr std::string_view kJoystick = "/SaveData_Joy.dat";
inline constexpr std::string_view kZoom = "/SaveData_SF.dat";
inline constexpr std::string_view kCatFood = "/SaveData_Food.dat";
inline constexpr std::string_view kCatHearts = "/SaveData_Mao.dat";
inline constexpr std::string_view kCatFollows = "/SaveData_MaoGensui.dat";
inline constexpr std::string_view kAdGoldDay = "/SaveData_D.dat";
inline constexpr std::string_view kCatFoodAdDay = "/SaveData_Day_mao.dat";
inline constexpr std::string_view kLuckAdDay = "/SaveData_Luck.dat";
inline constexpr std::string_view kCellarFreeDay = "/SaveData_DDa.dat";
}  // namespace save_file

inline constexpr std::array<SaveFileEntry, 26> kSaveCatalogue = {{
    {save_file::kCards, "Save_Data", "load", SaveValueKind::CardList,
     "the card kinds the player owns, each with its sealed flag", "one Att_Card, not sealed", true, "卡牌收藏"},
    {save_file::kInitCards, "Save_Data_Init_card", "load_Data_init", SaveValueKind::InitCardSave,
     "the three starting cards chosen for runs", "three empty slots (Noon)", false, "初始卡牌"},
    {save_file::kParkedRun, "Save_Now_Level", "load_Data_Now_Level", SaveValueKind::SaveGame,
     "a run parked for later", "no parked run", false, "暂存的对局"},
    {save_file::kBeatBosses, "Save_BeatBoos", "load_BeatBosses", SaveValueKind::BeatBosses,
     "the bosses ever beaten", "none beaten", true, "首领战绩"},
    {save_file::kPlayerList, "Save_Player_List", "load_Player_list", SaveValueKind::CharacterList,
     "the characters the player owns", "[0] (only the knight)", true, "已拥有的角色"},
    {save_file::kPlayer, "Save_Player", "load_Player_Type", SaveValueKind::PlayerType,
     "the character last chosen (0 knight, 1 archer)", "0 (the knight)", false, "当前角色"},
    {save_file::kName, "Save_Data_Name", "load_Data_Name", SaveValueKind::Name, "the player's name",
     "no name yet", false, "玩家名字"},
    {save_file::kGold, "Save_Data_Gold", "load_Data_Gold", SaveValueKind::Integer, "gold held", "\"0\"", false, "金币"},
    {save_file::kDevil, "Save_Data_Devile", "load_Data_Devil", SaveValueKind::Integer, "devil tokens held", "\"0\"",
     false, "恶魔币"},
    {save_file::kMaxHp, "save_MaxHp", "load_maxHp", SaveValueKind::Integer, "the hero's maximum health", "\"3\"",
     false, "生命上限"},
    {save_file::kMaxScore, "Save_Data_Max", "load_Data_Max", SaveValueKind::Integer, "best score of a run", "\"0\"",
     false, "最高分"},
    {save_file::kEnemyCount, "save_JsEmenyCount", "load_jsEenyCount", SaveValueKind::Integer,
     "most enemies killed in one run", "\"0\"", false, "最多击杀"},
    {save_file::kMaxFloor, "save_MaxCeng", "load_MaxCeng", SaveValueKind::Integer,
     "highest floor reached in a run", "\"0\"", false, "最高层数"},
    {save_file::kModelTime, "Save_Model_time", "load_Model_Max_time", SaveValueKind::Number,
     "best time-trial result in whole seconds", "0", false, "计时模式最佳时间"},
    {save_file::kKey, "save_Key", "load_Data_Key", SaveValueKind::Flag, "the time-trial mode is unlocked (\"1\")",
     "false", false, "计时模式钥匙"},
    {save_file::kCellarKey, "save_DiXiashi_Key", "load_Data_DiXiaShi_Key", SaveValueKind::Flag,
     "the cellar mode is unlocked (\"1\")", "false", false, "地下室钥匙"},
    {save_file::kMusic, "Save_Data_Music", "load_Data_Music", SaveValueKind::Integer, "music on (1) or off (0)",
     "\"1\"", false, "音乐设置"},
    {save_file::kJoystick, "Save_Joy_Static", "load_Joy_Static", SaveValueKind::Integer,
     "fixed joystick (1) or the other joystick (0)", "\"1\"", false, "摇杆设置"},
    {save_file::kZoom, "save_Suofang", "load_Suofang", SaveValueKind::Integer,
     "camera zoom: 1 zoomed out, 0 normal", "\"0\"", false, "镜头缩放"},
    {save_file::kCatFood, "save_Food", "load_Food", SaveValueKind::Integer, "cat food held", "\"0\"", false, "猫粮"},
    {save_file::kCatHearts, "save_MaoXin", "load_MaoXin", SaveValueKind::Integer, "the pet cat's hearts", "\"0\"",
     false, "猫咪好感"},
    {save_file::kCatFollows, "save_MaoGensui", "load_MaoGensui", SaveValueKind::Integer,
     "the cat follows the hero (1) or stays (0)", "\"0\"", false, "猫咪跟随"},
    {save_file::kAdGoldDay, "Save_Data_AdDay", "load_Data_ADTime", SaveValueKind::Date,
     "the day the daily advert gold was last claimed", "\"0\"", false, "每日金币记录"},
    {save_file::kCatFoodAdDay, "Save_Data_AdDay_Maofood", "load_Data_ADTime_mao", SaveValueKind::Date,
     "the day the cat food advert was last watched", "\"0\"", false, "猫粮广告记录"},
    {save_file::kLuckAdDay, "Save_Data_AdLuck", "load_Data_ADLuck", SaveValueKind::Date,
     "the day the lucky machine's advert spin was last used", "\"0\"", false, "幸运机广告记录"},
    {save_file::kCellarFreeDay, "Save_Data_Devil_AdDay", "load_Data_Devil_ADTime", SaveValueKind::Date,
     "the day the cellar mode's free daily entry was last used", "\"0\"", false, "地下室免费记录"},
}};

/// The catalogue's entry for a file literal ("/SaveData_G.dat"), or none.
const SaveFileEntry* catalogueEntry(std::string_view literal);

/// Empty when the value text is one the file's reader accepts, else why not.
std::string checkValueText(SaveValueKind kind, std::string_view text);

}  // namespace ladderfall
