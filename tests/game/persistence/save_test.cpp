/*
 * Exercises the Save component against real files in a temporary data directory. Most tests write
 * through its operations or plant a file directly, then compare the value read back, the bytes on
 * disk, the message on stderr and the toasts. Together they hold the store to a few rules: an
 * unusable file is moved aside and reads as its default, a record is not lowered, a failed write
 * leaves the old file intact, and trouble with the disk is told without stopping the game. The
 * date is injected, so the daily offers can be tested on a fixed day.
 */
#include "game/persistence/save.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <limits>

#include <sys/stat.h>

#include "engine/headless/harness.h"
#include "engine/services/atomic_file.h"
#include "engine/services/settings.h"
#include "engine/ui/toasts.h"
#include "game/persistence/save_catalogue.h"
#include "game/persistence/save_codec.h"
#include "game/persistence/save_settings.h"
#include "game/persistence/value_text.h"

namespace ladderfall {
namespace {

namespace fs = std::filesystem;
using enum Card_Ctrl;

const std::string kKey(kDefaultSaveKey);
// Exactly 32 bytes, so the codec accepts it as a key; files made with it fail because the key
// differs and not because of its length.
const std::string kOtherKey = "Another key text, 32 bytes long!";

// A day of the machine's calendar, so that no test depends on when it runs.
const std::string kToday = "2026/3/14";

// Gives each test its own engine, data directory and store, along with helpers that look at the
// files without going through the store.
class SaveTest : public ::testing::Test {
protected:
    engine::Harness harness;
    // Must stay below harness: members are initialized in declaration order, and make() needs the
    // finished engine. The reference does not own the component, which belongs to the scene object
    // in the engine.
    Save& save = make(harness);

    // Static, so that it can run during member initialization and also add a second store or one
    // in another harness.
    static Save& make(engine::Harness& h) {
        Save& s = h.engine().create("Save").add<Save>();
        s.setToday([] { return kToday; });
        return s;
    }
    const std::vector<std::string>& toasts() { return harness.engine().toasts().shown(); }

