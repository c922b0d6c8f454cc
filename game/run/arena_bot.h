#pragma once
// The autoplay bot at the arenas' ends. The fight in the time trial and the cellar is the
// climb's: the bot walks, strikes, sprints and plays its cards there as on a floor. What
// differs is how an arena ends: the time trial's summary, read and left by its way home,
// and the cellar's end panel, whose revive advert is watched once before the next fall
// leads home. Like the rest of the bot it acts only by tapping what shows.

#include "engine/core/ref.h"

namespace ladderfall {

class AutoplayBot;
class End_Total;
class DixiaShi_End;

class ArenaBot {
public:
    /// An arena's end on screen: reads it, revives once in the cellar, then taps the way
    /// home. True while the end has the controls. Each fall it sees counts in the bot's deaths.
    bool play(AutoplayBot& bot);

    /// Real seconds an end panel is read before it is answered (it grows in within 0.6).
    static constexpr float kReadFor = 2.5f;

private:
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
