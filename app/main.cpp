// ladderfall: reads the command line and settings, prepares the data directory, loads the
// art, and runs the game in a window, or headless with --headless.

#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <random>

#include "app/app_settings.h"
#include "app/asset_directory.h"
#include "app/backend_check.h"
#include "app/command_line.h"
#include "app/run_summary.h"
#include "app/service_settings.h"
#include "engine/core/engine.h"
#include "engine/headless/headless_driver.h"
#include "engine/input/input.h"
#include "engine/render/art_set.h"
#include "engine/sdl/font_finder.h"
#include "engine/sdl/presentation.h"
#include "engine/sdl/sound_recipe.h"
#include "engine/sdl/window.h"
#include "engine/services/audio.h"
#include "engine/services/data_directory.h"
#include "engine/services/debug_log.h"
#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>

#include "engine/services/fetch_http_client.h"
#else
#include "engine/services/curl_http_client.h"
#endif
#include "engine/services/desktop_platform_sdk.h"
#include "engine/services/desktop_rewarded_video.h"
#include "engine/services/desktop_store_login.h"
#include "engine/services/settings.h"
#include "engine/ui/toasts.h"
#include "game/meta/gold_ledger.h"
#include "game/run/autoplay_bot.h"
#include "game/run/dixiashi_end.h"
#include "game/run/end_total.h"
#include "game/run/game_manger.h"
#include "game/run/run_highlights.h"
#include "game/run/total.h"
#include "game/scenes/direct_run_start.h"
#include "game/scenes/scene_indices.h"
#include "game/scenes/scenes.h"
#include "game/services/quorvel_backend.h"
#include "game/services/start_up.h"

#ifndef LADDERFALL_VERSION
#define LADDERFALL_VERSION "0.0.0"
#endif

namespace {

constexpr double kDefaultHeadlessSeconds = 10;
const auto kProcessStart = std::chrono::steady_clock::now();

int fail(const std::string& message, int code) {
    std::cerr << "ladderfall: " << message << '\n';
    return code;
}

double secondsSinceStart() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - kProcessStart).count();
}

/// Keeps a changed setting in the settings file; when it cannot (a file that does not
/// parse is never replaced), it says so and the change lasts for this run only.
bool save(const engine::Settings& settings, const std::filesystem::path& file) {
    try {
        settings.saveFile(file);
        return true;
    } catch (const std::exception& e) {
        std::cerr << "ladderfall: the settings are not kept: " << e.what() << "; the change lasts for this run only\n";
        return false;
    }
}

/// The desktop's stand-ins for the phone's services, before the first scene asks for them.
void installServices(engine::Engine& engine, const engine::Settings& settings) {
    engine.setRewardedVideo(std::make_shared<engine::DesktopRewardedVideo>(engine, app::desktopAdsConfig(settings)));
#ifdef __EMSCRIPTEN__
    engine.setHttpClient(std::make_shared<engine::FetchHttpClient>());
#else
    engine.setHttpClient(std::make_shared<engine::CurlHttpClient>());
#endif
    engine.setPlatformSdk(std::make_shared<engine::DesktopPlatformSdk>(engine, app::desktopPlatformConfig(settings)));
    engine.setStoreLogin(std::make_shared<engine::DesktopStoreLogin>(app::desktopStoreLoginConfig(settings)));
}

/// The platform SDK ended the application (the back key, or a status that says so).
bool exitRequested(const engine::Engine& engine) {
    return engine.platformSdk() && engine.platformSdk()->exitRequested();
}

/// The volumes of the settings, on whatever plays the sound (the silent player remembers them).
void applyVolumes(engine::Audio& audio, const engine::Settings& settings) {
    audio.setEffectVolume(static_cast<float>(settings.getDouble("sound_volume")));
    audio.setMusicVolume(static_cast<float>(settings.getDouble("music_volume")));
}