    // The literals begin with a slash, so they are appended as text. Joining with the path
    // operator would treat "/SaveData.dat" as absolute and drop the data directory.
    std::string file(std::string_view literal) const { return harness.dataDirectory().string() + std::string(literal); }
    std::string bytesOf(std::string_view literal) const { return engine::readWholeFile(file(literal)).value(); }
    std::string textOf(std::string_view literal) const { return decodeSaveFile(bytesOf(literal), kKey); }
    // Plants a valid save directly. The store's own checks, such as the one that keeps records
    // from falling, do not run, and save.path stays as it was.
    void put(std::string_view literal, std::string_view text, const std::string& key = kKey) const {
        engine::writeFileAtomically(file(literal), encodeSaveFile(text, key));
    }
    // Leaves out prefs.json, which is not one of the store's files. Directory iteration has no set
    // order, so the names are sorted before tests compare them with a list.
    std::vector<std::string> filesInDirectory() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(harness.dataDirectory()))
            if (e.path().filename() != "prefs.json") names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(SaveTest, PublishesItselfAndLogsTheCardListPath) {
    EXPECT_EQ(Save::Instance, &save);
    EXPECT_EQ(save.path, file("/SaveData.dat"));
    EXPECT_TRUE(harness.logged(file("/SaveData.dat")));
    harness.engine().destroy(save);
    // The instance pointer is looked at after a frame, once the destruction has been carried out.
    harness.frames(1);
    EXPECT_EQ(Save::Instance, nullptr);
}

// Together the reads below cover the 26 operations that load a file, so the directory listing
// afterwards shows which of them wrote something.
TEST_F(SaveTest, FreshDirectoryReadsDefaultsAndWritesOnlyTheThreeThatKeepThem) {
    EXPECT_EQ(save.load(), (std::vector<Cards_Type>{{Att_Card, false}}));
    EXPECT_EQ(save.load_Data_init(), (Init_Card_Save{Noon, Noon, Noon}));
    // A parked run and a name have no default value; their absence is reported as nullopt, so
    // callers can tell it from a stored value.
    EXPECT_EQ(save.load_Data_Now_Level(), std::nullopt);
    EXPECT_EQ(save.load_BeatBosses(), (BeatBosses{false, false}));
    EXPECT_EQ(save.load_Player_list(), (std::vector<int>{0}));
    EXPECT_EQ(save.load_Player_Type(), Player_Type::NorMal_Player);
    EXPECT_EQ(save.load_Data_Name(), std::nullopt);
    EXPECT_EQ(save.load_Model_Max_time(), 0.0f);
    EXPECT_FALSE(save.load_Data_Key());
    EXPECT_FALSE(save.load_Data_DiXiaShi_Key());
    // These operations return text, not numbers. The defaults that differ from "0" are health with
    // "3", and music and joystick with "1".
    const std::vector<std::pair<std::function<std::string()>, const char*>> texts = {
        {[&] { return save.load_Data_Gold(); }, "0"},      {[&] { return save.load_Data_Devil(); }, "0"},
        {[&] { return save.load_maxHp(); }, "3"},          {[&] { return save.load_Data_Max(); }, "0"},
        {[&] { return save.load_jsEenyCount(); }, "0"},    {[&] { return save.load_MaxCeng(); }, "0"},
        {[&] { return save.load_Data_Music(); }, "1"},     {[&] { return save.load_Joy_Static(); }, "1"},
        {[&] { return save.load_Suofang(); }, "0"},        {[&] { return save.load_Food(); }, "0"},
        {[&] { return save.load_MaoXin(); }, "0"},         {[&] { return save.load_MaoGensui(); }, "0"},
        {[&] { return save.load_Data_ADTime(); }, "0"},    {[&] { return save.load_Data_ADTime_mao(); }, "0"},
        {[&] { return save.load_Data_ADLuck(); }, "0"},    {[&] { return save.load_Data_Devil_ADTime(); }, "0"},
    };
    for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(texts[i].first(), texts[i].second) << "read " << i;

    // The dot sorts before the underscore, so SaveData.dat comes first.
    EXPECT_EQ(filesInDirectory(), (std::vector<std::string>{"SaveData.dat", "SaveData_BeatBoss.dat", "SaveData_PL.dat"}));
    // The default card list is 33 characters of JSON, which makes 48 cipher bytes, 64 Base64
    // characters and an 88-byte file.
    EXPECT_EQ(bytesOf("/SaveData.dat").size(), 88u);
    EXPECT_EQ(textOf("/SaveData.dat"), R"([{"card_type":1,"locking":false}])");
    EXPECT_EQ(textOf("/SaveData_BeatBoss.dat"), R"({"duoluoQS":false,"tiyinXC":false})");
    EXPECT_EQ(textOf("/SaveData_PL.dat"), "[0]");
    // Ties the catalogue to behaviour: a file exists now exactly when its entry says that reading
    // writes the default. Changing the flag or the read alone fails here.
    for (const auto& entry : kSaveCatalogue)
        EXPECT_EQ(entry.readWritesDefault, fs::exists(file(entry.literal))) << entry.literal;

    // The second read finds the written default instead of writing it again.
    EXPECT_EQ(save.load(), (std::vector<Cards_Type>{{Att_Card, false}}));
}

TEST_F(SaveTest, EveryFileRoundTripsThroughItsOwnOperations) {
    // One row for each file: how to write it, the exact text it must then hold and how to read it
    // back. Checking the text as well catches a writer and reader that agree with each other but
    // have left the format.
    struct Case {
        std::string_view literal;
        std::function<void()> write;
        std::string text;  // the value text the file must hold
        std::function<void()> readBack;
    };
    const std::string today = kToday;
    // The values avoid the defaults wherever a default exists, so a read that ignored its file
    // would be noticed. The time 125.0f must appear as "125", without a decimal part.
    const std::vector<Case> cases = {
        {save_file::kCards, [&] { save.Save_Data({{Att_Super, true}, {Bow_CLSS, false}}); },
         R"([{"card_type":2,"locking":true},{"card_type":25,"locking":false}])",
         [&] { EXPECT_EQ(save.load(), (std::vector<Cards_Type>{{Att_Super, true}, {Bow_CLSS, false}})); }},
        {save_file::kInitCards, [&] { save.Save_Data_Init_card({Att_Card, Protect, Noon}); },
         R"({"card1":1,"card2":7,"card3":0})",
         [&] { EXPECT_EQ(save.load_Data_init(), (Init_Card_Save{Att_Card, Protect, Noon})); }},
        {save_file::kParkedRun, [&] { save.Save_Now_Level({2, 17, 55, 9, 1, {cold, devil, FaZhang}}); },
         R"({"Heath":2,"Level":17,"Emeny_num":55,"Card_num":9,"Weapon_type":1,"allCard":[16,21,19]})",
         [&] { EXPECT_EQ(save.load_Data_Now_Level(), (Save_Game{2, 17, 55, 9, 1, {cold, devil, FaZhang}})); }},
        {save_file::kBeatBosses, [&] { save.Save_BeatBoos({true, false}); }, R"({"duoluoQS":true,"tiyinXC":false})",
         [&] { EXPECT_EQ(save.load_BeatBosses(), (BeatBosses{true, false})); }},
        {save_file::kPlayerList, [&] { save.Save_Player_List({0, 1}); }, "[0,1]",
         [&] { EXPECT_EQ(save.load_Player_list(), (std::vector<int>{0, 1})); }},
        {save_file::kPlayer, [&] { save.Save_Player(Player_Type::Bow_Player); }, "1",
         [&] { EXPECT_EQ(save.load_Player_Type(), Player_Type::Bow_Player); }},
        {save_file::kName, [&] { save.Save_Data_Name("冒险者"); }, "冒险者",
         [&] { EXPECT_EQ(save.load_Data_Name(), "冒险者"); }},
        {save_file::kGold, [&] { save.Save_Data_Gold(-250); }, "-250", [&] { EXPECT_EQ(save.load_Data_Gold(), "-250"); }},
        {save_file::kDevil, [&] { save.Save_Data_Devile(12); }, "12", [&] { EXPECT_EQ(save.load_Data_Devil(), "12"); }},
        {save_file::kMaxHp, [&] { save.save_MaxHp(5); }, "5", [&] { EXPECT_EQ(save.load_maxHp(), "5"); }},
        {save_file::kMaxScore, [&] { save.Save_Data_Max(2147483647); }, "2147483647",
         [&] { EXPECT_EQ(save.load_Data_Max(), "2147483647"); }},
        {save_file::kEnemyCount, [&] { save.save_JsEmenyCount(88); }, "88",
         [&] { EXPECT_EQ(save.load_jsEenyCount(), "88"); }},
        {save_file::kMaxFloor, [&] { save.save_MaxCeng(31); }, "31", [&] { EXPECT_EQ(save.load_MaxCeng(), "31"); }},
        {save_file::kModelTime, [&] { save.Save_Model_time(125.0f); }, "125",
         [&] { EXPECT_EQ(save.load_Model_Max_time(), 125.0f); }},
        {save_file::kKey, [&] { save.save_Key(1); }, "1", [&] { EXPECT_TRUE(save.load_Data_Key()); }},
        {save_file::kCellarKey, [&] { save.save_DiXiashi_Key(1); }, "1",
         [&] { EXPECT_TRUE(save.load_Data_DiXiaShi_Key()); }},
        {save_file::kMusic, [&] { save.Save_Data_Music(0); }, "0", [&] { EXPECT_EQ(save.load_Data_Music(), "0"); }},
        {save_file::kJoystick, [&] { save.Save_Joy_Static(0); }, "0", [&] { EXPECT_EQ(save.load_Joy_Static(), "0"); }},
        {save_file::kZoom, [&] { save.save_Suofang(1); }, "1", [&] { EXPECT_EQ(save.load_Suofang(), "1"); }},
        {save_file::kCatFood, [&] { save.save_Food(4); }, "4", [&] { EXPECT_EQ(save.load_Food(), "4"); }},
        {save_file::kCatHearts, [&] { save.save_MaoXin(-3); }, "-3", [&] { EXPECT_EQ(save.load_MaoXin(), "-3"); }},
        {save_file::kCatFollows, [&] { save.save_MaoGensui(1); }, "1", [&] { EXPECT_EQ(save.load_MaoGensui(), "1"); }},
        {save_file::kAdGoldDay, [&] { save.Save_Data_AdDay(); }, today, [&] { EXPECT_EQ(save.load_Data_ADTime(), today); }},
        {save_file::kCatFoodAdDay, [&] { save.Save_Data_AdDay_Maofood(); }, today,
         [&] { EXPECT_EQ(save.load_Data_ADTime_mao(), today); }},
        {save_file::kLuckAdDay, [&] { save.Save_Data_AdLuck(); }, today, [&] { EXPECT_EQ(save.load_Data_ADLuck(), today); }},
        {save_file::kCellarFreeDay, [&] { save.Save_Data_Devil_AdDay(); }, today,
         [&] { EXPECT_EQ(save.load_Data_Devil_ADTime(), today); }},
    };
    // A file added to the catalogue without a row here stops the test at this point.
    ASSERT_EQ(cases.size(), kSaveCatalogue.size());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.literal);
        c.write();
        EXPECT_EQ(save.path, file(c.literal));
        EXPECT_EQ(textOf(c.literal), c.text);
        // Cleared so that the read has to set the path itself; otherwise the value left by the
        // write would satisfy the next check.
        save.path.clear();
        c.readBack();
        EXPECT_EQ(save.path, file(c.literal));
    }
    EXPECT_EQ(filesInDirectory().size(), kSaveCatalogue.size());  // one file each, no temporaries
    // 31 is the value in the kMaxFloor row, so this line in the log comes from that row.
    EXPECT_TRUE(harness.logged("出巡书据31"));
}

