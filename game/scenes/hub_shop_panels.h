#pragma once
// The hub's shops: the card-pack shop with its reveal ("Buy_Card", opened from the castle
// knight's dialogue) and the lucky machine ("Luck", opened at the machine room's machine).

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace ladderfall {

/// The card-pack shop under the hub's canvas, closed; `adGold` is the advert-gold panel its
/// advert button opens (may be null).
engine::SceneObject& buildCardShop(engine::Engine& e, engine::SceneObject& canvas, engine::SceneObject* adGold);
/// The lucky machine under the hub's canvas, closed.
engine::SceneObject& buildLuckyMachine(engine::Engine& e, engine::SceneObject& canvas);

}  // namespace ladderfall
