// The program in a real window under Xvfb: it loads the room, draws it and writes the
// frame as a PNG, which must be a picture and not an empty screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "engine/headless/temporary_directory.h"
#include "engine/render/art_png.h"

namespace {

int runInWindow(const std::string& args) {
    // No sound card is needed: SDL's dummy driver stands in where there is none.
    const std::string command = "SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 1280x720x24' " +
                                std::string(LADDERFALL_BINARY_DIR) + "/app/ladderfall " + args + " > /dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST(WindowSmoke, TheRoomIsDrawnAndTheSameSecondsGiveTheSamePicture) {
    ASSERT_EQ(std::system("command -v xvfb-run > /dev/null"), 0) << "xvfb-run is missing: install Debian's xvfb and xauth";
    engine::TemporaryDirectory dir;
    const auto shot = [&](const std::string& name) {
        const auto file = dir.path() / name;
        const int code = runInWindow("--screenshot " + file.string() + " --seconds 0.5 --seed 7 --data-dir " +
                                     (dir.path() / "data").string() + " --config " + (dir.path() / "none.json").string());
        EXPECT_EQ(code, 0);
        return file;
    };
    const engine::ArtImage first = engine::readPng(shot("first.png"));
    ASSERT_EQ(first.width(), 1280);
    ASSERT_EQ(first.height(), 720);

    // A picture has many colours and no colour takes most of it; a blank or failed frame
    // is one colour (or a few, for a lone placeholder box).
    std::map<engine::ArtColor, long> counts;
    for (engine::ArtColor c : first.pixels()) ++counts[c];
    long most = 0;
    for (const auto& [c, n] : counts) most = std::max(most, n);
    EXPECT_GT(counts.size(), 24u);
    EXPECT_LT(static_cast<double>(most) / static_cast<double>(first.pixels().size()), 0.5);

    // Screenshots step fixed frames, so the picture does not depend on the machine's speed.
    EXPECT_EQ(engine::readPng(shot("second.png")), first);
}

TEST(WindowSettings, FullscreenAndWindowedAreKeptInTheSettingsFile) {
    engine::TemporaryDirectory dir;
    const auto config = dir.path() / "settings.json";
    const auto run = [&](const char* flag) {
        const std::string command = std::string(LADDERFALL_BINARY_DIR) + "/app/ladderfall --headless --seconds 0 " + flag +
                                    " --data-dir " + (dir.path() / "data").string() + " --config " + config.string() +
                                    " > /dev/null 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << flag;
        std::ifstream in(config);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    EXPECT_NE(run("--fullscreen").find(R"("fullscreen": true)"), std::string::npos);
    EXPECT_EQ(run("--windowed").find("fullscreen"), std::string::npos);  // back to the default, which is not written
}
