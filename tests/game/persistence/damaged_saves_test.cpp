// Damaged saves as a player meets them: the real main run is played to its end over a data
// directory with one bad file, and every other value comes through.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/headless/harness.h"
#include "engine/headless/temporary_directory.h"
#include "engine/input/input.h"
#include "engine/render/art_set.h"
#include "engine/services/atomic_file.h"
#include "engine/ui/toasts.h"
#include "game/persistence/save_codec.h"
#include "game/persistence/save_settings.h"
#include "game/run/game_manger.h"
#include "game/run/scane_mess.h"
#include "game/run/total.h"
#include "game/scenes/scene_indices.h"
#include "game/scenes/scenes.h"

namespace ladderfall {
namespace {

namespace fs = std::filesystem;

class DamagedSaves : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        engine::ArtSet::publish(
            std::make_shared<engine::ArtSet>(engine::ArtSet::load(fs::path(LADDERFALL_ASSET_DIR) / "sprites")));
    }

    engine::TemporaryDirectory data;

    fs::path file(const char* name) const { return data.path() / name; }
    void put(const char* name, const std::string& text) const {
        engine::writeFileAtomically(file(name), encodeSaveFile(text, std::string(kDefaultSaveKey)));
    }
    std::string textOf(const char* name) const {
        return decodeSaveFile(engine::readWholeFile(file(name)).value(), std::string(kDefaultSaveKey));
    }
    static engine::EngineConfig config(const fs::path& dir) {
        engine::EngineConfig c;
        c.seed = 7;
        c.dataDirectory = dir;
        return c;
    }
};

TEST_F(DamagedSaves, ADamagedGoldFileCostsNeitherTheBestScoreNorItsOwnBytes) {
    // Records well above what a short run makes, and a purse zeroed by a crash.
    put("SaveData_M.dat", "5000");
    put("SaveData_S.dat", "400");
    put("SaveData_Ce.dat", "90");
    const std::string damaged(48, '\0');
    engine::writeFileAtomically(file("SaveData_G.dat"), damaged);

    engine::Harness h(config(data.path()));
    registerScenes(h.engine());
    testing::internal::CaptureStderr();
    h.load(kMainRunScene);
    h.seconds(2);
    ASSERT_NE(Game_Manger::game_Manger, nullptr);
    ASSERT_NE(Scane_Mess::Instate, nullptr);
    EXPECT_EQ(Scane_Mess::Instate->MaxScore, 5000);

    // A short run: floor 3, two kills, then the hero's end (the run's end key).
    Game_Manger::game_Manger->Now_Level = 3;
    Total::total->Emeny_num = 2;
    h.press(engine::Key::T);
    h.seconds(8);  // the end panel slides in and its draw pays out and keeps the records
    const std::string err = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(Game_Manger::game_Manger->Die_End);

    EXPECT_EQ(textOf("SaveData_M.dat"), "5000");
    EXPECT_EQ(textOf("SaveData_S.dat"), "400");
    EXPECT_EQ(textOf("SaveData_Ce.dat"), "90");
    EXPECT_EQ(engine::readWholeFile(file("SaveData_G.dat.bad")), damaged);
    // The run's own gold was kept in a fresh purse.
    EXPECT_EQ(textOf("SaveData_G.dat"), std::to_string(Scane_Mess::Instate->Gold));
    const auto& shown = h.engine().toasts().shown();
    EXPECT_NE(std::find(shown.begin(), shown.end(), "金币存档损坏，已另存为 SaveData_G.dat.bad，本局照常进行"),
              shown.end());
    EXPECT_NE(err.find((data.path() / "SaveData_G.dat").string() + ": "), std::string::npos) << err;
    for (const auto& line : h.log()) EXPECT_EQ(line.find("Exception in"), std::string::npos) << line;
}

TEST_F(DamagedSaves, ARunOverADataDirectoryThatCannotBeWrittenPlaysOnAndSaysSo) {
    engine::writeFileAtomically(file("blocked"), "a file, not a directory");
    const fs::path dir = file("blocked") / "ladderfall";
    engine::Harness h(config(dir));
    registerScenes(h.engine());
    testing::internal::CaptureStderr();
    h.load(kMainRunScene);
    h.seconds(3);
    const std::string err = testing::internal::GetCapturedStderr();

    // The run's start went through: the character is set, floor 1 is built and fought on.
    ASSERT_NE(Game_Manger::game_Manger, nullptr);
    EXPECT_EQ(Game_Manger::game_Manger->Now_Level, 1);
    EXPECT_GE(Game_Manger::game_Manger->unlock_Player.size(), 1u);
    for (const auto& line : h.log()) EXPECT_EQ(line.find("Exception in"), std::string::npos) << line;
    EXPECT_NE(err.find((dir / "SaveData_Player.dat").string() + ": cannot be written"), std::string::npos) << err;
    const auto& shown = h.engine().toasts().shown();
    EXPECT_NE(std::find(shown.begin(), shown.end(), "当前角色无法保存（SaveData_Player.dat），本局数值只保留在内存中"),
              shown.end());
}

}  // namespace
}  // namespace ladderfall
