#pragma once
// The one-line JSON that ends a headless run.

#include <cstdint>
#include <string>
#include <vector>

namespace app {

struct RunSummary {
    std::string scene;
    std::uint64_t seed = 0;
    // The run's own figures; a scene without a run leaves them at 0.
    int floor = 0;
    /// The highest floor of every run the autoplay bot played (the floor without it).
    int bestFloor = 0;
    int kills = 0;
    /// Runs started (the one being played counts; the autoplay bot counts every one it began).
    int runs = 0;
    int cardsUsed = 0;
    int deaths = 0;
    // The climb's set floors: bosses beaten by name in order, encounters met, shop purchases.
    std::vector<std::string> bossesBeaten;
    int encounters = 0;
    int shopBuys = 0;
    // Gold between runs and in them, over the whole process: earned (rewards, adverts) and
    // spent (purchases), so that the gold file reads start + earned - spent.
    long long goldSpent = 0;
    long long goldEarned = 0;
    std::int64_t frames = 0;
    double simulatedSeconds = 0;
    double wallSeconds = 0;
};

std::string toJsonLine(const RunSummary& summary);

}  // namespace app
