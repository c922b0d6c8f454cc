// A short journey in the real window under Xvfb: the title, then the run as the autoplay
// bot plays it with its fingers (taps, the stick, card drags through the engine's input,
// as the window's own events arrive). Each step's screenshot is a picture, not a blank
// screen, and no two steps look the same.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "engine/headless/temporary_directory.h"
#include "engine/render/art_png.h"

namespace {

int runInWindow(const std::string& args) {
    const std::string command = "SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 1280x720x24' " +
                                std::string(LADDERFALL_BINARY_DIR) + "/app/ladderfall " + args + " > /dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/// Many colours, none of them most of the picture: a blank or failed frame is one colour.
void expectAPicture(const engine::ArtImage& shot, const std::string& step) {
    std::map<engine::ArtColor, long> counts;
    for (engine::ArtColor c : shot.pixels()) ++counts[c];
    long most = 0;
    for (const auto& [c, n] : counts) most = std::max(most, n);
    EXPECT_GT(counts.size(), 24u) << step;
    EXPECT_LT(static_cast<double>(most) / static_cast<double>(shot.pixels().size()), 0.5) << step;
}

/// The share of pixels two pictures of one size do not share.
double changed(const engine::ArtImage& a, const engine::ArtImage& b) {
    long differ = 0;
    for (std::size_t i = 0; i < a.pixels().size(); ++i) differ += a.pixels()[i] == b.pixels()[i] ? 0 : 1;
    return static_cast<double>(differ) / static_cast<double>(a.pixels().size());
}

}  // namespace

TEST(WindowJourney, TheTitleThenTheRunAsTheBotPlaysItLookDifferentAtEveryStep) {
    ASSERT_EQ(std::system("command -v xvfb-run > /dev/null"), 0)
        << "xvfb-run is missing: install Debian's xvfb and xauth";
    engine::TemporaryDirectory dir;
    // The same seed replays the same frames, so each step is the journey stopped later.
    struct Step {
        const char* name;
        const char* file;
        double seconds;
    };
    const std::vector<Step> steps = {
        {"the title", "title", 0.5}, {"the run begun", "begun", 3}, {"the run played on", "played", 8}};
    std::vector<engine::ArtImage> shots;
    for (const Step& step : steps) {
        const auto file = dir.path() / (std::string(step.file) + ".png");
        const int code = runInWindow(
            "--autoplay --seed 3 --seconds " + std::to_string(step.seconds) + " --screenshot " + file.string() +
            " --data-dir " + (dir.path() / step.file).string() + " --config " + (dir.path() / "none.json").string());
        ASSERT_EQ(code, 0) << step.name;
        shots.push_back(engine::readPng(file));
        ASSERT_EQ(shots.back().width(), 1280) << step.name;
        expectAPicture(shots.back(), step.name);
    }
    for (std::size_t i = 0; i < shots.size(); ++i)
        for (std::size_t j = i + 1; j < shots.size(); ++j)
            EXPECT_GT(changed(shots[i], shots[j]), 0.01)
                << steps[i].name << " and " << steps[j].name << " look the same";
}
