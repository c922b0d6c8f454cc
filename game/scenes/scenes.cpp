/*
 * Applies the collision layer rules to the engine's physics, then registers the five scenes, each
 * with its build index, its name and the function that builds it. The index comes from the
 * constant, not from the order of these calls.
 */
#include "game/scenes/scenes.h"

#include "engine/core/engine.h"
#include "game/scenes/cellar_scene.h"
#include "game/scenes/hub_scene.h"
#include "game/scenes/layers.h"
#include "game/scenes/main_run_scene.h"
#include "game/scenes/scene_indices.h"
#include "game/scenes/time_trial_scene.h"
#include "game/scenes/tutorial_scene.h"

namespace ladderfall {

void registerScenes(engine::Engine& engine) {
    layers::applyRules(engine.physics());
    engine.registerScene(kHubScene, "MainCtiy", buildHubScene);
    engine.registerScene(kMainRunScene, "Main", buildMainRunScene);
    engine.registerScene(kTutorialScene, "Teaching", buildTutorialScene);
    engine.registerScene(kTimeTrialScene, "Model_Type1", buildTimeTrialScene);
    engine.registerScene(kCellarScene, "DiXiaShi", buildCellarScene);
}

}  // namespace ladderfall
