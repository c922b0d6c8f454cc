#include "game/persistence/save.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <limits>

#include "engine/headless/harness.h"
#include "engine/services/atomic_file.h"
#include "engine/services/settings.h"
#include "game/persistence/save_catalogue.h"
#include "game/persistence/save_codec.h"
#include "game/persistence/save_settings.h"
#include "game/persistence/value_text.h"

namespace ladderfall {
namespace {

namespace fs = std::filesystem;
using enum Card_Ctrl;

const std::string kKey(kDefaultSaveKey);
const std::string kOtherKey = "Another key text, 32 bytes long!";

class SaveTest : public ::testing::Test {
protected:
    engine::Harness harness;
    Save& save = harness.engine().create("Save").add<Save>();

    std::string file(std::string_view literal) const { return harness.dataDirectory().string() + std::string(literal); }
    std::string bytesOf(std::string_view literal) const { return engine::readWholeFile(file(literal)).value(); }
    std::string textOf(std::string_view literal) const { return decodeSaveFile(bytesOf(literal), kKey); }
    void put(std::string_view literal, std::string_view text, const std::string& key = kKey) const {
        engine::writeFileAtomically(file(literal), encodeSaveFile(text, key));
    }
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
    harness.frames(1);
    EXPECT_EQ(Save::Instance, nullptr);
}

TEST_F(SaveTest, FreshDirectoryReadsDefaultsAndWritesOnlyTheThreeThatKeepThem) {
    EXPECT_EQ(save.load(), (std::vector<Cards_Type>{{Att_Card, false}}));
    EXPECT_EQ(save.load_Data_init(), (Init_Card_Save{Noon, Noon, Noon}));
    EXPECT_EQ(save.load_Data_Now_Level(), std::nullopt);
    EXPECT_EQ(save.load_BeatBosses(), (BeatBosses{false, false}));
    EXPECT_EQ(save.load_Player_list(), (std::vector<int>{0}));
    EXPECT_EQ(save.load_Player_Type(), Player_Type::NorMal_Player);
    EXPECT_EQ(save.load_Data_Name(), std::nullopt);
    EXPECT_EQ(save.load_Model_Max_time(), 0.0f);
    EXPECT_FALSE(save.load_Data_Key());
    EXPECT_FALSE(save.load_Data_DiXiaShi_Key());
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

    EXPECT_EQ(filesInDirectory(), (std::vector<std::string>{"SaveData.dat", "SaveData_BeatBoss.dat", "SaveData_PL.dat"}));
    EXPECT_EQ(bytesOf("/SaveData.dat").size(), 88u);
    EXPECT_EQ(textOf("/SaveData.dat"), R"([{"card_type":1,"locking":false}])");
    EXPECT_EQ(textOf("/SaveData_BeatBoss.dat"), R"({"duoluoQS":false,"tiyinXC":false})");
    EXPECT_EQ(textOf("/SaveData_PL.dat"), "[0]");
    for (const auto& entry : kSaveCatalogue)
        EXPECT_EQ(entry.readWritesDefault, fs::exists(file(entry.literal))) << entry.literal;

    // The second read finds the written default instead of writing it again.
    EXPECT_EQ(save.load(), (std::vector<Cards_Type>{{Att_Card, false}}));
}

TEST_F(SaveTest, EveryFileRoundTripsThroughItsOwnOperations) {
    struct Case {
        std::string_view literal;
        std::function<void()> write;
        std::string text;  // the value text the file must hold
        std::function<void()> readBack;
    };
    const std::string today = todayText();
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
    ASSERT_EQ(cases.size(), kSaveCatalogue.size());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.literal);
        c.write();
        EXPECT_EQ(save.path, file(c.literal));
        EXPECT_EQ(textOf(c.literal), c.text);
        save.path.clear();
        c.readBack();
        EXPECT_EQ(save.path, file(c.literal));
    }
    EXPECT_EQ(filesInDirectory().size(), kSaveCatalogue.size());  // one file each, no temporaries
    EXPECT_TRUE(harness.logged("出巡书据31"));
}

TEST_F(SaveTest, ChineseNameKeepsItsUtf8BytesInsideTheCiphertext) {
    save.Save_Data_Name("勇敢的骑士");  // five characters, 15 UTF-8 bytes: one block
    EXPECT_EQ(bytesOf(save_file::kName).size(), 48u);
    EXPECT_EQ(aesDecrypt(base64Decode(unwrapContainer(bytesOf(save_file::kName))), kKey), "勇敢的骑士");
    EXPECT_EQ(save.load_Data_Name(), "勇敢的骑士");
}

