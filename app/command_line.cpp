/*
 * Turns the argument list into a CommandLine, or throws a CommandLineError whose message names the
 * flag at fault. One pass over the arguments handles each flag and lets it take its value from the
 * same argument or the next one. Rules that join several flags are checked after the pass, so the
 * order of flags does not matter to them. Nothing is acted on here: the result only records what
 * was asked, and unset optionals mean the flag was not given.
 */
#include "app/command_line.h"

#include <charconv>
#include <cmath>

#include "engine/headless/headless_driver.h"
#include "game/scenes/scene_indices.h"

namespace app {

namespace {
// Reads the whole text as one number. from_chars stops at the first character it cannot use, so
// the end pointer is compared as well: "12x" parses as 12 but is refused because the x is left
// over. A value too large for T is reported through ec, and an unsigned T refuses a minus sign.
template <class T>
T number(const std::string& flag, const std::string& text, const char* what) {
    T value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    if (text.empty() || result.ec != std::errc() || result.ptr != end)
        throw CommandLineError(flag + " needs " + what + ", got '" + text + "'");
    return value;
}
}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string flag = arguments[i];
        std::optional<std::string> inlineValue;
        // Only flags that start with two dashes are split, at the first equals sign: "--seed=5"
        // becomes the flag "--seed" with the value "5", and later equals signs stay in the value.
        if (const auto eq = flag.find('='); flag.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = flag.substr(eq + 1);
            flag = flag.substr(0, eq);
        }
        // Taking the next argument moves i on, so the loop does not read that value as a flag. A
        // branch must therefore call this just once. The next argument is taken whatever it looks
        // like, even when it starts with dashes.
        auto value = [&]() -> std::string {
            if (inlineValue) return *inlineValue;
            if (i + 1 >= arguments.size()) throw CommandLineError(flag + " needs a value");
            return arguments[++i];
        };
        // Keeps "--headless=no" from being accepted as if it were "--headless".
        auto noValue = [&] {
            if (inlineValue) throw CommandLineError(flag + " takes no value");
        };
        if (flag == "--help" || flag == "-h") {
            noValue();
            line.help = true;
        } else if (flag == "--version") {
            noValue();
            line.version = true;
        } else if (flag == "--headless") {
            noValue();
            line.headless = true;
        } else if (flag == "--autoplay") {
            noValue();
            line.autoplay = true;
        } else if (flag == "--fullscreen") {
            noValue();
            line.fullscreen = true;
        } else if (flag == "--windowed") {
            noValue();
            // Left unset when neither flag is given, which differs from false; when both are
            // given, the later one wins.
            line.fullscreen = false;
        } else if (flag == "--seconds") {
            const double s = number<double>(flag, value(), "a number of seconds");
            // Written as a negated test so that "nan", which from_chars accepts, is refused too:
            // every comparison with it is false. An infinite value passes here and is stopped by
            // the upper limit below.
            if (!(s >= 0)) throw CommandLineError("--seconds needs a number of seconds of 0 or more");
            // The driver counts frames: more seconds than it can count would wrap to none.
            if (s > engine::HeadlessDriver::kMaxSeconds)
                throw CommandLineError("--seconds can be at most 1000000000 (about 31 years of game time)");
            line.seconds = s;
        } else if (flag == "--seed") {
            line.seed = number<std::uint64_t>(flag, value(), "a whole number of 0 or more");
        } else if (flag == "--scene") {
            const int n = number<int>(flag, value(), "a scene's build index");
            if (n < 0) throw CommandLineError("--scene needs a scene's build index of 0 or more");
            line.scene = n;
        } else if (flag == "--screenshot") {
            line.screenshot = value();
            if (line.screenshot.empty()) throw CommandLineError("--screenshot needs a file name");
        } else if (flag == "--data-dir") {
            line.dataDirectory = value();
            if (line.dataDirectory.empty()) throw CommandLineError("--data-dir needs a directory");
        } else if (flag == "--floor") {
            const int n = number<int>(flag, value(), "a floor number");
            if (n < 1) throw CommandLineError("--floor needs a floor number of 1 or more");
            line.floor = n;
        } else if (flag == "--start-cards") {
            const std::string list = value();
            // A repeated flag replaces the earlier list instead of adding to it.
            line.startCards.clear();
            std::size_t begin = 0;
            for (;;) {
                // Cuts the list at its commas: "1,2,3" gives the pieces from 0, 2 and 4, and the
                // last piece, with no comma after it, ends the loop. A text without commas still
                // gives one piece, so the count below is what refuses it. The pieces are not
                // looked up as cards here.
                const std::size_t comma = list.find(',', begin);
                line.startCards.push_back(list.substr(begin, comma == std::string::npos ? std::string::npos : comma - begin));
                if (comma == std::string::npos) break;
                begin = comma + 1;
            }
            if (line.startCards.size() != 3)
                throw CommandLineError("--start-cards needs three cards separated by commas, got '" + list + "'");
        } else if (flag == "--offline") {
            noValue();
            line.offline = true;
        } else if (flag == "--check-backend") {
            // Unlike the other values, these add up, so the flag can be repeated.
            line.backendChecks.push_back(value());
            if (line.backendChecks.back().empty()) throw CommandLineError("--check-backend needs a URL");
        } else if (flag == "--config") {
            line.config = value();
            if (line.config.empty()) throw CommandLineError("--config needs a settings file");
        } else {
            // Prints the argument as typed, including any "=value" that was cut off flag above.
            throw CommandLineError("unknown option '" + arguments[i] + "' (see --help)");
        }
    }
    // A floor and start cards are for a main run: they open one, and no other scene takes them.
    if (line.floor || !line.startCards.empty()) {
        // "--floor 3" alone selects the main run; with "--scene" the two must agree, whichever
        // came first on the line.
        if (!line.scene)
            line.scene = ladderfall::kMainRunScene;
        else if (*line.scene != ladderfall::kMainRunScene)
            throw CommandLineError("--floor and --start-cards open the main run (scene " +
                                   std::to_string(ladderfall::kMainRunScene) + "), not scene " +
                                   std::to_string(*line.scene));
    }
    return line;
}

