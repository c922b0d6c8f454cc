#pragma once
// The main run's end panel: the reward draw's card, bar and pointer, its texts and marks,
// and the restart, revive and back-to-hub buttons. It waits off screen at local x -1500
// until Game_Manger.End_Game slides it in.

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace ladderfall {

class Draw_card_Manger;
class Game_Manger;

/// Builds the panel under `parent` (the run's end layer, so it shows and hides with it and
/// draws over it) and hands it to the run state: End_Panel, ZZcard, sprite and NewMax.
Draw_card_Manger& buildEndPanel(engine::Engine& engine, engine::SceneObject& parent, Game_Manger& run);

}  // namespace ladderfall