TEST_F(SaveTest, ReadsFilesWrittenElsewhereWithMembersInAnyOrder) {
    put(save_file::kCards, R"([{"locking":true,"card_type":3},{"card_type":14,"locking":false}])");
    EXPECT_EQ(save.load(), (std::vector<Cards_Type>{{Add_Heath_Card, true}, {Die_all, false}}));
    put(save_file::kParkedRun, R"({"allCard":[],"Level":4,"Heath":1,"Card_num":0,"Emeny_num":3,"Weapon_type":0})");
    EXPECT_EQ(save.load_Data_Now_Level(), (Save_Game{1, 4, 3, 0, 0, {}}));
}

TEST_F(SaveTest, FlagsAndTheCharacterReadOnlyTheirMarker) {
    const std::vector<std::pair<const char*, bool>> cases = {
        {"1", true}, {"0", false}, {"2", false}, {"true", false}, {" 1", false}, {"", false}, {"01", false}};
    for (const auto& [text, marked] : cases) {
        SCOPED_TRACE(text);
        put(save_file::kKey, text);
        put(save_file::kCellarKey, text);
        put(save_file::kPlayer, text);
        EXPECT_EQ(save.load_Data_Key(), marked);
        EXPECT_EQ(save.load_Data_DiXiaShi_Key(), marked);
        EXPECT_EQ(save.load_Player_Type(), marked ? Player_Type::Bow_Player : Player_Type::NorMal_Player);
    }
    put(save_file::kPlayer, "7");
    EXPECT_EQ(save.load_Player_Type(), Player_Type::NorMal_Player);
}

TEST_F(SaveTest, UnusableFilesAreRefusedNamingTheFileAndLeftUntouched) {
    using Read = std::function<void()>;
    const Read readCards = [&] { save.load(); };
    const Read readBosses = [&] { save.load_BeatBosses(); };
    const Read readGold = [&] { save.load_Data_Gold(); };
    const Read readTime = [&] { save.load_Model_Max_time(); };
    const Read readRun = [&] { save.load_Data_Now_Level(); };
    const std::string good = encodeSaveFile(R"([{"card_type":1,"locking":false}])", kKey);
    const std::vector<std::tuple<const char*, std::string_view, std::string, Read>> cases = {
        {"zero-filled", save_file::kCards, std::string(88, '\0'), readCards},
        {"another key", save_file::kCards, encodeSaveFile(R"([{"card_type":1,"locking":false}])", kOtherKey), readCards},
        {"truncated", save_file::kCards, good.substr(0, 60), readCards},
        {"empty", save_file::kBeatBosses, "", readBosses},
        {"invalid Base64", save_file::kGold, wrapInContainer("Qc1Qg9UX87npODO5t2Sfh!=="), readGold},
        {"another key, one block", save_file::kGold, encodeSaveFile("1500", kOtherKey), readGold},
        {"JSON that does not fit", save_file::kBeatBosses, encodeSaveFile(R"({"duoluoQS":1})", kKey), readBosses},
        {"not JSON", save_file::kParkedRun, encodeSaveFile("level 3", kKey), readRun},
        {"a time that is not a number", save_file::kModelTime, encodeSaveFile("fast", kKey), readTime},
    };
    for (const auto& [what, literal, content, read] : cases) {
        SCOPED_TRACE(what);
        engine::writeFileAtomically(file(literal), content);
        const auto before = fs::last_write_time(file(literal));
        try {
            read();
            ADD_FAILURE() << "the read did not refuse the file";
        } catch (const SaveError& e) {
            EXPECT_EQ(e.file(), file(literal));
            EXPECT_NE(std::string(e.what()).find(file(literal)), std::string::npos);
            EXPECT_FALSE(e.reason().empty());
            EXPECT_EQ(std::string(e.what()).find(kKey), std::string::npos);
        }
        EXPECT_EQ(bytesOf(literal), content);
        EXPECT_EQ(fs::last_write_time(file(literal)), before);
        fs::remove(file(literal));
    }
    EXPECT_TRUE(filesInDirectory().empty());
}

