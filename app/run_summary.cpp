/*
 * Flattens a run's figures into one line of JSON, its keys printed in the order they are assigned
 * here because ordered_json keeps insertion order.
 */
#include "app/run_summary.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace app {

std::string toJsonLine(const RunSummary& s) {
    nlohmann::ordered_json j;
    j["scene"] = s.scene;
    j["seed"] = s.seed;
    j["floor"] = s.floor;
    // Without the autoplay bot bestFloor stays 0, so the floor stands in: 0 and 7 print 7, 12 and
    // 3 print 12.
    j["best_floor"] = std::max(s.bestFloor, s.floor);
    j["kills"] = s.kills;
    j["cards_used"] = s.cardsUsed;
    j["runs"] = s.runs;
    j["deaths"] = s.deaths;
    j["bosses_beaten"] = s.bossesBeaten;
    j["encounters"] = s.encounters;
    j["shop_buys"] = s.shopBuys;
    j["gold_spent"] = s.goldSpent;
    j["gold_earned"] = s.goldEarned;
    j["frames"] = s.frames;
    // Rounded so that equal runs print equal text.
    j["simulated_seconds"] = std::round(s.simulatedSeconds * 1000.0) / 1000.0;
    j["wall_seconds"] = std::round(s.wallSeconds * 1000.0) / 1000.0;
    return j.dump();
}

}  // namespace app
