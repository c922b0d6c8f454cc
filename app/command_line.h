#pragma once
// The command line of ladderfall: flags, their values, and the help text.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace app {

struct CommandLine {
    bool help = false;
    bool version = false;
    bool headless = false;
    bool autoplay = false;
    std::optional<double> seconds;
    std::optional<std::uint64_t> seed;
    std::optional<int> scene;
    std::filesystem::path screenshot;
    std::optional<bool> fullscreen;
    std::filesystem::path dataDirectory;
    std::filesystem::path config;
    /// Practice and testing: the main run's first floor, and this run's start cards (not stored).
    std::optional<int> floor;
    std::vector<std::string> startCards;
    /// Play offline this run (the stored choice is left as it is).
    bool offline = false;
    /// URLs to GET once through the backend client at start, printing each outcome.
    std::vector<std::string> backendChecks;
};

/// A flag the program does not know or a value it cannot use; the message names it.
struct CommandLineError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

CommandLine parseCommandLine(const std::vector<std::string>& arguments);
std::string helpText();

}  // namespace app