std::string helpText() {
    return R"(Usage: ladderfall [options]

Climb the castle. With no options the game opens a window in the hub castle.

Options:
  --scene N          start in scene N (by build index) instead of the hub
  --seed N           seed the random draws (the same seed and flags replay a run)
  --headless         run without a window, at 60 frames a second of simulated time
  --autoplay         let the game play itself: the bot tours the hub and spends its gold
                     there, then starts run after run from its stair gate, now and then
                     going down to the cellar or into the time trial (with --scene 1 it
                     plays the main run; with --scene 2, 3 or 4 the tutorial, the time
                     trial or the cellar to its end, then it rests in the hub)
  --seconds S        stop after S seconds of game time (headless runs default to 10)
  --floor N          start a main run at floor N (practice and testing)
  --start-cards A,B,C
                     start a main run with these three cards, by name (Att_Card) or
                     number (1); the stored choice is left as it is
  --screenshot FILE  save the last drawn frame as a PNG when the run stops
  --fullscreen       start in full screen
  --windowed         start in a window
  --data-dir DIR     keep saves and preferences in DIR
                     (default: $XDG_DATA_HOME/ladderfall)
  --config FILE      read settings from FILE
                     (default: $XDG_CONFIG_HOME/ladderfall/settings.json)
  --offline          play offline this run (the online services are not used)
  --check-backend URL
                     GET the URL once through the online services' client as the game
                     starts and print the outcome (may be given more than once)
  --version          print the version and stop
  --help             print this text and stop

A headless run ends by printing one line of JSON that sums it up.
)";
}

}  // namespace app
