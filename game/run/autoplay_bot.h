#pragma once
// The autoplay bot: plays the run as a player on a phone does. It looks at the screen (the
// scene's widgets, enemies and cards where they stand) and acts only with fingers: one
// holds the movement stick, one taps the buttons (attack, sprint, the hand's toggle, the
// panels' buttons) and one drags the cards. Every touch reaches the game as the window's
// events do, through the engine's input at the start of the next frame, so a control that
// a player cannot touch is one the bot cannot touch either. It walks to the nearest enemy,
// attacks it, sprints out of a crowd when hurt, takes the ladder and confirms the key
// panel. On the set floors it waits while the clown speaks and while the encounter's glide
// carries the hero, cuts the clown's notes down before the clown, rides out of the knight's
// shadow riders' lanes, and at a shop walks onto the best boost it can pay for and taps
// the buy button. In the hub castle it walks with the keys, talks once to the king, the
// castle knight and the priest (a newcomer's tour), spends its gold at the hub's shops and
// feeds the kitten (HubShopping), then goes to the stair gate, seals a card and chooses its
// start cards at the start panel and starts a run (or, between climbs, goes down to the
// cellar or into the time trial once their doors are open); a run over for good ends on the
// end panel's way back to the hub, and it starts the next. In the arenas (ArenaBot) it also
// chooses whom to strike and gets out of the reach of whatever swings at it. It exists for
// soak tests, benchmarks and a demo; it decides from what is on screen and draws on the
// game's random numbers only to get unstuck, so a seeded run replays exactly.

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math_types.h"
#include "engine/core/ref.h"
#include "engine/input/input.h"
#include "game/persistence/save_enums.h"
#include "game/run/arena_bot.h"
#include "game/run/hub_shopping.h"
#include "game/run/tutorial_bot.h"

namespace ladderfall {

class Game_Manger;
class Key_Show;
class Card_Manger;
class Total;

class View_manger;
class Player;

class AutoplayBot : public engine::Component {
public:
    /// Runs started while the bot played (from the hub's start panel or by a restart).
    int runs = 0;
    /// Runs that ended while the bot played.
    int deaths = 0;
    /// The dialogues it opened in the hub: the king's, the castle knight's, the priest's.
    std::vector<std::string> talkedTo;
    /// Kills and cards used in the runs it restarted, before the present one.
    int earlierKills = 0;
    int earlierCards = 0;
    /// The highest floor any of its runs reached.
    int bestFloor = 0;

    void onCreate() override;
    void update() override;

    /// Kills and cards used over every run it played, the present one included.
    int totalKills() const;
    int totalCards() const;
    /// What it bought and where it went from the hub.
    const HubShopping& shopping() const { return shopping_; }

private:
    // The tutorial's steps and the arenas' ends are played by parts of their own, with the
    // same fingers.
    friend class TutorialBot;
    friend class ArenaBot;
    TutorialBot tutorial_;
    ArenaBot arena_;
    int startScene_ = -1;  // the scene the bot began in
    /// An advert on screen: watched to its end and closed for its reward. True while it shows.
    bool watchAdvert();

    /// At a run's end: the first death of a run watches the advert and revives; a run over
    /// for good goes back to the hub (or, in a process that never showed the hub, restarts).
    void playEndPanel(Game_Manger& run);
    float endWait_ = 0;
    bool reviveAsked_ = false;
    bool sawHub_ = false;  // the hub showed in this process: runs are started from there

    // The hub: walk to each of the three talkers in turn, talk, spend its gold, then to the
    // stair gate (or down to another mode).
    enum class HubStep { Walk, Talk, Shop, Start };
    void playHub(View_manger& view);
    /// Dialogue on screen: waits the line out, says no to an offer, closes what opened.
    /// True once the hub has its controls back.
    bool talkDone();
    bool closeComingPanels();
    /// Holds the one movement key toward the goal (the larger way first), none when there.
    void walkKeys(engine::Vec2 goal, engine::Vec2 me);
    void holdKey(std::optional<engine::Key> key);
    std::optional<engine::Key> keyHeld_;
    engine::Ref<View_manger> hub_;  // the hub being walked; another one starts the walk anew
    HubStep hubStep_ = HubStep::Walk;
    std::size_t tourNext_ = 0;  // the next talker; past the last, the tour is done
    float hubWait_ = 0;
    HubHands hubHands();
    HubShopping shopping_{hubHands()};