/// Registers every scene and loads the chosen one (the hub castle unless --scene says).
/// A main run started without the hub starts as a practice run would (with --floor and
/// --start-cards, also when it is started from the hub's start panel). The bot starts where
/// a player does, in the hub, unless --scene says.
/// Returns an exit code for a bad choice, or 0.
int loadScene(engine::Engine& engine, const app::CommandLine& line) {
    ladderfall::registerScenes(engine);
    const int scene = line.scene.value_or(ladderfall::kHubScene);
    if (!engine.hasScene(scene)) return fail("there is no scene " + std::to_string(scene), 2);
    std::optional<std::array<ladderfall::Card_Ctrl, 3>> cards;
    if (!line.startCards.empty()) {
        cards.emplace();
        for (std::size_t i = 0; i < 3; ++i) {
            const auto card = ladderfall::DirectRunStart::cardFromText(line.startCards[i]);
            if (!card) return fail("--start-cards: there is no card '" + line.startCards[i] + "'", 2);
            (*cards)[i] = *card;
        }
    }
    if (scene == ladderfall::kMainRunScene || line.floor || cards) ladderfall::requestDirectRunStart({line.floor, cards});
    // Before the first scene: the online services prepare themselves (the store login's
    // start runs on in the background), and the start-up object comes to stay.
    ladderfall::prepareOnlineServices(engine);
    if (line.offline) ladderfall::QuorvelBackend::Offline = true;
    ladderfall::addStartUpObject(engine);
    app::addBackendChecks(engine, line.backendChecks);
    engine.loadSceneNow(scene);
    if (line.autoplay) engine.create("Autoplay").add<ladderfall::AutoplayBot>();
    return 0;
}

int runHeadless(engine::Engine& engine, const app::CommandLine& line, std::uint64_t seed) {
    const double seconds = line.seconds.value_or(kDefaultHeadlessSeconds);
    engine::HeadlessDriver driver(engine);
    const auto wallStart = std::chrono::steady_clock::now();
    const auto frames = static_cast<std::int64_t>(std::ceil(seconds * 60.0 - 1e-9));
    while (driver.frames() < frames && !exitRequested(engine)) driver.stepFrame();
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wallStart;

    app::RunSummary summary;
    summary.scene = engine.sceneName();
    summary.seed = seed;
    summary.frames = driver.frames();
    summary.simulatedSeconds = driver.simulatedSeconds();
    summary.wallSeconds = wall.count();
    if (const auto* run = ladderfall::Game_Manger::game_Manger) {
        summary.floor = run->Now_Level;
        // The time trial ends in its own summary, not in the climb's end.
        const bool trialOver = ladderfall::End_Total::end_total && ladderfall::End_Total::end_total->ended();
        summary.deaths = run->Die_End || trialOver ? 1 : 0;
        if (const auto* cellar = ladderfall::DixiaShi_End::Instace) summary.deaths += cellar->falls();
    }
    if (const auto* tally = ladderfall::Total::total) {
        summary.runs = 1;  // the run on screen
        summary.kills = tally->Emeny_num;
        summary.cardsUsed = tally->Card_num;
    }
    if (const auto* peaks = ladderfall::Run_Highlights::Instance) {
        summary.bossesBeaten = peaks->bossesBeaten;
        summary.encounters = peaks->encounters;
        summary.shopBuys = peaks->shopBuys;
    }
    summary.goldSpent = ladderfall::GoldLedger::spent();
    summary.goldEarned = ladderfall::GoldLedger::earned();
    if (const auto* bot = engine.findObjectOfType<ladderfall::AutoplayBot>()) {
        // The bot plays on through restarts and back through the hub: its tally covers
        // every run it played.
        summary.runs = bot->runs;
        summary.deaths = bot->deaths;
        summary.bestFloor = bot->bestFloor;
        summary.kills = bot->totalKills();
        summary.cardsUsed = bot->totalCards();
    }
    std::cout << app::toJsonLine(summary) << std::endl;
    return 0;
}

