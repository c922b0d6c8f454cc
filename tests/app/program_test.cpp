// The built program, run as a player or CI would run it.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/headless/temporary_directory.h"

namespace {
struct Result {
    int code;
    std::string out;
};

// Runs the program through the shell and waits for it to end. The arguments are pasted in
// unquoted, so a path with a space would be split. Error output is merged into `out`, where tests
// find messages and summary together.
Result run(const std::string& args) {
    const std::string command = std::string(LADDERFALL_BINARY_DIR) + "/app/ladderfall " + args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    std::array<char, 4096> buffer{};
    while (pipe && fgets(buffer.data(), buffer.size(), pipe)) out += buffer.data();
    const int status = pipe ? pclose(pipe) : -1;
    // A pipe that did not open, or an end other than a normal exit, gives -1, which matches
    // neither the 0 nor the 2 that tests expect.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

// Real time differs between runs of the same seed, so it is cut out before summaries are compared.
// {"a":1,"wall_seconds":0.42,"b":2} becomes {"a":1,,"b":2}: no longer JSON, but good enough for
// comparing strings.
std::string withoutWallTime(std::string json) {
    const auto at = json.find("\"wall_seconds\":");
    if (at == std::string::npos) return json;
    const auto end = json.find_first_of(",}", at);
    return json.erase(at, end - at);
}
}  // namespace

TEST(Program, AHeadlessRunPrintsItsSummaryAndTheSameSeedGivesTheSameOne) {
    engine::TemporaryDirectory data;
    // The settings path names a file that does not exist in the fresh directory, so settings on
    // the test machine have no influence.
    const std::string args = "--headless --seconds 10 --seed 5 --data-dir " + data.path().string() +
                             " --config " + (data.path() / "none.json").string();
    // Both runs share one data directory, so they match only if the first saves nothing that
    // alters the second's summary.
    const Result a = run(args), b = run(args);
    ASSERT_EQ(a.code, 0) << a.out;
    // Ten seconds at 60 steps a second are 600 frames.
    EXPECT_NE(a.out.find(R"("frames":600,"simulated_seconds":10.0)"), std::string::npos) << a.out;
    EXPECT_NE(a.out.find(R"("scene":)"), std::string::npos);
    EXPECT_EQ(withoutWallTime(a.out), withoutWallTime(b.out));
}

TEST(Program, TheGameAndTheBotOpenInTheHubUnlessASceneIsNamed) {
    struct Case {
        const char* args;
        const char* scene;
    };
    // Scene 0 reports itself as "MainCtiy" and scene 1 as "Main"; the first two rows name no scene
    // and must land in scene 0, with or without the bot.
    const Case cases[] = {{"", R"("scene":"MainCtiy")"},
                          {"--autoplay", R"("scene":"MainCtiy")"},
                          {"--autoplay --scene 0", R"("scene":"MainCtiy")"},
                          {"--autoplay --scene 1", R"("scene":"Main")"},
                          {"--scene 1", R"("scene":"Main")"}};
    for (const Case& c : cases) {
        engine::TemporaryDirectory data;
        const Result r = run(std::string("--headless --seconds 2 --seed 3 ") + c.args + " --data-dir " +
                             data.path().string() + " --config " + (data.path() / "none.json").string());
        EXPECT_EQ(r.code, 0) << c.args << r.out;
        EXPECT_NE(r.out.find(c.scene), std::string::npos) << c.args << r.out;
    }
}

TEST(Program, HelpVersionAndBadInput) {
    EXPECT_EQ(run("--help").code, 0);
    EXPECT_NE(run("--help").out.find("--seconds S"), std::string::npos);
    const Result version = run("--version");
    EXPECT_EQ(version.code, 0);
    // rfind from position 0 is a prefix test: nothing, not even a warning, may be printed before
    // the name.
    EXPECT_EQ(version.out.rfind("ladderfall ", 0), 0u);
    const Result bad = run("--nope");
    // Exit code 2 marks a bad command line, as distinct from a normal end with 0.
    EXPECT_EQ(bad.code, 2);
    EXPECT_NE(bad.out.find("unknown option '--nope'"), std::string::npos);
}

TEST(Program, ABadSettingIsNamedAndTheRunGoesOnWithItsDefault) {
    engine::TemporaryDirectory data;
    const auto config = data.path() / "settings.json";
    FILE* f = fopen(config.c_str(), "w");
    ASSERT_NE(f, nullptr);
    // Well-formed JSON with a value of the wrong type: just that setting falls back, and the run
    // still exits with 0.
    fputs(R"({"sound_volume": "loud"})", f);
    fclose(f);
    const Result r = run("--headless --seconds 1 --data-dir " + data.path().string() + " --config " + config.string());
    EXPECT_EQ(r.code, 0);
    EXPECT_NE(r.out.find("setting 'sound_volume' must be a number; using its default"), std::string::npos) << r.out;
}

TEST(Program, ASettingsFileThatDoesNotParseSurvivesAFullScreenSwitch) {
    engine::TemporaryDirectory data;
    const auto config = data.path() / "settings.json";
    const std::string written = "{\"volume\": 0.4, \"window_width\": 1600,,}\n";  // one comma too many
    FILE* f = fopen(config.c_str(), "w");
    ASSERT_NE(f, nullptr);
    fputs(written.c_str(), f);
    fclose(f);
    const Result r =
        run("--headless --fullscreen --seconds 0 --data-dir " + data.path().string() + " --config " + config.string());
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_NE(r.out.find("is not valid JSON"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("the change lasts for this run only"), std::string::npos) << r.out;
    FILE* back = fopen(config.c_str(), "r");
    ASSERT_NE(back, nullptr);
    std::string now;
    std::array<char, 256> buffer{};
    while (fgets(buffer.data(), buffer.size(), back)) now += buffer.data();
    fclose(back);
    // Compared byte for byte: saving over a file that could not be read would lose everything the
    // player had written in it.
    EXPECT_EQ(now, written);
}

namespace {
// Reads a whole number from the summary, or -1 when the field is absent, so a missing count fails
// the "at least" checks. For "kills":12 it skips the name's five characters plus two quotes and a
// colon, eight in all, and atoi stops at the next comma.
int field(const std::string& json, const std::string& name) {
    const auto at = json.find("\"" + name + "\":");
    return at == std::string::npos ? -1 : std::atoi(json.c_str() + at + name.size() + 3);
}
}  // namespace

TEST(Program, TheAutoplayBotClimbsAndPlaysItsCards) {
    engine::TemporaryDirectory data;
    // Each run starts from a fresh installation of its own.
    auto where = [&](const char* run) {
        return " --data-dir " + (data.path() / run).string() + " --config " + (data.path() / "none.json").string();
    };
    // The bounds are minimums, so the bot's play can shift without breaking the test as long as it
    // still fights.
    const Result climb = run("--headless --scene 1 --autoplay --seed 11 --seconds 240" + where("a"));
    ASSERT_EQ(climb.code, 0) << climb.out;
    // The bot fights on through its deaths (one revive, then restarts): kills count every run.
    EXPECT_GE(field(climb.out, "kills"), 10) << climb.out;
    // Another seed and a longer run, judged only by the cards played.
    const Result cards = run("--headless --scene 1 --autoplay --seed 5 --seconds 300" + where("b"));
    ASSERT_EQ(cards.code, 0) << cards.out;
    EXPECT_GE(field(cards.out, "cards_used"), 3) << cards.out;
}

TEST(Program, FromTheHubTheBotStartsRunAfterRunAndTheSameSeedReplaysIt) {
    engine::TemporaryDirectory data;
    // A fresh installation each time: the save carries the collection and gold over.
    auto play = [&](const char* where) {
        return run("--headless --autoplay --seed 7 --seconds 900 --data-dir " + (data.path() / where).string() +
                   " --config " + (data.path() / "none.json").string());
    };
    // Separate directories, since a save left by the first run would change the second and break
    // the comparison.
    const Result a = play("a"), b = play("b");
    ASSERT_EQ(a.code, 0) << a.out;
    EXPECT_GE(field(a.out, "runs"), 2) << a.out;
    EXPECT_GE(field(a.out, "deaths"), 1) << a.out;
    EXPECT_EQ(withoutWallTime(a.out), withoutWallTime(b.out));
    // The scene's own run counts when no bot plays, and the hub has none.
    const Result direct = run("--headless --scene 1 --seconds 1 --data-dir " + (data.path() / "c").string());
    EXPECT_EQ(field(direct.out, "runs"), 1) << direct.out;
    const Result hub = run("--headless --seconds 1 --data-dir " + (data.path() / "d").string());
    // Zero also proves that the field is printed, as a missing one would read -1.
    EXPECT_EQ(field(hub.out, "runs"), 0) << hub.out;
}

TEST(Program, ALongRunEndsInDeathAndKeepsItsRecordsGoldAndCards) {
    engine::TemporaryDirectory data;
    // Fifteen minutes of game time, long enough for the bot to die at least once with this seed.
    const Result played = run("--headless --scene 1 --autoplay --seed 3 --seconds 900 --data-dir " + data.path().string() +
                              " --config " + (data.path() / "none.json").string());
    ASSERT_EQ(played.code, 0) << played.out;
    EXPECT_GE(field(played.out, "deaths"), 1) << played.out;
    // The end panel's draw kept the best score, the gold and the card list in the save format.
    for (const char* file : {"SaveData_M.dat", "SaveData_G.dat", "SaveData.dat"})
        EXPECT_TRUE(std::filesystem::exists(data.path() / file)) << file;
    // From no gold at all, the purse is what the runs earned less what was spent.
    const std::string decode = std::string(LADDERFALL_BINARY_DIR) + "/tools/savetool decode " +
                               (data.path() / "SaveData_G.dat").string() + " 2>&1";
    FILE* pipe = popen(decode.c_str(), "r");
    std::array<char, 256> text{};
    const bool read = pipe && fgets(text.data(), text.size(), pipe);
    // Closed before the assertion below, which would leave the test with the pipe still open.
    if (pipe) pclose(pipe);
    ASSERT_TRUE(read);
    std::string gold = text.data();
    // With its leading quote the text would read as 0 in atoi.
    std::erase(gold, '"');
    // Without this, a run that earned and spent nothing would pass the next check as 0 = 0 - 0.
    EXPECT_GT(field(played.out, "gold_earned"), 0) << played.out;
    // With 150 earned and 30 spent, the file must hold 120.
    EXPECT_EQ(std::atoi(gold.c_str()), field(played.out, "gold_earned") - field(played.out, "gold_spent")) << played.out;
}

TEST(Program, AFloorOnTheCommandLineOpensTheRunOnThatFloor) {
    engine::TemporaryDirectory data;
    // No --scene is given: the floor alone must open the main run.
    const Result r = run("--headless --floor 21 --seconds 1 --data-dir " + data.path().string() + " --config " +
                         (data.path() / "none.json").string());
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_EQ(field(r.out, "floor"), 21) << r.out;
    // Naming scene 0 with a floor is a command-line error, so the program ends with 2 instead of
    // dropping the floor.
    const Result title = run("--headless --scene 0 --floor 21 --seconds 1 --data-dir " + data.path().string());
    EXPECT_EQ(title.code, 2);
    EXPECT_NE(title.out.find("--floor and --start-cards open the main run"), std::string::npos) << title.out;
}

TEST(Program, TheBotSentIntoTheTutorialOrAnArenaPlaysItToItsEndAndRestsInTheHub) {
    struct Case {
        const char* args;
        int deaths;     // the lesson's run's end is shown, not suffered; a time trial ends in one fall
        int kills;      // at least: the lesson's two goblins; the arena's crowd
        int cardsUsed;  // at least: the lesson's attack card
    };
    // Deaths must match exactly, while kills and cards are minimums; the second row asks for no
    // cards at all.
    const Case cases[] = {{"--scene 2 --seed 8 --seconds 600", 0, 2, 1}, {"--scene 3 --seed 8 --seconds 900", 1, 1, 0}};
    engine::TemporaryDirectory data;
    // Counts across both cases, so the lesson's runs use directories "0" and "1" and the arena's
    // "2" and "3".
    int n = 0;
    for (const Case& c : cases) {
        // A fresh installation each time: the save carries gold and records over.
        auto play = [&] {
            return run(std::string("--headless --autoplay ") + c.args + " --data-dir " +
                       (data.path() / std::to_string(n++)).string() + " --config " +
                       (data.path() / "none.json").string());
        };
        const Result a = play(), b = play();
        ASSERT_EQ(a.code, 0) << c.args << a.out;
        // The run began in another scene, so this name in the summary shows that the bot came back
        // to the hub.
        EXPECT_NE(a.out.find(R"("scene":"MainCtiy")"), std::string::npos) << c.args << a.out;
        // Exactly one: after returning, the bot must not start a further run in the time that is
        // left.
        EXPECT_EQ(field(a.out, "runs"), 1) << c.args << a.out;
        EXPECT_EQ(field(a.out, "deaths"), c.deaths) << c.args << a.out;
        EXPECT_GE(field(a.out, "kills"), c.kills) << c.args << a.out;
        EXPECT_GE(field(a.out, "cards_used"), c.cardsUsed) << c.args << a.out;
        EXPECT_EQ(withoutWallTime(a.out), withoutWallTime(b.out)) << c.args;
    }
    // Directory "2" belongs to the arena's first run; a case added ahead of it would shift the
    // number.
    EXPECT_TRUE(std::filesystem::exists(data.path() / "2" / "SaveData_Model.dat")) << "the trial's best time";
}
