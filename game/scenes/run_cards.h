#pragma once
// The hand of cards in the main run: the card, popup, marker and blast templates, and the
// hand's interface objects (the toggle, the bin, the information panel, the overflow
// prompt) handed to Card_Manger.

namespace engine {
class Engine;
class SceneObject;
class Camera;
}  // namespace engine

namespace ladderfall {

class Player;
class View_manger;

void registerCardTemplates(engine::Engine& engine);
/// Builds the hand under the canvas; `handGroup` is the panel group the interface shows as
/// the hand, `moveControls` the movement controls the hand hides while rolled out, `bin`
/// the discard bin image.
void buildHand(engine::Engine& engine, engine::SceneObject& canvas, engine::SceneObject& handGroup,
               engine::SceneObject& moveControls, engine::SceneObject& bin, Player& hero, engine::Camera& camera);

/// The card effects' marks in the run's interface: the luck clover and the mystery potion's banner.
void buildCardIndicators(engine::Engine& engine, engine::SceneObject& canvas, View_manger& view);

inline constexpr const char* kCardTemplate = "Card";
inline constexpr const char* kNewCardTemplate = "New_Card";
inline constexpr const char* kAttackMarkerTemplate = "Att_Icon";
inline constexpr const char* kFlameMarkerTemplate = "Flame_Icon";
inline constexpr const char* kFlameBlastTemplate = "Flame_Boom";

}  // namespace ladderfall
