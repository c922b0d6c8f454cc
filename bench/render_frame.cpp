// Drawing one full frame of the main run at 1280 × 720: the backdrop, the hero, a deep
// floor's enemies and traps, the interface's controls and displays, and a hand of cards.
//
// Runs on SDL's offscreen video driver when there is no display (set SDL_RENDER_DRIVER to
// compare renderers). Each iteration draws the frame and reads one pixel back, so the time
// includes the drawing itself and not only handing it over.

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <array>
#include <cstdlib>
#include <memory>

#include "engine/core/engine.h"
#include "engine/render/art_set.h"
#include "engine/sdl/font_finder.h"
#include "engine/sdl/renderer.h"
#include "engine/sdl/window.h"
#include "game/persistence/save_enums.h"
#include "game/scenes/direct_run_start.h"
#include "game/scenes/scene_indices.h"
#include "game/scenes/scenes.h"

namespace {

struct Scene {
    std::unique_ptr<engine::sdl::Window> window;
    std::unique_ptr<engine::sdl::Renderer> renderer;
    std::unique_ptr<engine::Engine> engine;

    Scene() {
        if (!std::getenv("DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        engine::sdl::WindowOptions options;
        options.vsync = false;
        window = std::make_unique<engine::sdl::Window>(options);
        auto art = std::make_shared<const engine::ArtSet>(engine::ArtSet::load(std::string(LADDERFALL_ASSET_DIR) + "/sprites"));
        engine::ArtSet::publish(art);
        renderer = std::make_unique<engine::sdl::Renderer>(window->sdlRenderer(), art, engine::sdl::FontFinder::find(""));
        engine::EngineConfig config;
        config.seed = 11;
        engine = std::make_unique<engine::Engine>(config);
        engine->setScreenSize(window->width(), window->height());
        ladderfall::registerScenes(*engine);
        using ladderfall::Card_Ctrl;
        ladderfall::requestDirectRunStart({47, std::array<Card_Ctrl, 3>{Card_Ctrl::Att_Card, Card_Ctrl::Flame,
                                                                        Card_Ctrl::Protect}});
        engine->loadSceneNow(ladderfall::kMainRunScene);
        // Into a deep floor with its enemies placed and risen.
        for (int i = 0; i < 180; ++i) engine->step(1.0f / 60);
    }
    void drawAndWait() {
        renderer->draw(*engine);
        Uint32 pixel = 0;
        const SDL_Rect one{0, 0, 1, 1};
        SDL_RenderReadPixels(window->sdlRenderer(), &one, SDL_PIXELFORMAT_RGBA8888, &pixel, 4);
        benchmark::DoNotOptimize(pixel);
    }
};

void DrawRoomFrame(benchmark::State& state) {
    Scene scene;
    scene.drawAndWait();  // the glyphs are drawn into their texture once
    for (auto _ : state) scene.drawAndWait();
    const auto& stats = scene.renderer->stats();
    state.counters["sprites"] = stats.sprites;
    state.counters["widgets"] = stats.graphics;
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["triangles"] = static_cast<double>(stats.triangles);
    state.SetLabel(scene.window->driver());
}
BENCHMARK(DrawRoomFrame)->Unit(benchmark::kMillisecond);

void StepAndDrawRoomFrame(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        scene.engine->step(1.0f / 60);
        scene.drawAndWait();
    }
    state.SetLabel(scene.window->driver());
}
BENCHMARK(StepAndDrawRoomFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
