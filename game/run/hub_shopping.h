#pragma once
// What the autoplay bot does with its gold in the hub castle, as a player on a tour of the
// shops would: at the campfire it buys the archer, at the priest it raises its maximum
// health, at the castle knight it buys card packs, it pulls the lucky machine and feeds the
// kitten when it has food (the day's food advert brings one). At the start panel it seals a
// card while its collection allows a seal and chooses its start cards (at most two epic).
// Between climbs it also goes down to the cellar when the basement door is open and an entry
// is there, and into the time trial once its key is owned: after a climb each open mode is
// entered once, then it climbs again.
//
// It acts only through the fingers and keys the bot lends it and reads only what the
// screen shows: the gold display, the prices on the panels, the panels' messages and the
// cards in the grid. Every purchase is a tap on the panel's own button.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math_types.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "game/persistence/save_enums.h"

namespace engine {
class Engine;
}

namespace ladderfall {

class View_manger;
class Start_Panel;

/// The bot's fingers and feet, lent to the errands.
struct HubHands {
    std::function<bool(const engine::SceneObject*)> tap;           ///< a tap on a control a finger can touch
    std::function<bool(const engine::SceneObject*)> touchable;     ///< shows and is not covered
    std::function<void(engine::Vec2 goal, engine::Vec2 me)> walk;  ///< holds the key toward the goal
    std::function<void()> halt;                                    ///< lets go of the keys
    std::function<bool()> talkDone;        ///< winds a dialogue up; true once the hub's controls are back
    std::function<bool(Card_Ctrl)> plays;  ///< a card kind it makes use of in a run
};

class HubShopping {
public:
    /// Where the hub is left for.
    enum class Way { Climb, Cellar, TimeTrial };

    explicit HubShopping(HubHands hands);

    /// A hub not walked yet: the errands start over.
    void newVisit(engine::Engine& e);
    /// One frame in the hub with its controls: true while an errand has the hero, false once
    /// every errand of this visit is done (or the way out it took is loading).
    bool step(View_manger& view, engine::Vec2 me, float dt);
    /// One frame at the open start panel before the run: the seal and the start cards. True
    /// while it still has something to do there.
    bool atStartPanel(Start_Panel& start, float dt);

    /// An errand of this visit is still to run, or its way out is loading.
    bool busy() const { return leaving_ || errand_ != Errand::Done; }

    /// What it did over the process.
    int packsBought = 0, pulls = 0, feeds = 0, healthBought = 0, seals = 0, startCardPicks = 0;
    bool archerBought = false;
    int cellarEntries = 0, trialEntries = 0;

private:
    enum class Errand { Archer, Health, Packs, Lucky, Cat, Cellar, TimeTrial, Done };
    /// On to the next errand, in the order they are run (the way out last).
    void nextErrand();
    bool wanted(Errand e) const;
    void finish();

    /// Walks to a place or a talker and presses the interact button there. True once pressed.
    bool arrive(View_manger& view, engine::Vec2 me, const char* place, const bool* near);
    /// An advert on the screen: watched to its end and closed. True while one shows.
    bool advert();

    void archer();
    void health();
    void packs();
    void lucky();
    void cat();
    void cellar();
    void trial();

    bool seal(Start_Panel& start);
    bool startCards(Start_Panel& start);

    int gold() const;
    bool tapAfter(const engine::SceneObject* control, float seconds);

    HubHands hands_;
    engine::Engine* engine_ = nullptr;
    Errand errand_ = Errand::Archer;
    bool arrived_ = false;
    int phase_ = 0;
    float wait_ = 0;                                 // seconds in this phase
    float patience_ = 0;                             // seconds on this errand
    int count_ = 0;                                  // purchases in this errand
    bool cellarTried_ = false, trialTried_ = false;  // this visit
    bool leaving_ = false;                           // a way out is loading
    Way last_ = Way::Climb;                          // the way it last left the hub
    // What the panels showed last, so that an errand out of reach is not walked to again.
    std::optional<int> archerPrice_, healthPrice_, pullPrice_, packPrice_;
    bool healthFull_ = false, catWon_ = false;
    bool catAdSpent_ = false;                      // the kitten's advert was found watched with no food left
    bool dayTried_ = false, luckAdTried_ = false;  // this visit
    int catAdTries_ = 0;
    int packTier_ = 0;  // 0 normal, 1 rare, 2 epic: the pack it buys
    int duplicates_ = 0;

    // The start panel.
    int startPhase_ = 0;
    float startWait_ = 0;
    bool sealDone_ = false, cardsDone_ = false;
    std::size_t chosenWithKinds_ = 0;  // the collection's size when the start cards were last chosen
    int slot_ = 0;                     // the start-card slot being chosen, 0–2
    std::vector<int> picked_;          // kinds put in the slots this time
    bool epicRefused_ = false;
    engine::Ref<engine::SceneObject> pick_;
};

}  // namespace ladderfall
