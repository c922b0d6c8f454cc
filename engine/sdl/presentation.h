#pragma once
// The desktop front of the game: a window that draws the engine's model, plays its sounds
// and feeds it the keyboard, mouse, touches and gamepads. The program makes one and runs
// the engine in it:
//
//   sdl::Presentation window(options, art);
//   window.run(engine, {});            // until the player closes the window
//
// A frame: the events are read into the engine's input, the engine steps by the real
// frame time (capped at 1/15 s so a stall does not become a leap), the frame is drawn and
// presented. F11 toggles full screen. Sound starts once the first frame is up.
//
// In the browser the page's animation frames drive the same frame: run() hands the loop to
// the browser and returns at once, so what the frames use is kept alive by RunOptions::keepAlive.
// There a hidden tab or a window that lost focus presses Key::Pause, which opens the pause panel.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/art_set.h"
#include "engine/sdl/input_devices.h"
#include "engine/sdl/renderer.h"
#include "engine/sdl/sound_player.h"
#include "engine/sdl/sound_recipe.h"
#include "engine/sdl/window.h"

namespace engine {
class Engine;
}

namespace engine::sdl {

struct PresentationOptions {
    WindowOptions window;
    /// The `font` setting: a font file, or empty for the system's Chinese font.
    std::string font;
    /// Where the .sound recipes are; empty for silence.
    std::filesystem::path soundDirectory;
    float volume = 1;
    float musicVolume = 0.6f;
    /// Told when F11 changes the full-screen choice, so it can be kept.
    std::function<void(bool fullscreen)> onFullscreenChanged;
};

struct RunOptions {
    /// Stop after this much game time (0: after the first drawn frame).
    std::optional<double> seconds;
    /// Write the last drawn frame here as a PNG. The run then steps fixed 1/60 s frames,
    /// so the same scene and seconds give the same picture.
    std::filesystem::path screenshot;
    /// Asked once a frame after the events are read; false ends the run.
    std::function<bool(Engine&)> keepGoing;
    /// Held for as long as the frames run: in the browser, past run()'s return, until the page goes.
    std::vector<std::shared_ptr<const void>> keepAlive;
};

struct RunResult {
    long frames = 0;
    double simulatedSeconds = 0;
    double firstFrameSeconds = 0;  ///< wall time from the presentation's start to the first present
    bool closed = false;           ///< the player closed the window
};

class Presentation {
public:
    /// The maximum frame time the engine is stepped by.
    static constexpr float kMaxFrameSeconds = 1.0f / 15.0f;

    /// Opens the window and the audio, and loads the font and sounds. Throws WindowError,
    /// FontNotFound or SoundError.
    Presentation(PresentationOptions options, std::shared_ptr<const ArtSet> art);
    ~Presentation();
    Presentation(const Presentation&) = delete;
    Presentation& operator=(const Presentation&) = delete;

    RunResult run(Engine& engine, const RunOptions& options);

    /// Reads pending events into the engine; false once the window was closed.
    bool pollEvents(Engine& engine);
    /// Draws the engine's current state and presents it.
    void drawAndPresent(Engine& engine);
    void toggleFullscreen();

    Window& window() { return *window_; }
    Renderer& renderer() { return *renderer_; }
    SoundPlayer& sound() { return *sound_; }
    InputDevices& input() { return *input_; }

private:
    struct Loop;
    /// One frame of run(); false once the run is over.
    bool frame(Engine& engine, Loop& loop);

    PresentationOptions options_;
    SoundBook sounds_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<SoundPlayer> sound_;
    std::unique_ptr<InputDevices> input_;
    double started_ = 0;
};

}  // namespace engine::sdl