TEST_F(SaveTest, ChineseNameKeepsItsUtf8BytesInsideTheCiphertext) {
    save.Save_Data_Name("勇敢的骑士");  // five characters, 15 UTF-8 bytes: one block
    EXPECT_EQ(bytesOf(save_file::kName).size(), 48u);
    // Undoes the layers by hand, container, then Base64, then cipher, to show that the name is
    // stored as plain UTF-8 with no escapes added.
    EXPECT_EQ(aesDecrypt(base64Decode(unwrapContainer(bytesOf(save_file::kName))), kKey), "勇敢的骑士");
    EXPECT_EQ(save.load_Data_Name(), "勇敢的骑士");
}

TEST_F(SaveTest, ReadsFilesWrittenElsewhereWithMembersInAnyOrder) {
    // Numbers 3 and 14 must come back as Add_Heath_Card and Die_all, and each locking value must
    // stay with its own card.
    put(save_file::kCards, R"([{"locking":true,"card_type":3},{"card_type":14,"locking":false}])");
    EXPECT_EQ(save.load(), (std::vector<Cards_Type>{{Add_Heath_Card, true}, {Die_all, false}}));
    put(save_file::kParkedRun, R"({"allCard":[],"Level":4,"Heath":1,"Card_num":0,"Emeny_num":3,"Weapon_type":0})");
    EXPECT_EQ(save.load_Data_Now_Level(), (Save_Game{1, 4, 3, 0, 0, {}}));
}

