// The desktop front as a whole, on the offscreen video driver: F11, closing, screenshots.
#include <gtest/gtest.h>

#include "offscreen.h"

#include <SDL.h>

#include <memory>

#include "engine/core/engine.h"
#include "engine/headless/temporary_directory.h"
#include "engine/input/input.h"
#include "engine/render/art_png.h"
#include "engine/render/camera.h"
#include "engine/sdl/presentation.h"

namespace {
using namespace engine;

// Runs the whole desktop front without a display or sound card. Events go into SDL's own queue,
// from which pollEvents() or run() takes them, so the tests follow the path a real key or close
// request takes. The callback given in the options records each change of full screen in the order
// it happens.
struct Front : ::testing::Test {
    std::unique_ptr<sdl::Presentation> front;
    std::vector<bool> fullscreenChoices;
    Engine engine;
    void SetUp() override {
        try {
            // Only asks whether a font can be found. Without one the macro returns from SetUp by a
            // skip or a failure, GoogleTest leaves the test body out, and the null front is not
            // touched.
            sdl::FontFinder::find("");
        } catch (const sdl::FontNotFound&) {
            LADDERFALL_NO_FONT();
        }
        // SDL chooses its drivers when it starts them, so both hints come before the Presentation.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        sdl::PresentationOptions options;
        options.window.width = 640;
        options.window.height = 360;
        options.window.vsync = false;
        options.onFullscreenChanged = [this](bool on) { fullscreenChoices.push_back(on); };
        // A palette without sprites is enough, since the screenshot shows only the camera's
        // background.
        auto art = std::make_shared<const ArtSet>(ArtSet::fromSources({{"p.art", "palette\n  . none\nend\n"}}));
        front = std::make_unique<sdl::Presentation>(options, art);
        engine.create("Camera").add<Camera>().background = {0.2f, 0.4f, 0.6f, 1};
    }
    // SDL_PushEvent wants a pointer it may write through, hence the copy.
    void push(const SDL_Event& e) {
        SDL_Event copy = e;
        SDL_PushEvent(&copy);
    }
};

TEST_F(Front, F11TogglesFullScreenAndTellsTheChoice) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_F11;
    push(key);
    EXPECT_TRUE(front->pollEvents(engine));
    key.key.repeat = 1;  // holding the key does not toggle again
    push(key);
    front->pollEvents(engine);
    key.key.repeat = 0;
    push(key);
    front->pollEvents(engine);
    // Three key events, two entries: the repeat in the middle added none.
    EXPECT_EQ(fullscreenChoices, (std::vector<bool>{true, false}));
    EXPECT_FALSE(front->window().fullscreen());
    EXPECT_TRUE(engine.input().keyPressed(Key::F11));  // the game sees the key too
}

TEST_F(Front, ClosingTheWindowEndsTheRun) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    const sdl::RunResult result = front->run(engine, {});
    EXPECT_TRUE(result.closed);
    // The request was queued before the run began, so it ends before any frame.
    EXPECT_EQ(result.frames, 0);
}

TEST_F(Front, AScreenshotIsTheFrameSecondsIn) {
    TemporaryDirectory dir;
    sdl::RunOptions options;
    options.seconds = 0.25;
    options.screenshot = dir.path() / "shot.png";
    const sdl::RunResult result = front->run(engine, options);
    // At 60 steps a second, 0.25 seconds are 15 frames.
    EXPECT_EQ(result.frames, 15);
    EXPECT_NEAR(result.simulatedSeconds, 0.25, 1e-4);
    EXPECT_TRUE(front->sound().started());
    const ArtImage shot = readPng(options.screenshot);
    EXPECT_EQ(shot.width(), 640);
    // The background's 0.2, 0.4 and 0.6 times 255.
    EXPECT_EQ(shot.at(320, 180), artRgba(51, 102, 153));
}

}  // namespace
