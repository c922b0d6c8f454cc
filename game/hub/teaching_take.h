#pragma once
// The tutorial's script (scene 2): the teacher's typed lines, the two goblins, the pointers
// and the blocker, in six sequences that the rest of the game starts at fixed moments:
//   A  the scene opens: the greeting and the story, then the first goblin comes out;
//   B  the first goblin is beaten (Teach.Do_Die): two cards are given;
//   C  the hand's toggle opens the hand: a card is to be tapped;
//   D  a card is tapped: its details are read, then the second goblin comes out;
//   E  the second goblin is beaten: the hand is to be closed;
//   F  the toggle closes the hand: the run's end and its draw are shown, the card system
//      is explained and the hub is loaded.
// A call only counts at the step that waits for it: a tap, a press or a drag anywhere
// else leaves the script where it is. The hero cannot be hurt anywhere in the scene.

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/sequence.h"
#include "engine/ui/text.h"

namespace ladderfall {

class Teaching_Take : public engine::Component {
public:
    inline static Teaching_Take* Instace = nullptr;

    engine::Ref<engine::Text> doTake;  ///< the teacher's line; its parent is the speech panel
    int Types = 0;                     ///< 0 until the second goblin is beaten, then 1: which step the toggle starts
    engine::Ref<engine::SceneObject> gebulin, Gebulin2l;  ///< the first and the second goblin
    engine::Ref<engine::SceneObject> Zhizhen, ZHizhen2, zz3, zz4;  ///< the pointers: toggle, card, drag, toggle
    engine::Ref<engine::SceneObject> DontDo;     ///< the blocker over the whole screen while a line plays
    engine::Ref<engine::SceneObject> xiangqing;  ///< the card detail panel
    engine::Ref<engine::SceneObject> Jiesuan;    ///< the end panel; the script leaves it to the run's end

    /// What the script waits for now.
    enum class Step { Opening, FirstGoblin, OpenHand, TapCard, DragCard, CloseHand, Closing };
    Step waitingFor() const { return step_; }
    /// A sequence is running (lines are being said).
    bool talking() const { return static_cast<bool>(running_); }

    // The line's typing time and the greeting's range of numbers, [1, 1000).
    static constexpr float kTypeSeconds = 0.6f;
    static constexpr int kFirstKnight = 1, kKnightsEnd = 1000;

    void onCreate() override;
    void onStart() override;
    void lateUpdate() override;
    void onDestroy() override;

    /// B: the first goblin is beaten.
    void Dotake2();
    /// C: the hand's toggle pressed while Types is 0.
    void DoTake3();
    /// D: a hand card tapped.
    void DoTake4();
    /// E: the second goblin is beaten.
    void DoTake5();
    /// E, as the spitter reports it.
    void DotakeF() { DoTake5(); }
    /// F: the hand's toggle pressed while Types is 1.
    void DoTake6();

private:
    void play(engine::Sequence sequence);
    void type(const std::string& line);
    void clearLine();
    void showSpeech(bool shown);
    static void show(const engine::Ref<engine::SceneObject>& object, bool shown);
    static void hideRunControls(bool hidden);

    engine::Sequence sequenceA();
    engine::Sequence sequenceB();
    engine::Sequence sequenceC();
    engine::Sequence sequenceD();
    engine::Sequence sequenceE();
    engine::Sequence sequenceF();

    Step step_ = Step::Opening;
    bool secondGoblinOut_ = false;
    engine::SequenceHandle running_;
};

}  // namespace ladderfall