    /// Plays the hand: rolls it out, drags one card to where it works (or to the bin), and
    /// rolls it back in when nothing is left worth playing. True while it has the controls.
    bool playCards();
    bool startDrag(Card_Manger& hand);
    bool worthPlaying(const Card_Manger& hand) const;
    bool refused(Card_Ctrl kind) const;
    Card_Ctrl dragKind_{};
    int usedBefore_ = 0;
    std::unordered_map<int, double> refusedUntil_;  // by card kind, in real seconds
    void steer(engine::Vec2 direction);
    bool pressKeyPanel();

    // The fingers. A tap goes down on a control this frame and up the next; it is only
    // made on a control that shows and is not covered where the finger lands.
    bool touchable(const engine::SceneObject* control) const;
    bool tap(const engine::SceneObject* control);
    void liftStick();
    void post(engine::PointerEvent::Type type, int finger, engine::Vec2 at);
    bool tapDown_ = false;
    engine::Vec2 tapAt_{};
    bool stickDown_ = false;
    engine::Ref<engine::SceneObject> stickHeld_;  // the stick the finger went down on
    engine::Vec2 stickCentre_{}, stickAt_{};
    int openFrames_ = 0;
    // The run being played, and its tally as last seen (its object is gone once a restart
    // has loaded the next).
    engine::Ref<Total> tally_;
    int lastKills_ = 0, lastCards_ = 0;
    engine::Vec2 unstick(engine::Vec2 wanted, engine::Vec2 heroPosition);
    /// Where to head for now: the goal, or a way round when it has come no nearer for long.
    engine::Vec2 pastStall(engine::Vec2 goal, engine::Vec2 me);
    engine::Vec2 watchedGoal_{}, waypoint_{};
    float bestDistance_ = 0, stallTime_ = 0, bypassTime_ = 0;
    int stalls_ = 0;
    bool crossing_ = false;  // walking straight over the traps

    // Places to keep away from this frame: traps, thrown things, lit fuses, charges.
    struct Danger {
        engine::Vec2 at;
        float radius;
        bool sprint;  // worth the sprint to leave
    };
    void gatherDangers(const std::vector<engine::SceneObject*>& enemies,
                       const std::vector<engine::SceneObject*>& hazards, engine::Vec2 me);
    void addDanger(engine::Vec2 at, float radius, bool sprint);
    /// The fight is an arena's (the time trial, the cellar): no floors to clear, more keep coming.
    static bool arenaFight();
    /// Which way away from the dangers within their radius + margin, weighted by closeness.
    engine::Vec2 dangerPush(engine::Vec2 me, float margin, bool& inside, bool& sprint) const;
    /// Out of a danger along `push`, keeping what of the way to the goal does not lead back in.
    static engine::Vec2 slideOut(engine::Vec2 push, engine::Vec2 toGoal);
    std::vector<Danger> dangers_;

    // The knight's shadow riders in the room this frame: where each is and its speed along x.
    struct Rider {
        engine::Vec2 at;
        float vx;
    };
    std::vector<Rider> riders_;
    /// The height clearest of the lanes of riders still to pass, nothing while none is; with
    /// the seconds until the soonest rider whose lane's band holds him reaches him (infinite
    /// while he stands clear).
    std::optional<float> riderEscape(engine::Vec2 me, float& soonest) const;

    /// At a shop floor: the boost card to walk onto, while there is one worth its price.
    bool shopGoal(engine::Vec2 me, engine::Vec2& goal);
    int shopDoneFloor_ = -1;  // the floor whose shop it is done with
    int shopFloor_ = -1;
    float shopTime_ = 0;

    /// Where the room on screen lies: the main room, or the encounter's arena beside it.
    engine::Vec2 roomOffset() const;
    engine::Vec2 room_{};

    // What the bot knows of each enemy and hazard it has seen, so it asks once.
    enum class Kind {
        Other,
        Mushroom,
        Bull,
        Sleeper,
        Gear,
        Ghost,
        Small,
        Shield,
        Trap,
        Mine,
        FallingFire,
        Fireball,
        Glob,
        Cloud,
        Note,
        Rider,
        Spear,  // its thrust reaches farther than the blade
        Caster  // the mage and the spitter: they strike from afar, never in reach
    };
    struct Known {
        engine::Ref<engine::SceneObject> object;  // empty once that object is gone
        Kind kind;
        engine::Component* component;  // the kind's component, alive while object is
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
    /// Presses attack once the hero's swing is over (and the press before has had time to show).
    void strike(View_manger& view, const Player& hero);
    float stuckTime_ = 0;
    float detourTime_ = 0;
    engine::Vec2 detour_{};
    engine::Vec2 lastPosition_{};
};

}  // namespace ladderfall
