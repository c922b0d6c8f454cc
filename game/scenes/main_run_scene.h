#pragma once
// The main run (scene 1): one castle room that every floor shares, its walls, enemy
// slots, ladder places, backdrops and traps, the hero with his weapons, the run's
// managers and its interface.

#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "game/scenes/enemy_templates.h"

namespace engine {
class Button;
class Camera;
class Engine;
}  // namespace engine

namespace ladderfall {

class View_manger;

/// Registers the templates the run takes from its pools (enemies, arrows, bolts, the decoy, effects).
void registerMainRunTemplates(engine::Engine& engine);
/// Fills a freshly loaded scene with the main run.
void buildMainRunScene(engine::Engine& engine);
/// The sprint button the run and the hub share, bottom right, wired into the view: its first
/// child is the cooldown ring that drains while the sprint recovers.
engine::Button& sprintButton(engine::Engine& e, engine::SceneObject& canvas, View_manger& view);

class Key_Show;
class Player;

/// The hero with his weapons, as every fighting scene has him.
struct RunHero {
    engine::Ref<engine::SceneObject> object, weapon, shield, bow, staff;
    engine::Ref<Player> player;
};
/// What the run's interface hands back to its scene: the floor banner, the key panel and
/// the end layer the end panels sit on.
struct RunInterface {
    engine::Ref<engine::SceneObject> banner, endLayer;
    Key_Show* keyShow = nullptr;
};
/// The hero, at the room's lower middle.
RunHero buildRunHero(engine::Engine& engine);
/// The run's on-screen controls, hand, panels and view switcher, for `hero` seen by `camera`.
RunInterface buildRunInterface(engine::Engine& engine, const RunHero& hero, engine::Camera& camera);

/// Template names the scene uses.
inline constexpr const char* kArrowTemplate = "Arrow";
inline constexpr const char* kStaffBoltTemplate = "Staff_Bolt";
inline constexpr const char* kDecoyTemplate = "HuanYing";

}  // namespace ladderfall
