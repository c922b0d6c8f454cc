#pragma once
// The hub's card panels: the collection's grid and its card details, the start cards, the
// deck settings, the quality browser, and the name prompt of a player without a name.

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace ladderfall {

struct HubCardPanels {
    engine::SceneObject* collection = nullptr;  ///< "Paizu_Ctrl", the grid
    engine::SceneObject* detail = nullptr;      ///< "Card_mess"
    engine::SceneObject* startCards = nullptr;  ///< "Init"
    engine::SceneObject* deck = nullptr;        ///< "PaiZu_Obj"
};

/// Builds them on the hub's canvas, over the start panel and the dialogue.
HubCardPanels buildHubCardPanels(engine::Engine& e, engine::SceneObject& canvas);

/// The name of the grid slot's template.
inline constexpr const char* kCollectionSlotTemplate = "Cards_Static";

}  // namespace ladderfall
