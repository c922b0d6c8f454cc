#include "game/scenes/title_screen.h"

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "game/scenes/direct_run_start.h"
#include "game/scenes/scene_indices.h"

namespace ladderfall {

void TitleScreen::onStart() {
    if (Start_Game) Start_Game->onClick.addListener([this] { startRun(); });
}

void TitleScreen::startRun() {
    if (Start_Game) Start_Game->setInteractable(false);  // one start, however fast the presses
    // A floor or start cards chosen on the command line stay with the run they were meant for.
    if (!hasDirectRunStart()) requestDirectRunStart({});
    engine().loadScene(kMainRunScene);
}

}  // namespace ladderfall