int run(const app::CommandLine& line) {
    // Shared, so that in the browser the frames can hold them past this call's return.
    const auto settingsHolder = std::make_shared<engine::Settings>();
    engine::Settings& settings = *settingsHolder;
    app::defineAppSettings(settings);
    const auto settingsFile = engine::resolveSettingsFile(
        std::filesystem::is_directory(line.config) ? line.config / "settings.json" : line.config);
    for (const auto& message : settings.loadFile(settingsFile)) std::cerr << "ladderfall: " << message << '\n';
    if (line.fullscreen && *line.fullscreen != settings.getBool("fullscreen")) {
        // --fullscreen and --windowed are kept, as F11 is.
        settings.set("fullscreen", *line.fullscreen);
        save(settings, settingsFile);
    }

    const auto dataDirectory = engine::resolveDataDirectory(line.dataDirectory);
    std::error_code ec;
    std::filesystem::create_directories(dataDirectory, ec);
    if (ec || !std::filesystem::is_directory(dataDirectory))
        return fail("cannot use the data directory " + dataDirectory.string() + ": " + ec.message(), 1);

    if (line.headless && !line.screenshot.empty()) return fail("--screenshot needs a window; leave out --headless", 2);

    const std::filesystem::path assets = app::assetDirectory();
    std::shared_ptr<const engine::ArtSet> art;
    try {
        art = std::make_shared<const engine::ArtSet>(engine::ArtSet::load(assets / "sprites"));
    } catch (const std::exception& e) {
        return fail(std::string("the art cannot be read: ") + e.what(), 1);
    }
    engine::ArtSet::publish(art);

    engine::EngineConfig config;
    config.seed = line.seed ? *line.seed : std::random_device{}();
    config.dataDirectory = dataDirectory;
    config.textDirectory = assets / "text";

    if (line.headless) {
        engine::Engine engine(config);
        engine.setSettings(&settings);
        installServices(engine, settings);
        applyVolumes(engine.audio(), settings);
        if (std::getenv("LADDERFALL_LOG")) engine.log().setEcho(true);
        if (const int code = loadScene(engine, line)) return code;
        return runHeadless(engine, line, config.seed);
    }

    engine::sdl::PresentationOptions options;
    options.window.width = settings.getInt("window_width");
    options.window.height = settings.getInt("window_height");
    options.window.fullscreen = settings.getBool("fullscreen");
    options.font = settings.getString("font");
    options.soundDirectory = assets / "sounds";
    options.volume = static_cast<float>(settings.getDouble("sound_volume"));
    options.musicVolume = static_cast<float>(settings.getDouble("music_volume"));
    // F11 is only pressed while the engine below runs.
    const auto running = std::make_shared<engine::Engine*>(nullptr);
    options.onFullscreenChanged = [settingsHolder, settingsFile, running](bool on) {
        settingsHolder->set("fullscreen", on);
        if (!save(*settingsHolder, settingsFile) && *running)
            (*running)->toasts().show("设置文件有误未被改写，全屏切换只在本次有效");
    };
    std::shared_ptr<engine::sdl::Presentation> window;
    const double presentationStart = secondsSinceStart();
    try {
        window = std::make_shared<engine::sdl::Presentation>(options, art);
    } catch (const std::exception& e) {
        return fail(e.what(), 1);
    }

    // The engine goes before the window, so nothing in the scene outlives what draws it.
    const auto engineHolder = std::make_shared<engine::Engine>(config);
    engine::Engine& engine = *engineHolder;
    *running = &engine;
    engine.setSettings(&settings);
    installServices(engine, settings);
    engine.setScreenSize(window->window().width(), window->window().height());
    if (std::getenv("LADDERFALL_LOG")) engine.log().setEcho(true);
    engine::sdl::SoundPlayer& sound = window->sound();
    // The window owns the player and outlives the engine; each scene's sound player picks its loop.
    engine.setAudio(std::shared_ptr<engine::Audio>(&sound, [](engine::Audio*) {}));
    if (const int code = loadScene(engine, line)) return code;

    engine::sdl::RunOptions run;
    run.seconds = line.seconds;
    run.screenshot = line.screenshot;
    if (!run.screenshot.empty() && !run.seconds) run.seconds = 0;
#ifdef __EMSCRIPTEN__
    // A page is left by closing its tab. It shows where the game is, for its test and a
    // player's tools: window.ladderfallState = {scene, floor, runOver} (runOver: a run's end
    // panel is up).
    run.keepGoing = [shown = std::string()](engine::Engine& e) mutable {
        const auto* game = ladderfall::Game_Manger::game_Manger;
        const std::string state = "{\"scene\":\"" + e.sceneName() +
                                  "\",\"floor\":" + std::to_string(game ? game->Now_Level : 0) +
                                  ",\"runOver\":" + (game && game->Die_End ? "true" : "false") + "}";
        if (state != shown) {
            shown = state;
            emscripten_run_script(("window.ladderfallState = " + state + ";").c_str());
        }
        return true;
    };
#else
    // Escape is the back key: the start-up component ends the game through the platform.
    run.keepGoing = [](engine::Engine& e) { return !exitRequested(e); };
#endif
    run.keepAlive = {settingsHolder, art, window, engineHolder};
    engine::sdl::RunResult result;
    try {
        result = window->run(engine, run);
    } catch (const std::exception& e) {
        return fail(e.what(), 1);
    }
    if (sound.started() && !sound.available()) std::cerr << "ladderfall: " << sound.problem() << '\n';
    if (std::getenv("LADDERFALL_STARTUP_TIMING"))
        std::cerr << "ladderfall: first frame presented " << (presentationStart + result.firstFrameSeconds) * 1000.0
                  << " ms after start (" << window->window().driver() << ")\n";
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
