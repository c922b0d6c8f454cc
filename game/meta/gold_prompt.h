#pragma once
// What every purchase short of gold does besides its own message: the hub's gold panel
// opens on the short-gold text.

namespace engine {
class Engine;
}

namespace ladderfall {

void showInsufficientGold(engine::Engine& e);

}  // namespace ladderfall
