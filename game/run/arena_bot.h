#pragma once
// The autoplay bot in the arenas. The fight in the time trial and the cellar is mostly the
// climb's (the bot walks, strikes and plays its cards there as on a floor), but more keep
// coming from every side: here it also chooses whom to strike, steps across a bull's line
// and gets out of reach of whatever is swinging at it. And an arena ends its own way: the
// time trial's summary, read and left by its way home, and the cellar's end panel, whose
// revive advert is watched once before the next fall leads home. Like the rest of the bot
// it acts only by tapping what shows.

#include <unordered_map>
#include <vector>

#include "engine/core/math_types.h"
#include "engine/core/ref.h"

namespace engine {
class SceneObject;
}

namespace ladderfall {

class AutoplayBot;
class End_Total;
class DixiaShi_End;

class ArenaBot {
public:
    /// An arena's end on screen: reads it, revives once in the cellar, then taps the way
    /// home. True while the end has the controls. Each fall it sees counts in the bot's deaths.
    bool play(AutoplayBot& bot);

    /// The fight in an arena, where more keep coming from every side. It picks whom to
    /// strike (`target`: the nearest, a raised shield counting as farther) and leaves the
    /// approach and the blows to the bot, but takes the controls (true) to step across a
    /// bull's line as it paws the ground or a fireball's as it comes and, inside a swing's
    /// reach, a raised shield's or a body's, to get out: by the sprint, which no blow hurts,
    /// through the roomiest way, or walking while the sprint cools down.
    bool fight(AutoplayBot& bot, const std::vector<engine::SceneObject*>& enemies,
               const std::vector<engine::SceneObject*>& hazards, engine::Vec2 me, engine::SceneObject*& target);

    /// Real seconds an end panel is read before it is answered (it grows in within 0.6).
    static constexpr float kReadFor = 2.5f;

private:
    struct Foe;
    /// The enemies as the fight weighs them: where each is and how near it may be stood.
    std::vector<Foe> foesOf(AutoplayBot& bot, const std::vector<engine::SceneObject*>& enemies, engine::Vec2 me);
    /// How far a place is outside every enemy's keep and every danger (below 0: inside one).
    static float clearance(const AutoplayBot& bot, const std::vector<Foe>& foes, engine::Vec2 p);
    /// Of the ways round the hero, the one with most room `ahead` along it.
    static engine::Vec2 roomiest(const AutoplayBot& bot, const std::vector<Foe>& foes, engine::Vec2 me, float ahead);
    std::unordered_map<const engine::SceneObject*, engine::Vec2> bullAt_;  // where each bull stood last frame
    engine::Vec2 way_{};                                                   // the way out being held
    float wayFor_ = 0;                                                     // seconds more it is held
    bool playSummary(AutoplayBot& bot, End_Total& summary);
    bool playCellarEnd(AutoplayBot& bot, DixiaShi_End& end);

    engine::Ref<End_Total> summary_;  // the summary whose fall was counted
    engine::Ref<DixiaShi_End> cellar_;
    int cellarFalls_ = 0;       // falls of that cellar run already counted
    bool reviveAsked_ = false;  // the cellar's advert was pressed this run
    int reviveFall_ = 0;        // at that fall
    float reading_ = 0;         // real seconds the end on screen has been up
    float advertWait_ = 0;      // real seconds since the revive advert was pressed
    bool homeTapped_ = false;
};

}  // namespace ladderfall
