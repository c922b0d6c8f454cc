#pragma once
// The kitten's pieces in the scenes: its panel and the button that sends it home in the
// hub, the hub kitten's wandering, the food it eats lying on the floors, the copy that
// follows the hero into a run, and the run's food counter.

namespace engine {
class Engine;
class SceneObject;
class SpriteRenderer;
class Text;
class Button;
}  // namespace engine

namespace ladderfall {

class View_manger;

inline constexpr const char* kCatFoodTemplate = "maoliang";
inline constexpr const char* kFollowingCatTemplate = "xiaomao";

/// The kitten's panel "Cat", open from the start at no size so it reads the kitten's
/// state as the hub starts; the kitten's talk grows it.
engine::SceneObject& buildCatPanel(engine::Engine& e, engine::SceneObject& canvas);
/// The hub's button that lets a following kitten stay home, hidden until it follows.
engine::Button& buildCatButton(engine::Engine& e, engine::SceneObject& canvas);
/// Makes the hub's kitten the cat that wanders its corner and follows when asked.
void makeHubCat(engine::Engine& e, engine::SceneObject& kitten, engine::SpriteRenderer& hint, engine::Text& name);
/// The floors' cat food and the following kitten.
void registerPetCatTemplates(engine::Engine& e);
/// The run's count of food picked up, beside the floor display, shown from the first pickup.
void buildCatFoodCounter(engine::Engine& e, engine::SceneObject& canvas, View_manger& view);

}  // namespace ladderfall
