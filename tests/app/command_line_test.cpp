#include "app/command_line.h"

#include <gtest/gtest.h>

using app::CommandLineError;
using app::parseCommandLine;

TEST(CommandLine, ReadsEveryFlag) {
    const auto line = parseCommandLine({"--headless", "--seconds", "2.5", "--seed=7", "--scene", "1", "--autoplay",
                                        "--data-dir", "/tmp/d", "--config", "c.json", "--windowed", "--offline"});
    EXPECT_TRUE(line.headless);
    EXPECT_TRUE(line.offline);
    EXPECT_FALSE(parseCommandLine({}).offline);
    EXPECT_TRUE(line.autoplay);
    EXPECT_DOUBLE_EQ(*line.seconds, 2.5);
    EXPECT_EQ(*line.seed, 7u);
    EXPECT_EQ(*line.scene, 1);
    EXPECT_EQ(line.dataDirectory, "/tmp/d");
    EXPECT_EQ(line.config, "c.json");
    EXPECT_FALSE(*line.fullscreen);
}

TEST(CommandLine, BadInputIsNamedInTheMessage) {
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"--frobnicate"}, "unknown option '--frobnicate' (see --help)"},
        {{"--seconds"}, "--seconds needs a value"},
        {{"--seconds", "ten"}, "--seconds needs a number of seconds, got 'ten'"},
        {{"--seconds", "-1"}, "--seconds needs a number of seconds of 0 or more"},
        {{"--seed", "-4"}, "--seed needs a whole number of 0 or more, got '-4'"},
        {{"--scene", "1x"}, "--scene needs a scene's build index, got '1x'"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--offline=1"}, "--offline takes no value"},
        {{"stray"}, "unknown option 'stray' (see --help)"},
    };
    for (const auto& c : cases) {
        try {
            parseCommandLine(c.args);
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
    for (const auto& bad : std::vector<std::vector<std::string>>{
             {"--floor", "0"}, {"--start-cards", "Att_Card,Att_Card"}, {"--start-cards", "a,b,c,d"}})
        EXPECT_THROW(parseCommandLine(bad), CommandLineError);
}
