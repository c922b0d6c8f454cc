#pragma once
// The hub's gold panels: the gold panel the "+" beside the gold opens (and every purchase
// short of gold), the knight's daily advert offer.

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace ladderfall {

/// The gold panel "kamiPanel", hidden at no size until it is opened.
engine::SceneObject& goldPanel(engine::Engine& e, engine::SceneObject& canvas);

}  // namespace ladderfall
