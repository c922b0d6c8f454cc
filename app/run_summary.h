#pragma once
// The one-line JSON that ends a headless run.

#include <cstdint>
#include <string>

namespace app {

struct RunSummary {
    std::string scene;
    std::uint64_t seed = 0;
    std::int64_t frames = 0;
    double simulatedSeconds = 0;
    double wallSeconds = 0;
};

std::string toJsonLine(const RunSummary& summary);

}  // namespace app
