/*
 * Shows a toast saying that the player's gold is short.
 */
#include "game/meta/gold_prompt.h"

#include "engine/core/engine.h"
#include "engine/ui/toasts.h"

namespace ladderfall {

void showInsufficientGold(engine::Engine& e) { e.toasts().show("金币不足"); }

}  // namespace ladderfall
