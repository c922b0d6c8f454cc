#pragma once
// What each untargeted card does once it has been played: the table from card kind to
// the calls into the hero, his weapons, the floor and the run's clocks. The drag handler
// calls Card_Effect after the card has left the hand; tests call it alone.

#include "game/persistence/save_enums.h"

namespace engine {
class Engine;
}

namespace ladderfall {

/// What a played card carries into its effect besides its kind.
struct CardEffectContext {
    int devil_buff = 1;  ///< the devil whisper's damage, grown while it was held
};

/// Applies the effect of a played card of the given kind. Kinds whose work is done on
/// release (the attack cards, the flame, the teleport scroll, the devil claw) and Noon do
/// nothing. A system that is not in the scene is skipped.
void Card_Effect(engine::Engine& engine, Card_Ctrl kind, const CardEffectContext& context = {});

/// The speed values of the speed card and of the potion's speed outcome.
void Card_Effect_Speed();

}  // namespace ladderfall