TEST_F(SaveTest, FlagsAndTheCharacterReadOnlyTheirMarker) {
    // The stored text is compared as a whole and not parsed: "01" and " 1" would be 1 as numbers,
    // yet they do not count as the marker.
    const std::vector<std::pair<const char*, bool>> cases = {
        {"1", true}, {"0", false}, {"2", false}, {"true", false}, {" 1", false}, {"", false}, {"01", false}};
    for (const auto& [text, marked] : cases) {
        SCOPED_TRACE(text);
        // The same text goes into three files because both keys and the bow character share the
        // marker "1".
        put(save_file::kKey, text);
        put(save_file::kCellarKey, text);
        put(save_file::kPlayer, text);
        EXPECT_EQ(save.load_Data_Key(), marked);
        EXPECT_EQ(save.load_Data_DiXiaShi_Key(), marked);
        EXPECT_EQ(save.load_Player_Type(), marked ? Player_Type::Bow_Player : Player_Type::NorMal_Player);
    }
    // An unknown character number falls back to the normal one.
    put(save_file::kPlayer, "7");
    EXPECT_EQ(save.load_Player_Type(), Player_Type::NorMal_Player);
}

TEST_F(SaveTest, AnUnusableFileIsSetAsideWholeReadsAsItsDefaultAndIsTold) {
    using Read = std::function<void()>;
    // Each reader carries the default it expects, so the table below can pair any kind of damage
    // with the file it concerns.
    const Read readCards = [&] { EXPECT_EQ(save.load(), (std::vector<Cards_Type>{{Att_Card, false}})); };
    const Read readBosses = [&] { EXPECT_EQ(save.load_BeatBosses(), (BeatBosses{false, false})); };
    const Read readGold = [&] { EXPECT_EQ(save.load_Data_Gold(), "0"); };
    const Read readHealth = [&] { EXPECT_EQ(save.load_maxHp(), "3"); };
    const Read readTime = [&] { EXPECT_EQ(save.load_Model_Max_time(), 0.0f); };
    const Read readRun = [&] { EXPECT_EQ(save.load_Data_Now_Level(), std::nullopt); };
    const std::string good = encodeSaveFile(R"([{"card_type":1,"locking":false}])", kKey);
    std::string random;
    // Looks random but is the same on each run. The first byte is 41, where a container starts
    // with 0, so the file already fails at its head.
    for (int i = 0; i < 48; ++i) random.push_back(static_cast<char>((i * 73 + 41) % 256));
    struct Case {
        const char* what;
        std::string_view literal;
        std::string content;
        Read read;
        const char* reason;  // what the message says about it
    };
    // The damage reaches different depths. Some rows break the container, one has a good container
    // around bad Base64, some use another key, and the rest decrypt well but hold a text that does
    // not fit. 2147483648 is one past the largest int and must be refused, not wrapped or clamped.
    const std::vector<Case> cases = {
        {"zero-filled", save_file::kCards, std::string(88, '\0'), readCards, ""},
        {"another key", save_file::kCards, encodeSaveFile(R"([{"card_type":1,"locking":false}])", kOtherKey), readCards,
         ""},
        {"truncated", save_file::kCards, good.substr(0, 60), readCards, ""},
        {"empty", save_file::kBeatBosses, "", readBosses, ""},
        {"random bytes", save_file::kGold, random, readGold, ""},
        {"invalid Base64", save_file::kGold, wrapInContainer("Qc1Qg9UX87npODO5t2Sfh!=="), readGold, ""},
        {"another key, one block", save_file::kGold, encodeSaveFile("1500", kOtherKey), readGold, ""},
        {"gold that is not a number", save_file::kGold, encodeSaveFile("lots", kKey), readGold,
         "\"lots\" is not a whole number"},
        {"gold past the integer range", save_file::kGold, encodeSaveFile("2147483648", kKey), readGold,
         "\"2147483648\" is out of range"},
        {"health with a space", save_file::kMaxHp, encodeSaveFile("5 ", kKey), readHealth, "is not a whole number"},
        {"JSON that does not fit", save_file::kBeatBosses, encodeSaveFile(R"({"duoluoQS":1})", kKey), readBosses, ""},
        {"not JSON", save_file::kParkedRun, encodeSaveFile("level 3", kKey), readRun, ""},
        {"a time that is not a number", save_file::kModelTime, encodeSaveFile("fast", kKey), readTime,
         "\"fast\" is not a number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::writeFileAtomically(file(c.literal), c.content);
        // Only the read is captured, so the text checked below cannot come from planting the file.
        const std::size_t toastsBefore = toasts().size();
        testing::internal::CaptureStderr();
        c.read();
        const std::string err = testing::internal::GetCapturedStderr();
        // Messages name the file without its directory, so the leading slash is dropped.
        const std::string leaf(c.literal.substr(1));
        // The bytes are kept whole under a clear name; the name itself is free for a good save.
        EXPECT_EQ(engine::readWholeFile(file(c.literal) + ".bad"), c.content);
        // Files whose read writes the default exist again by now, holding that default. For the
        // others the read must leave the name unused.
        if (!catalogueEntry(c.literal)->readWritesDefault) {
            EXPECT_FALSE(fs::exists(file(c.literal)));
        }
        EXPECT_NE(err.find(file(c.literal) + ": "), std::string::npos) << err;
        EXPECT_NE(err.find(c.reason), std::string::npos) << err;
        EXPECT_NE(err.find("kept as " + leaf + ".bad"), std::string::npos) << err;
        // The message quotes the bad value and the path, but the key must not appear in it.
        EXPECT_EQ(err.find(kKey), std::string::npos);
        // On screen once for the file: the same message again stays away.
        EXPECT_LE(toasts().size(), toastsBefore + 1);
        // Searches the whole list, not just its end: several rows damage the same file, and the
        // repeated message adds no new toast.
        EXPECT_TRUE(std::any_of(toasts().begin(), toasts().end(), [&](const std::string& t) {
            return t.find("已另存为 " + leaf + ".bad") != std::string::npos;
        }));
        // Clears the name for the next row. If a .bad file stayed behind, the next damaged copy
        // would be kept as .bad-2 and the checks above would look at the wrong one.
        fs::remove(file(c.literal) + ".bad");
        fs::remove(file(c.literal));
    }
    EXPECT_TRUE(filesInDirectory().empty());
}

TEST_F(SaveTest, ThePlayerIsToldOnceAFileAndInHisOwnLanguage) {
    testing::internal::CaptureStderr();
    // The file is damaged again after the first read has moved it away, so the second pass finds
    // .bad already taken.
    for (int i = 0; i < 2; ++i) {
        engine::writeFileAtomically(file(save_file::kGold), "damaged");
        EXPECT_EQ(save.load_Data_Gold(), "0");
    }
    const std::string err = testing::internal::GetCapturedStderr();
    // The first bad file keeps its name; a second one does not overwrite it.
    EXPECT_EQ(engine::readWholeFile(file(save_file::kGold) + ".bad"), "damaged");
    EXPECT_EQ(engine::readWholeFile(file(save_file::kGold) + ".bad-2"), "damaged");
    // Two toasts appear because the texts differ in the name of the kept file; a repeated
    // identical text would be shown once.
    EXPECT_EQ(toasts(), (std::vector<std::string>{"金币存档损坏，已另存为 SaveData_G.dat.bad，本局照常进行",
                                                  "金币存档损坏，已另存为 SaveData_G.dat.bad-2，本局照常进行"}));
    EXPECT_NE(err.find("kept as SaveData_G.dat.bad-2"), std::string::npos) << err;
}

TEST_F(SaveTest, OnlyARegularFileOfASaveSizeIsRead) {
    struct Case {
        const char* what;
        std::function<void(const std::string&)> make;
        const char* says;
    };
    // Opening a FIFO without a writer can block, and /dev/zero has no end, so the store has to
    // refuse these by kind before it reads. If this test hangs, that check has been lost. The last
    // row is one byte over the limit of 1048576.
    const std::vector<Case> cases = {
        {"a directory", [](const std::string& p) { fs::create_directory(p); }, "is a directory"},
        {"a link to an endless device", [](const std::string& p) { fs::create_symlink("/dev/zero", p); },
         "is a device, not a regular file"},
        {"a FIFO no one writes to", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
         "is a FIFO, not a regular file"},
        {"a file larger than any save",
         [](const std::string& p) { engine::writeFileAtomically(p, std::string(engine::kMaxReadBytes + 1, 'A')); },
         "is larger than 1048576 bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.make(file(save_file::kGold));
        testing::internal::CaptureStderr();
        EXPECT_EQ(save.load_Data_Gold(), "0");
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find(file(save_file::kGold) + ": " + c.says), std::string::npos) << err;
        // What stood there is moved aside as it was, and the next write makes a good save.
        EXPECT_TRUE(fs::exists(fs::symlink_status(file(save_file::kGold) + ".bad")));
        // Shows that the name is usable again once the obstacle has been moved.
        save.Save_Data_Gold(30);
        EXPECT_EQ(save.load_Data_Gold(), "30");
        // The kept item may be a directory or a link; remove_all handles both and deletes a link
        // without touching its target.
        fs::remove_all(file(save_file::kGold) + ".bad");
        fs::remove(file(save_file::kGold));
    }
}

TEST_F(SaveTest, AFileThatCannotBeReadIsNeverWrittenOver) {
    // A link that leads to itself cannot be opened, yet it is the player's, not ours to replace.
    fs::create_symlink("SaveData_M.dat", file(save_file::kMaxScore));
    testing::internal::CaptureStderr();
    // The read yields the default "0", but that must not be mistaken for a record of 0 that 900
    // may replace.
    EXPECT_EQ(save.load_Data_Max(), "0");
    save.Save_Data_Max(900);
    const std::string err = testing::internal::GetCapturedStderr();
    // Still the same link, so it was neither replaced by a new save nor moved aside as a damaged
    // one.
    EXPECT_EQ(fs::read_symlink(file(save_file::kMaxScore)), "SaveData_M.dat");
    EXPECT_NE(err.find(file(save_file::kMaxScore) + ": cannot be opened"), std::string::npos) << err;
    EXPECT_NE(err.find("not written over"), std::string::npos) << err;
    // The failed read and the refused write concern the same file and lead to a single toast.
    EXPECT_EQ(toasts(), std::vector<std::string>{"最高分存档无法读取（SaveData_M.dat），本局数值只保留在内存中"});
}

TEST_F(SaveTest, ABadFileIsSetAsideBeforeAWriteReplacesIt) {
    engine::writeFileAtomically(file(save_file::kGold), "not a save");
    testing::internal::CaptureStderr();
    save.Save_Data_Gold(75);  // no read came first
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(engine::readWholeFile(file(save_file::kGold) + ".bad"), "not a save");
    // The new value is stored under the normal name even though something unusable stood there a
    // moment before.
    EXPECT_EQ(save.load_Data_Gold(), "75");
}

TEST_F(SaveTest, RecordsAreNeverWrittenLowerThanTheirFilesHold) {
    // Writers take an int and readers give text, so the three integer records and the float time
    // can go through the same steps.
    struct Case {
        std::string_view literal;
        std::function<void(int)> write;
        std::function<std::string()> read;
    };
    const std::vector<Case> cases = {
        {save_file::kMaxScore, [&](int v) { save.Save_Data_Max(v); }, [&] { return save.load_Data_Max(); }},
        {save_file::kEnemyCount, [&](int v) { save.save_JsEmenyCount(v); }, [&] { return save.load_jsEenyCount(); }},
        {save_file::kMaxFloor, [&](int v) { save.save_MaxCeng(v); }, [&] { return save.load_MaxCeng(); }},
        {save_file::kModelTime, [&](int v) { save.Save_Model_time(static_cast<float>(v)); },
         [&] { return floatText(save.load_Model_Max_time()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.literal);
        // 95 is lower than the held 120 and must be ignored without an error, while 121 must
        // replace it.
        c.write(120);
        c.write(95);
        EXPECT_EQ(c.read(), "120");
        c.write(121);
        EXPECT_EQ(c.read(), "121");
    }
    // Near the top of the range a record one below the held one is still lower.
    save.Save_Data_Max(100000004);
    // Compared as floats, the two scores would be equal: near 100 million a float moves in steps
    // of 8, and both round to 100000000. The comparison therefore has to be made on integers.
    save.Save_Data_Max(100000001);
    EXPECT_EQ(save.load_Data_Max(), "100000004");
    // A best that is not a number is no best: it is set aside and the new one written.
    engine::writeFileAtomically(file(save_file::kMaxScore), encodeSaveFile("x", kKey));
    testing::internal::CaptureStderr();
    // Without setting the bad file aside, its unreadable best could block new records for good.
    save.Save_Data_Max(7);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(save.load_Data_Max(), "7");
}

TEST_F(SaveTest, TheStoreClearsTheTemporariesOfWritesThatNeverFinished) {
    // A leftover is recognised by a dot, the name of a save file, ".tmp-" and six characters. The
    // kept names each miss one part: prefs.json is not a save, "toolong" has seven characters, and
    // the last two are not temporaries at all.
    const std::vector<std::string> stale = {".SaveData_G.dat.tmp-a1B2c3", ".SaveData.dat.tmp-ZZZZZZ"};
    const std::vector<std::string> kept = {".prefs.json.tmp-abcdef", ".SaveData_G.dat.tmp-toolong", "notes.txt",
                                           "SaveData_G.dat.bad"};
    for (const auto& name : stale) engine::writeFileAtomically(file("/" + name), "");
    for (const auto& name : kept) engine::writeFileAtomically(file("/" + name), "x");
    fs::create_directory(file("/.SaveData_M.dat.tmp-dir123"));  // not a file: not ours
    // The clearing happens when a store is added, and the fixture's own store was there before
    // these files were planted. That is why a second one is needed.
    Save& next = make(harness);  // the next scene's store
    // The newest store takes over the published pointer while the older one still exists.
    EXPECT_EQ(Save::Instance, &next);
    for (const auto& name : stale) EXPECT_FALSE(fs::exists(file("/" + name))) << name;
    for (const auto& name : kept) EXPECT_TRUE(fs::exists(file("/" + name))) << name;
    EXPECT_TRUE(fs::is_directory(file("/.SaveData_M.dat.tmp-dir123")));
    EXPECT_TRUE(harness.logged("Save: removed " + file("/.SaveData_G.dat.tmp-a1B2c3") +
                               ", left by a write that never finished"));
}

TEST_F(SaveTest, AWriteStoppedBeforeItsRenameLeavesTheOldFileAsItWas) {
    save.Save_Data({{Att_Card, false}, {Iron_Axe, true}});
    const std::string old = bytesOf(save_file::kCards);
    // The hook runs after the temporary file is written and before it is renamed onto the real
    // name. Throwing there stands in for a stop at the last moment at which the old file is still
    // in place.
    save.setWriteHooks({[](const fs::path& temporary) {
        ASSERT_TRUE(fs::exists(temporary));  // the new save is complete on disk, but not yet in place
        throw std::runtime_error("power cut");
    }});
    testing::internal::CaptureStderr();
    // An empty list would replace two cards if the write went through. The exception from the hook
    // must not escape from the store either, or the test would end here.
    save.Save_Data({});
    save.Save_Data_Gold(10);  // a file that did not exist stays absent
    const std::string err = testing::internal::GetCapturedStderr();
    // Removes the hook, so that no later write is interrupted.
    save.setWriteHooks({});
    EXPECT_NE(err.find("power cut; the value is kept for this run only"), std::string::npos) << err;
    // The two failures concern different files, so each gets its own toast.
    EXPECT_EQ(toasts(), (std::vector<std::string>{"卡牌收藏无法保存（SaveData.dat），本局数值只保留在内存中",
                                                  "金币无法保存（SaveData_G.dat），本局数值只保留在内存中"}));

    // Compared byte by byte, not just decoded, to show that the old file was not rewritten.
    EXPECT_EQ(bytesOf(save_file::kCards), old);
    EXPECT_EQ(filesInDirectory(), std::vector<std::string>{"SaveData.dat"});  // and no temporary is left
    EXPECT_EQ(save.load(), (std::vector<Cards_Type>{{Att_Card, false}, {Iron_Axe, true}}));
}

TEST_F(SaveTest, DeletingTheParkedRunRemovesOnlyIt) {
    EXPECT_NO_THROW(save.Delet_Now_Level());  // none parked: nothing happens
    // The path is set even when there was nothing to delete.
    EXPECT_EQ(save.path, file(save_file::kParkedRun));
    save.Save_Now_Level({3, 5, 1, 1, 0, {Att_Card}});
    save.Save_Data_Gold(40);
    save.Delet_Now_Level();
    // After the deletion a read gives nullopt, the same answer as when no run was ever parked.
    EXPECT_EQ(save.load_Data_Now_Level(), std::nullopt);
    EXPECT_EQ(filesInDirectory(), std::vector<std::string>{"SaveData_G.dat"});
}

TEST_F(SaveTest, DailyOfferIsUsedOnlyWhenTheStoredDateIsToday) {
    EXPECT_FALSE(save.usedToday(save.load_Data_ADLuck()));  // "0": never used
    EXPECT_TRUE(harness.logged("读取的时间：0当前的时间：2026/3/14"));
    // Planted directly because Save_Data_AdLuck can only store the date that the store takes for
    // today.
    put(save_file::kLuckAdDay, "2026/3/13");  // yesterday
    EXPECT_FALSE(save.usedToday(save.load_Data_ADLuck()));
    save.Save_Data_AdLuck();
    EXPECT_EQ(textOf(save_file::kLuckAdDay), "2026/3/14");
    // The stored text and today's text are now equal, and that equality is what marks the offer as
    // used.
    EXPECT_TRUE(save.usedToday(save.load_Data_ADLuck()));
    // Midnight passes: the offer is back.
    save.setToday([] { return std::string("2026/3/15"); });
    EXPECT_FALSE(save.usedToday(save.load_Data_ADLuck()));
}

TEST_F(SaveTest, WritesThatCannotHappenAreReportedNotSwallowed) {
    // A value that cannot be stored is the caller's mistake and throws, unlike trouble with the
    // disk, which is reported while the game goes on.
    EXPECT_THROW(save.Save_Model_time(std::numeric_limits<float>::infinity()), std::invalid_argument);
    EXPECT_THROW(save.Save_Data_Name("\xFF\xFE"), std::invalid_argument);
    // The refusal comes before anything reaches the disk: no save and no temporary is left.
    EXPECT_TRUE(filesInDirectory().empty());

}

TEST_F(SaveTest, ADataDirectoryThatCannotBeWrittenIsToldAndTheValuesStayInMemory) {
    // A file where the data directory's parent should be: nothing can ever be made there,
    // for root as for anyone.
    engine::writeFileAtomically(file("/blocked"), "x");
    engine::EngineConfig config;
    config.dataDirectory = file("/blocked") + "/ladderfall";
    // A second harness with its own engine and toasts, so messages from the fixture's store cannot
    // mix with those checked here.
    engine::Harness blocked(config);
    Save& other = make(blocked);
    testing::internal::CaptureStderr();
    EXPECT_EQ(other.load_Data_Gold(), "0");  // nothing there reads as a fresh installation
    // Neither this write nor the next two may throw. The player loses the saving, but the run goes
    // on.
    other.Save_Player(Player_Type::Bow_Player);
    other.Save_Data_Gold(1);
    other.Save_Data_Gold(2);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find(config.dataDirectory.string() + "/SaveData_Player.dat: cannot be written"), std::string::npos)
        << err;
    EXPECT_NE(err.find(config.dataDirectory.string() + "/SaveData_G.dat: cannot be written"), std::string::npos) << err;
    // Once on screen for each file, however often it fails.
    EXPECT_EQ(blocked.engine().toasts().shown(),
              (std::vector<std::string>{"当前角色无法保存（SaveData_Player.dat），本局数值只保留在内存中",
                                        "金币无法保存（SaveData_G.dat），本局数值只保留在内存中"}));
}

TEST(SaveWithoutDataDirectory, RefusesInsteadOfWritingAtTheRoot) {
    // With an empty data directory, putting the directory and "/SaveData_G.dat" together would
    // name a file at the root of the disk.
    const std::vector<fs::path> atRoot = {"/SaveData_G.dat", "/SaveData.dat"};
    std::vector<bool> before;
    // Remembers what was there beforehand, so the test neither blames the store for a file it did
    // not make nor deletes one.
    for (const auto& p : atRoot) before.push_back(fs::exists(p));

    // A plain engine instead of the harness, which would supply a temporary data directory.
    engine::Engine bare;  // no data directory
    Save& save = bare.create("Save").add<Save>();
    testing::internal::CaptureStderr();
    save.Save_Data_Gold(5);
    // Reading the card list normally writes its default, so this read also tries to create a file
    // and must be held back in the same way.
    EXPECT_EQ(save.load(), (std::vector<Cards_Type>{{Att_Card, false}}));
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("SaveData_G.dat: not kept, the game has no data directory"), std::string::npos) << err;
    // The first toast is about gold because the gold write came before the card read.
    EXPECT_EQ(bare.toasts().shown().front(), "没有存档目录，金币不会保存");
    for (std::size_t i = 0; i < atRoot.size(); ++i) {
        if (before[i]) continue;  // not ours to judge or remove
        EXPECT_FALSE(fs::exists(atRoot[i])) << atRoot[i];
        fs::remove(atRoot[i]);  // a failing run must not leave its files at the root
    }
}

TEST(SaveKeySetting, FilesUseTheKeyFromTheSettings) {
    engine::Settings settings;
    defineSaveSettings(settings);
    EXPECT_EQ(saveKey(&settings), kKey);
    // With no settings at all, the default key is used.
    EXPECT_EQ(saveKey(nullptr), kKey);
    const std::string bad = "too short a key";
    // set() returns the reason for a refusal and an empty text on success. The reason must not
    // repeat the rejected key, since it may end up in a message.
    const std::string why = settings.set(kSaveKeySetting, bad);
    EXPECT_FALSE(why.empty());
    EXPECT_EQ(why.find(bad), std::string::npos);
    // This key has 31 characters, one too few, and arrives through the settings file instead of a
    // direct call. It must be refused in the same way, with one message that leaves the key out.
    const auto messages = settings.apply(R"({"save_key":"0123456789abcdef0123456789abcde"})", "settings.json");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].find("0123456789abcdef"), std::string::npos);
    // Two refused keys have left the setting as it was.
    EXPECT_EQ(saveKey(&settings), kKey);
    ASSERT_TRUE(settings.set(kSaveKeySetting, kOtherKey).empty());

    engine::Harness harness;
    // The engine is given a pointer and not a copy. It is attached before the store is added and
    // taken off again at the end of the test.
    harness.engine().setSettings(&settings);
    Save& save = harness.engine().create("Save").add<Save>();
    save.Save_Data_Gold(77);
    const std::string bytes = engine::readWholeFile(harness.dataDirectory() / "SaveData_G.dat").value();
    // Reads the raw file with each key to show that the setting reached the encryption itself. A
    // round trip through the store alone would also pass if it kept using the default key.
    EXPECT_EQ(decodeSaveFile(bytes, kOtherKey), "77");
    EXPECT_THROW(decodeSaveFile(bytes, kKey), SaveFormatError);
    EXPECT_EQ(save.load_Data_Gold(), "77");
    harness.engine().setSettings(nullptr);
}

}  // namespace
}  // namespace ladderfall
