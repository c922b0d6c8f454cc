/*
 * Feeds argument lists to parseCommandLine and checks the parsed fields or the exact text of the
 * error thrown. Errors are compared word for word because the player reads them, so rewording a
 * message means changing its row here.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

using app::CommandLineError;
using app::parseCommandLine;

TEST(CommandLine, ReadsEveryFlag) {
    // Mixes both spellings of a value, "--seconds 2.5" and "--seed=7", and gives --check-backend
    // once in each.
    const auto line =
        parseCommandLine({"--headless", "--seconds", "2.5", "--seed=7", "--scene", "1", "--autoplay", "--data-dir",
                          "/tmp/d", "--config", "c.json", "--windowed", "--offline", "--check-backend",
                          "https://a.example/x", "--check-backend=http://127.0.0.1:9/y"});
    EXPECT_TRUE(line.headless);
    EXPECT_TRUE(line.offline);
    EXPECT_FALSE(parseCommandLine({}).offline);
    EXPECT_TRUE(line.autoplay);
    EXPECT_DOUBLE_EQ(*line.seconds, 2.5);
    EXPECT_EQ(*line.seed, 7u);
    EXPECT_EQ(*line.scene, 1);
    EXPECT_EQ(line.dataDirectory, "/tmp/d");
    EXPECT_EQ(line.config, "c.json");
    // An optional: --windowed stores false, which differs from no choice at all.
    EXPECT_FALSE(*line.fullscreen);
    // A repeated --check-backend adds to the list, in the order given, instead of replacing the
    // earlier URL.
    EXPECT_EQ(line.backendChecks, (std::vector<std::string>{"https://a.example/x", "http://127.0.0.1:9/y"}));
}

TEST(CommandLine, BadInputIsNamedInTheMessage) {
    // Some rows sit on an edge: "-1" is taken as the value of --seconds and not as another option,
    // "nan" fails the lower bound while "inf" fails the upper one, and 1000000000.5 is half a
    // second over the limit.
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"--frobnicate"}, "unknown option '--frobnicate' (see --help)"},
        {{"--seconds"}, "--seconds needs a value"},
        {{"--seconds", "ten"}, "--seconds needs a number of seconds, got 'ten'"},
        {{"--seconds", "-1"}, "--seconds needs a number of seconds of 0 or more"},
        {{"--seconds", "nan"}, "--seconds needs a number of seconds of 0 or more"},
        // More than a frame counter can hold once turned into frames.
        {{"--seconds", "1e300"}, "--seconds can be at most 1000000000 (about 31 years of game time)"},
        {{"--seconds", "inf"}, "--seconds can be at most 1000000000 (about 31 years of game time)"},
        {{"--seconds", "1000000000.5"}, "--seconds can be at most 1000000000 (about 31 years of game time)"},
        {{"--seed", "-4"}, "--seed needs a whole number of 0 or more, got '-4'"},
        {{"--scene", "1x"}, "--scene needs a scene's build index, got '1x'"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--offline=1"}, "--offline takes no value"},
        {{"--check-backend"}, "--check-backend needs a value"},
        {{"--check-backend="}, "--check-backend needs a URL"},
        {{"stray"}, "unknown option 'stray' (see --help)"},
    };
    for (const auto& c : cases) {
        try {
            parseCommandLine(c.args);
            // Reached only when nothing was thrown; the loop still goes on to the remaining rows.
            ADD_FAILURE() << "accepted " << c.args[0];
        } catch (const CommandLineError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(CommandLine, PracticeFlagsForTheMainRun) {
    const auto line = parseCommandLine({"--floor", "12", "--start-cards", "Att_Card,3,Protect"});
    EXPECT_EQ(*line.floor, 12);
    EXPECT_EQ(line.startCards, (std::vector<std::string>{"Att_Card", "3", "Protect"}));
    // Floors start at 1, a start card may not be named twice, and four cards are too many.
    for (const auto& bad : std::vector<std::vector<std::string>>{
             {"--floor", "0"}, {"--start-cards", "Att_Card,Att_Card"}, {"--start-cards", "a,b,c,d"}})
        EXPECT_THROW(parseCommandLine(bad), CommandLineError);
}

// Either flag implies scene 1 when no scene is named, and agrees with an explicit --scene 1 in
// either order.
TEST(CommandLine, AFloorOrStartCardsOpenTheMainRun) {
    const struct {
        std::vector<std::string> args;
        int scene;
    } cases[] = {
        {{"--floor", "21"}, 1},
        {{"--start-cards", "Att_Card,Protect,3"}, 1},
        {{"--scene", "1", "--floor", "5"}, 1},
        {{"--floor", "5", "--scene", "1"}, 1},
    };
    // An empty optional never equals a number, so a scene left unset fails here too.
    for (const auto& c : cases) EXPECT_EQ(parseCommandLine(c.args).scene, c.scene) << c.args[0];
    EXPECT_FALSE(parseCommandLine({"--seed", "3"}).scene.has_value());  // the title, as without flags

    // An explicit scene 0 contradicts the floor and is refused, not silently replaced by scene 1.
    try {
        parseCommandLine({"--scene", "0", "--floor", "5"});
        ADD_FAILURE() << "a floor was accepted for the title";
    } catch (const CommandLineError& e) {
        EXPECT_STREQ(e.what(), "--floor and --start-cards open the main run (scene 1), not scene 0");
    }
}
