#pragma once
// The hub's panels of gold: the gold panel the "+" beside the gold opens (and every
// purchase short of gold), the campfire's character switch with the archer's purchase,
// the priest's redemption (maximum health), the castle knight's daily advert offer and the
// advert-gold panel the card shop opens.

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace ladderfall {

/// The gold panel "kamiPanel", hidden at no size until it is opened.
engine::SceneObject& goldPanel(engine::Engine& e, engine::SceneObject& canvas);
/// The character switch "Change_Player_UI_Panel", hidden at no size until the campfire opens it.
engine::SceneObject& characterPanel(engine::Engine& e, engine::SceneObject& canvas);
/// The priest's redemption "jinxingJiuShuPanel", hidden until his Yes opens it.
engine::SceneObject& healthPanel(engine::Engine& e, engine::SceneObject& canvas);
/// The castle knight's daily advert offer "Day": at no size until his talk grows it.
engine::SceneObject& knightDailyOffer(engine::Engine& e, engine::SceneObject& canvas);
/// The advert-gold panel "Get_Ad_Totast" (150 gold for the day's first advert, 50 after),
/// ready at no size for the card shop to grow.
engine::SceneObject& adGoldPanel(engine::Engine& e, engine::SceneObject& canvas);

}  // namespace ladderfall
