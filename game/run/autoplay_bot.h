#pragma once
// The autoplay bot: plays the run through the same controls a player has. It steers with
// the input's stick (which the movement joystick follows), presses the attack and sprint
// buttons, walks to the nearest enemy, attacks it, sprints out of a crowd when hurt,
// takes the ladder and confirms the key panel. It exists for soak tests, benchmarks and
// a demo; it decides from what is on screen and draws on the game's random numbers only
// to get unstuck, so a seeded run replays exactly.

#include "engine/core/component.h"
#include "engine/core/math_types.h"
#include "engine/core/ref.h"

namespace ladderfall {

class Key_Show;
class Card_Manger;

class AutoplayBot : public engine::Component {
public:
    /// Runs that ended while the bot played.
    int deaths = 0;

    void update() override;

private:
    /// Plays the hand: rolls it out, drags one card to where it works (or to the bin), and
    /// rolls it back in when nothing is left worth playing. True while it has the controls.
    bool playCards();
    bool startDrag(Card_Manger& hand);
    bool worthPlaying(const Card_Manger& hand) const;
    void steer(engine::Vec2 direction);
    bool pressKeyPanel();
    engine::Vec2 unstick(engine::Vec2 wanted, engine::Vec2 heroPosition);

    engine::Ref<Key_Show> keyPanel_;
    // A card drag in progress: the pointer goes down on the card, moves to its goal in
    // steps, holds there a moment (so the marker finds its enemy) and lets go.
    enum class HandPhase { Idle, Opening, Dragging, Settling, Closing };
    HandPhase handPhase_ = HandPhase::Idle;
    int dragFrame_ = 0;
    engine::Vec2 dragFrom_{}, dragTo_{};
    float handWait_ = 0;
    int keyPanelSearch_ = 0;
    bool wasEnded_ = false;
    float attackWait_ = 0;
    float stuckTime_ = 0;
    float detourTime_ = 0;
    engine::Vec2 detour_{};
    engine::Vec2 lastPosition_{};
};

}  // namespace ladderfall
