#pragma once
// --check-backend URL: sends one GET through the game's backend client, as an online feature
// would (the legacy address resolved to the configured server, the account's token where it
// belongs, the 5 s time-out), without blocking a frame, and prints what came back. It tells
// whether this machine, or this browser page, reaches the server.

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace engine {
class Engine;
}

namespace app {

/// One line for the outcome of a check: "backend check GET URL: status 200, 5 bytes" or
/// "backend check GET URL: failed (status 0): Request timed out".
std::string backendCheckLine(const std::string& url, long status, std::size_t bytes, const std::string& error,
                             bool success);

class BackendCheck final : public engine::Component {
public:
    std::vector<std::string> urls;
    void onStart() override;
};

/// Starts the checks on an object that stays across scene loads.
void addBackendChecks(engine::Engine& engine, const std::vector<std::string>& urls);

}  // namespace app
