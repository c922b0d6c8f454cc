#pragma once
// The hub's panels for the cellar behind the basement door: its start panel, the no-ticket
// popup with the ticket advert, and the devil shop.

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace ladderfall {

/// Devil points each devil card of the shop needs: the curse, the whisper, and the claw
/// (shown, not sold).
inline constexpr int kCurseNeedDe = 1;
inline constexpr int kWhisperNeedDe = 3;
inline constexpr int kClawNeedDe = 5;

/// Builds the three on the hub's canvas; returns the start panel ("DiXiaShi_Panel").
engine::SceneObject& buildCellarPanels(engine::Engine& e, engine::SceneObject& canvas);

}  // namespace ladderfall
