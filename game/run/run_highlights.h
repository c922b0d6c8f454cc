#pragma once
// The climb's peaks, kept across restarts of the run for as long as the program plays:
// the bosses beaten (by name, in order), the special encounters met and the silver-coin
// shop purchases. The headless summary reports them. It keeps itself across scene loads;
// a second one made by a later scene goes away and the first stays.

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace ladderfall {

class Run_Highlights : public engine::Component {
public:
    inline static Run_Highlights* Instance = nullptr;

    std::vector<std::string> bossesBeaten;
    int encounters = 0;
    int shopBuys = 0;

    void onCreate() override;
    void onDestroy() override;

    void bossBeaten(const std::string& name) { bossesBeaten.push_back(name); }
    void encounterMet() { ++encounters; }
    void shopBought() { ++shopBuys; }

    /// The one in the scene, made (and kept across loads) when there is none yet.
    static Run_Highlights& ensure(engine::Engine& engine);
};

}  // namespace ladderfall
