#pragma once
// The autoplay bot: plays the run through the same controls a player has. It steers with
// the input's stick (which the movement joystick follows), presses the attack and sprint
// buttons, walks to the nearest enemy, attacks it, sprints out of a crowd when hurt,
// takes the ladder and confirms the key panel. It exists for soak tests, benchmarks and
// a demo; it decides from what is on screen and draws on the game's random numbers only
// to get unstuck, so a seeded run replays exactly.

#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math_types.h"
#include "engine/core/ref.h"

namespace ladderfall {

class Game_Manger;
class Key_Show;
class Card_Manger;

class AutoplayBot : public engine::Component {
public:
    /// Runs that ended while the bot played.
    int deaths = 0;
    /// Kills and cards used in the runs it restarted, before the present one.
    int earlierKills = 0;
    int earlierCards = 0;
    /// The highest floor any of its runs reached.
    int bestFloor = 0;

    void onCreate() override;
    void update() override;

private:
    /// At a run's end: the first death of a run watches the advert and revives, later
    /// deaths restart.
    void playEndPanel(Game_Manger& run);
    float endWait_ = 0;
    bool reviveAsked_ = false;

    /// Plays the hand: rolls it out, drags one card to where it works (or to the bin), and
    /// rolls it back in when nothing is left worth playing. True while it has the controls.
    bool playCards();
    bool startDrag(Card_Manger& hand);
    bool worthPlaying(const Card_Manger& hand) const;
    void steer(engine::Vec2 direction);
    bool pressKeyPanel();
    engine::Vec2 unstick(engine::Vec2 wanted, engine::Vec2 heroPosition);

    // Places to keep away from this frame: traps, thrown things, lit fuses, charges.
    struct Danger {
        engine::Vec2 at;
        float radius;
        bool sprint;  // worth the sprint to leave
    };
    void gatherDangers(const std::vector<engine::SceneObject*>& enemies,
                       const std::vector<engine::SceneObject*>& hazards);
    void addDanger(engine::Vec2 at, float radius, bool sprint);
    /// Which way away from the dangers within their radius + margin, weighted by closeness.
    engine::Vec2 dangerPush(engine::Vec2 me, float margin, bool& inside, bool& sprint) const;
    /// Out of a danger along `push`, keeping what of the way to the goal does not lead back in.
    static engine::Vec2 slideOut(engine::Vec2 push, engine::Vec2 toGoal);
    std::vector<Danger> dangers_;

    // What the bot knows of each enemy and hazard it has seen, so it asks once.
    enum class Kind { Other, Mushroom, Bull, Sleeper, Gear, Ghost, Small, Trap, Mine, FallingFire, Fireball, Glob, Cloud };
    struct Known {
        engine::Ref<engine::SceneObject> object;  // empty once that object is gone
        Kind kind;
        engine::Component* component;             // the kind's component, alive while object is
    };
    Known classify(engine::SceneObject& o);
    std::unordered_map<const engine::SceneObject*, Known> known_;

    engine::Ref<Key_Show> keyPanel_;
    // A card drag in progress: the pointer goes down on the card, moves to its goal in
    // steps, holds there a moment (so the marker finds its enemy) and lets go.
    enum class HandPhase { Idle, Opening, Dragging, Settling, Closing };
    HandPhase handPhase_ = HandPhase::Idle;
    int dragFrame_ = 0;
    int dragsThisTime_ = 0;  // drags since the hand was rolled out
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
