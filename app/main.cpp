// ladderfall: reads the command line and settings, prepares the data directory, and runs
// the game headless (a window comes with the presentation layer).

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <random>

#include "app/app_settings.h"
#include "app/command_line.h"
#include "app/demo_scene.h"
#include "app/run_summary.h"
#include "engine/core/engine.h"
#include "engine/headless/headless_driver.h"
#include "engine/services/data_directory.h"
#include "engine/services/debug_log.h"
#include "engine/services/settings.h"

#ifndef LADDERFALL_VERSION
#define LADDERFALL_VERSION "0.0.0"
#endif
#ifndef LADDERFALL_ASSET_DIR
#define LADDERFALL_ASSET_DIR "assets"
#endif

namespace {

constexpr double kDefaultHeadlessSeconds = 10;

int fail(const std::string& message, int code) {
    std::cerr << "ladderfall: " << message << '\n';
    return code;
}

int run(const app::CommandLine& line) {
    engine::Settings settings;
    app::defineAppSettings(settings);
    const auto settingsFile = engine::resolveSettingsFile(
        std::filesystem::is_directory(line.config) ? line.config / "settings.json" : line.config);
    for (const auto& message : settings.loadFile(settingsFile)) std::cerr << "ladderfall: " << message << '\n';
    if (line.fullscreen) settings.set("fullscreen", *line.fullscreen);

    const auto dataDirectory = engine::resolveDataDirectory(line.dataDirectory);
    std::error_code ec;
    std::filesystem::create_directories(dataDirectory, ec);
    if (ec || !std::filesystem::is_directory(dataDirectory))
        return fail("cannot use the data directory " + dataDirectory.string() + ": " + ec.message(), 1);

    if (!line.screenshot.empty()) return fail("--screenshot needs a window, and this build runs headless only", 2);

    engine::EngineConfig config;
    config.seed = line.seed ? *line.seed : std::random_device{}();
    config.dataDirectory = dataDirectory;
    config.textDirectory = std::filesystem::path(LADDERFALL_ASSET_DIR) / "text";
    engine::Engine engine(config);
    engine.setSettings(&settings);
    if (std::getenv("LADDERFALL_LOG")) engine.log().setEcho(true);

    app::registerDemoScene(engine);
    const int scene = line.scene.value_or(app::kDemoSceneIndex);
    if (!engine.hasScene(scene)) return fail("there is no scene " + std::to_string(scene), 2);
    engine.loadSceneNow(scene);

    // Until the window exists every run is headless.
    const double seconds = line.seconds.value_or(kDefaultHeadlessSeconds);
    engine::HeadlessDriver driver(engine);
    const auto wallStart = std::chrono::steady_clock::now();
    driver.stepSeconds(seconds);
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wallStart;

    app::RunSummary summary;
    summary.scene = engine.sceneName();
    summary.seed = config.seed;
    summary.frames = driver.frames();
    summary.simulatedSeconds = driver.simulatedSeconds();
    summary.wallSeconds = wall.count();
    std::cout << app::toJsonLine(summary) << std::endl;
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    app::CommandLine line;
    try {
        line = app::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const app::CommandLineError& e) {
        return fail(e.what(), 2);
    }
    if (line.help) {
        std::cout << app::helpText();
        return 0;
    }
    if (line.version) {
        std::cout << "ladderfall " << LADDERFALL_VERSION << '\n';
        return 0;
    }
    try {
        return run(line);
    } catch (const std::exception& e) {
        return fail(e.what(), 1);
    }
}
