#pragma once
// The autoplay bot in the tutorial: it does what the teacher shows, when he shows it. While
// he talks (the blocker over the screen, or no pointer and no controls) it waits; a pointer
// at the hand's toggle is a tap on the toggle, a pointer at the attack card a tap on that
// card, the drag pointer a drag of the attack card onto the second goblin. The first goblin
// is the fight's, as on a floor. It reads the pointers by their names on the teacher's
// canvas and touches only through the bot's fingers.

#include "engine/core/math_types.h"

namespace engine {
class SceneObject;
}

namespace ladderfall {

class AutoplayBot;
class Card_Manger;

class TutorialBot {
public:
    /// True while the lesson has the controls; false when it leaves the frame to the fight
    /// (the first goblin), and outside the tutorial.
    bool play(AutoplayBot& bot);

    /// Real seconds a pointer shows before the bot answers it, and between tries while it
    /// still shows (the tap or the drag was not taken).
    static constexpr float kReact = 0.8f;
    static constexpr float kRetry = 2.0f;

private:
    bool dragging(AutoplayBot& bot);
    static engine::SceneObject* attackCard(const Card_Manger& hand);

    float shownFor_ = 0;                            // real seconds the pointer being answered has shown
    const engine::SceneObject* pointer_ = nullptr;  // that pointer
    int dragFrame_ = -1;                            // the drag under way, by frame; -1 for none
    engine::Vec2 dragFrom_{}, dragTo_{};
};

}  // namespace ladderfall