TEST_F(SaveTest, AWriteStoppedBeforeItsRenameLeavesTheOldFileAsItWas) {
    save.Save_Data({{Att_Card, false}, {Iron_Axe, true}});
    const std::string old = bytesOf(save_file::kCards);
    save.setWriteHooks({[](const fs::path& temporary) {
        ASSERT_TRUE(fs::exists(temporary));  // the new save is complete on disk, but not yet in place
        throw std::runtime_error("power cut");
    }});
    EXPECT_THROW(save.Save_Data({}), std::runtime_error);
    EXPECT_THROW(save.Save_Data_Gold(10), std::runtime_error);  // a file that did not exist stays absent
    save.setWriteHooks({});

    EXPECT_EQ(bytesOf(save_file::kCards), old);
    EXPECT_EQ(filesInDirectory(), std::vector<std::string>{"SaveData.dat"});  // and no temporary is left
    EXPECT_EQ(save.load(), (std::vector<Cards_Type>{{Att_Card, false}, {Iron_Axe, true}}));
}

TEST_F(SaveTest, DeletingTheParkedRunRemovesOnlyIt) {
    EXPECT_NO_THROW(save.Delet_Now_Level());  // none parked: nothing happens
    EXPECT_EQ(save.path, file(save_file::kParkedRun));
    save.Save_Now_Level({3, 5, 1, 1, 0, {Att_Card}});
    save.Save_Data_Gold(40);
    save.Delet_Now_Level();
    EXPECT_EQ(save.load_Data_Now_Level(), std::nullopt);
    EXPECT_EQ(filesInDirectory(), std::vector<std::string>{"SaveData_G.dat"});
}

TEST_F(SaveTest, DailyOfferIsUsedOnlyWhenTheStoredDateIsToday) {
    const std::string today = todayText();
    EXPECT_FALSE(save.usedToday(save.load_Data_ADLuck()));  // "0": never used
    EXPECT_TRUE(harness.logged("读取的时间：0当前的时间：" + today));
    put(save_file::kLuckAdDay, "1999/12/31");
    EXPECT_FALSE(save.usedToday(save.load_Data_ADLuck()));
    save.Save_Data_AdLuck();
    EXPECT_TRUE(save.usedToday(save.load_Data_ADLuck()));
}

TEST_F(SaveTest, WritesThatCannotHappenAreReportedNotSwallowed) {
    EXPECT_THROW(save.Save_Model_time(std::numeric_limits<float>::infinity()), std::invalid_argument);
    EXPECT_THROW(save.Save_Data_Name("\xFF\xFE"), std::invalid_argument);
    EXPECT_TRUE(filesInDirectory().empty());

    // A data directory that is in fact a file.
    engine::writeFileAtomically(file("/blocked"), "x");
    engine::EngineConfig config;
    config.dataDirectory = file("/blocked");
    engine::Harness blocked(config);
    Save& other = blocked.engine().create("Save").add<Save>();
    EXPECT_THROW(other.Save_Data_Gold(1), std::runtime_error);
}

TEST(SaveWithoutDataDirectory, RefusesInsteadOfWritingAtTheRoot) {
    const std::vector<fs::path> atRoot = {"/SaveData_G.dat", "/SaveData.dat"};
    std::vector<bool> before;
    for (const auto& p : atRoot) before.push_back(fs::exists(p));

    engine::Engine bare;  // no data directory
    Save& save = bare.create("Save").add<Save>();
    EXPECT_THROW(save.Save_Data_Gold(5), SaveError);
    EXPECT_THROW(save.load(), SaveError);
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
    EXPECT_EQ(saveKey(nullptr), kKey);
    const std::string bad = "too short a key";
    const std::string why = settings.set(kSaveKeySetting, bad);
    EXPECT_FALSE(why.empty());
    EXPECT_EQ(why.find(bad), std::string::npos);
    const auto messages = settings.apply(R"({"save_key":"0123456789abcdef0123456789abcde"})", "settings.json");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].find("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(saveKey(&settings), kKey);
    ASSERT_TRUE(settings.set(kSaveKeySetting, kOtherKey).empty());

    engine::Harness harness;
    harness.engine().setSettings(&settings);
    Save& save = harness.engine().create("Save").add<Save>();
    save.Save_Data_Gold(77);
    const std::string bytes = engine::readWholeFile(harness.dataDirectory() / "SaveData_G.dat").value();
    EXPECT_EQ(decodeSaveFile(bytes, kOtherKey), "77");
    EXPECT_THROW(decodeSaveFile(bytes, kKey), SaveFormatError);
    EXPECT_EQ(save.load_Data_Gold(), "77");
    harness.engine().setSettings(nullptr);
}

}  // namespace
}  // namespace ladderfall
