// The program's start-up with the desktop's platform stand-in, run as a player would.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

#include "engine/headless/temporary_directory.h"

namespace {

// Result of one child run. The code is the exit status, or -1 when the settings could not be
// written, the pipe did not open or the process did not exit normally; the text holds standard
// output and standard error merged.
struct Output {
    int code;
    std::string text;
};

/// A headless run of 5 s with the log on standard error and the given settings.
Output runWith(const std::string& settings, const std::string& flags = "") {
    engine::TemporaryDirectory data;
    const auto config = data.path() / "settings.json";
    FILE* f = std::fopen(config.c_str(), "w");
    if (!f) return {-1, "cannot write the settings"};
    std::fputs(settings.c_str(), f);
    // Closing flushes the settings to disk, which has to happen before the child process opens the
    // file.
    std::fclose(f);
    // The caller's flags come after "--seconds 5", so they can repeat an option: the store login
    // test passes "--seconds 16" and expects the frames of 16 seconds.
    const std::string command = "LADDERFALL_LOG=1 " + std::string(LADDERFALL_BINARY_DIR) +
                                "/app/ladderfall --headless --seconds 5 " + flags + " --data-dir " +
                                data.path().string() + " --config " + config.string() + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    std::array<char, 4096> buffer{};
    while (pipe && fgets(buffer.data(), buffer.size(), pipe)) out += buffer.data();
    // The pipe has been read to its end by now, so the child cannot block on a full pipe while
    // pclose waits for it and collects its status.
    const int status = pipe ? pclose(pipe) : -1;
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

bool has(const Output& o, const std::string& text) { return o.text.find(text) != std::string::npos; }

}  // namespace

TEST(ServicesProgram, EachPlatformStatusGetsItsReaction) {
    const struct {
        int status;
        const char* reaction;
    } cases[] = {
        {100, "toast: 桌面玩家"},          {1001, "toast: 青少年模式已关闭"},
        {1002, "toast: 青少年模式已开启"}, {1003, "toast: 游戏未设置找回密码联系方式"},
        {2005, "launchobject 不为空"},
    };
    // The status reaches the program through its settings file. A run of 5 s at 60 frames a second
    // gives the 300 frames looked for below.
    for (const auto& c : cases) {
        const Output o = runWith(R"({"platform_desktop_status": )" + std::to_string(c.status) + "}");
        EXPECT_EQ(o.code, 0) << o.text;
        EXPECT_TRUE(has(o, "code = " + std::to_string(c.status) + ",msg = ")) << o.text;
        EXPECT_TRUE(has(o, c.reaction)) << o.text;
        // The account switch ends the run at once; every other status plays on.
        EXPECT_EQ(has(o, R"("frames":300,)"), c.status != 2005) << o.text;
        EXPECT_TRUE(has(o, "destroy : 游戏对象被销毁了")) << o.text;
    }
    // A status outside the table is still reported with its code, but shows the player no toast.
    const Output other = runWith(R"({"platform_desktop_status": 4242})");
    EXPECT_TRUE(has(other, "code = 4242,msg = "));
    EXPECT_FALSE(has(other, "toast: "));
}

TEST(ServicesProgram, ServiceSettingsOfTheWrongFormAreNamedWithoutTheirValue) {
    const Output o = runWith(
        R"({"platform_game_id": "123", "platform_default_password": "98765", "platform_contact": "nobody",)"
        R"( "platform_orientation": 2, "backend_legacy_address": "999.1.1.1", "store_desktop_behaviour": "maybe"})");
    EXPECT_EQ(o.code, 0) << o.text;
    for (const char* name : {"platform_game_id", "platform_default_password", "platform_contact",
                             "platform_orientation", "backend_legacy_address", "store_desktop_behaviour"})
        EXPECT_TRUE(has(o, std::string("setting '") + name + "'")) << name << "\n" << o.text;
    EXPECT_FALSE(has(o, "98765")) << "the password was shown";
    // The defaults are used: the module starts and reports as usual.
    EXPECT_TRUE(has(o, "code = 100,msg = ")) << o.text;
}

TEST(ServicesProgram, AStoreLoginThatNeverStartsIsOnlyLoggedAndTheGamePlaysOn) {
    // The run is longer than the default so that the start times out while the game is still
    // going; 16 s at 60 frames a second are the 960 frames expected.
    const Output o = runWith(R"({"store_desktop_behaviour": "no_answer"})", "--seconds 16 --offline");
    EXPECT_EQ(o.code, 0) << o.text;
    EXPECT_TRUE(has(o, "Store login not ready: Store login SDK start timed out")) << o.text;
    EXPECT_TRUE(has(o, R"("frames":960,)")) << o.text;
}
