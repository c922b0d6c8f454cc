#include "engine/sdl/presentation.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>
#include <thread>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "engine/core/engine.h"
#include "engine/input/input.h"
#ifndef __EMSCRIPTEN__
#include "engine/render/art_png.h"
#endif

namespace engine::sdl {

namespace {
double now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
constexpr float kFixedFrame = 1.0f / 60.0f;
}  // namespace

Presentation::Presentation(PresentationOptions options, std::shared_ptr<const ArtSet> art)
    : options_(std::move(options)), started_(now()) {
    // The font's lookup, the atlas and the sound recipes are ready by the time the window is.
    FontChoice font;
    std::unique_ptr<SpriteAtlas> atlas;
    std::exception_ptr failure;
    auto prepare = [&] {
        try {
            font = FontFinder::find(options_.font);
            atlas = std::make_unique<SpriteAtlas>(*art);
            if (!options_.soundDirectory.empty()) sounds_ = loadSoundBook(options_.soundDirectory);
        } catch (...) {
            failure = std::current_exception();
        }
    };
#ifdef __EMSCRIPTEN__
    window_ = std::make_unique<Window>(options_.window);  // a page has one thread
    prepare();
#else
    std::thread preparing(prepare);
    try {
        window_ = std::make_unique<Window>(options_.window);
    } catch (...) {
        preparing.join();
        throw;
    }
    preparing.join();
#endif
    if (failure) std::rethrow_exception(failure);
    renderer_ = std::make_unique<Renderer>(window_->sdlRenderer(), std::move(art), std::move(atlas), font);
    sound_ = std::make_unique<SoundPlayer>(sounds_, options_.volume, options_.musicVolume);
    input_ = std::make_unique<InputDevices>(window_->sdlWindow(), window_->sdlRenderer());
}

Presentation::~Presentation() {
    input_.reset();
    sound_.reset();
    renderer_.reset();
    window_.reset();
    if (TTF_WasInit()) TTF_Quit();
    SDL_Quit();
}

void Presentation::toggleFullscreen() {
    window_->setFullscreen(!window_->fullscreen());
    if (options_.onFullscreenChanged) options_.onFullscreenChanged(window_->fullscreen());
}

bool Presentation::pollEvents(Engine& engine) {
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) open = false;
        if (e.type == SDL_KEYDOWN && !e.key.repeat && e.key.keysym.sym == SDLK_F11) toggleFullscreen();
#ifdef __EMSCRIPTEN__
        // A game left in the background waits under its pause panel, as a phone's app does.
        if (e.type == SDL_WINDOWEVENT &&
            (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_HIDDEN)) {
            engine.input().keyDown(Key::Pause);
            engine.input().keyUp(Key::Pause);
        }
#endif
        input_->handle(e, engine);
    }
    input_->update(engine);
    engine.setScreenSize(window_->width(), window_->height());
    return open;
}

void Presentation::drawAndPresent(Engine& engine) {
    renderer_->draw(engine);
    window_->present();
}

struct Presentation::Loop {
    RunOptions options;
    RunResult result;
    long targetFrames = 0;
    double last = 0;
};

bool Presentation::frame(Engine& engine, Loop& loop) {
    const RunOptions& o = loop.options;
    RunResult& result = loop.result;
    const bool fixed = !o.screenshot.empty();
    if (!pollEvents(engine)) {
        result.closed = true;
        return false;
    }
    if (o.keepGoing && !o.keepGoing(engine)) return false;
    const double t = now();
    const float dt =
        fixed ? kFixedFrame : static_cast<float>(std::clamp(t - loop.last, 0.0, static_cast<double>(kMaxFrameSeconds)));
    loop.last = t;
    engine.step(dt);
    result.simulatedSeconds += dt;
    ++result.frames;
    renderer_->draw(engine);
    const bool done = fixed ? (o.seconds ? result.frames >= loop.targetFrames : true)
                            : (o.seconds && result.simulatedSeconds + 1e-9 >= *o.seconds);
#ifndef __EMSCRIPTEN__
    if (done && fixed)
        writePng(o.screenshot, renderer_->capture());  // before presenting: the back buffer is this frame
#endif
    window_->present();
    if (result.frames == 1) {
        result.firstFrameSeconds = now() - started_;
        sound_->start();  // once the player sees the room
#ifdef __EMSCRIPTEN__
        // The page's test and its figures read when the first frame was up.
        emscripten_run_script("window.ladderfallFirstFrame = performance.now();");
#endif
    }
    return !done;
}

RunResult Presentation::run(Engine& engine, const RunOptions& o) {
    auto loop = std::make_unique<Loop>();
    loop->options = o;
    // A screenshot of S seconds is the frame that ends S seconds in (the first one for 0).
    loop->targetFrames = o.seconds ? std::max(1L, static_cast<long>(std::ceil(*o.seconds * 60.0 - 1e-9))) : 0;
    loop->last = now();
#ifdef __EMSCRIPTEN__
    // The browser calls a frame on each of its animation frames, from now on; the loop and
    // everything it holds live with the page.
    struct Frames {
        Presentation* self;
        Engine* engine;
        std::unique_ptr<Loop> loop;
    };
    auto* frames = new Frames{this, &engine, std::move(loop)};
    emscripten_set_main_loop_arg(
        [](void* arg) {
            auto* f = static_cast<Frames*>(arg);
            if (!f->self->frame(*f->engine, *f->loop)) emscripten_cancel_main_loop();
        },
        frames, 0, false);
    return {};
#else
    while (frame(engine, *loop)) {
    }
    return loop->result;
#endif
}

}  // namespace engine::sdl
