#pragma once
// The animator component: plays its controller's states on its object, shows the current
// keyframe on the object's SpriteRenderer and fires the clips' animation events: each event
// whose time the frame crossed (across loop wraps too, and at time 0 on entering a state)
// goes once to every component of the object, through fireAnimationEvent.
//
//   auto& animator = enemy.add<Animator>(slimeController);
//   animator.setBool("Run", true);
//   animator.setTrigger("Att");   // the attack state starts on this frame's animator step
//
// Time: each frame (frame step 8) it moves on by the frame's game time times its object's
// clock scale, times `speed`, times the state's speed; a frozen clock holds it still, with
// no transitions and no events, until the clock runs again.
//
// Enabling it (which includes activating its object) puts it back in the default state
// with every parameter at its default, so a pooled object starts over each time it is
// taken out of the pool.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {

class AnimationSystem;
class Clock;
class SpriteRenderer;

class Animator : public Component {
public:
    explicit Animator(AnimatorControllerRef controller = nullptr);
    ~Animator() override;

    /// Replaces the controller and starts over in its default state.
    void setController(AnimatorControllerRef controller);
    const AnimatorControllerRef& controller() const { return controller_; }

    // Parameters. An unknown name, or one of another type, is logged once per controller
    // and otherwise ignored; getters then read false or 0.
    /// Stays set until a transition that names it is taken, or resetTrigger.
    void setTrigger(const std::string& name);
    void resetTrigger(const std::string& name);
    void setBool(const std::string& name, bool value);
    void setInteger(const std::string& name, int value);
    void setFloat(const std::string& name, float value);
    bool getTrigger(const std::string& name) const;
    bool getBool(const std::string& name) const;
    int getInteger(const std::string& name) const;
    float getFloat(const std::string& name) const;

    /// Enters a state at once, at a share of its clip's length; its events from that point
    /// on fire from the next animator step. An unknown state is logged and ignored.
    void play(const std::string& state, float normalizedTime = 0);
    /// Back to the default state with every parameter at its default.
    void reset();

    /// The current state's name; empty without a controller.
    const std::string& currentStateName() const;
    bool isInState(const std::string& state) const { return currentStateName() == state; }
    /// Time in the current state as a share of its clip's length, counting whole loops
    /// (1.5 is half way through the second pass); 1 for a state without a clip length.
    float normalizedTime() const;

    /// A factor on the animator's time; 0 holds it still.
    float speed = 1;

    void onEnable() override;
    void onDisable() override;

private:
    friend class AnimationSystem;

    struct Value {
        bool b = false;
        int i = 0;
        float f = 0;
    };

    /// Frame step 8: seconds of the object's clock.
    void advance(float dt);
    /// Null without a controller or state.
    const AnimatorState* state() const;
    /// The current state; only while there is one.
    const AnimatorState& current() const;
    int lookup(const std::string& name, AnimatorParameterType type) const;
    bool holds(const AnimatorTransition& t) const;
    /// The first transition that needs no exit time and whose conditions hold, or -1.
    int conditionTransition() const;
    /// The earliest exit-time transition of the state whose exit point falls within
    /// (from, to] (or at from when the state was just entered); -1 when none.
    int exitTransition(double from, double to, double& exitAt) const;
    void take(int transition);
    void enter(int state, double time);
    /// Fires the events of the current clip within the window; false when a handler left
    /// this animator unable to go on (object deactivated, state changed).
    bool fireEvents(double from, double to, bool inclusive);
    bool fire(const std::string& event, const AnimationClip& clip);
    void applySprite();
    void report(const std::string& key, const std::string& message) const;

    AnimatorControllerRef controller_;
    std::vector<Value> values_;
    int state_ = -1;
    double time_ = 0;        // seconds in the current state, loops not wrapped
    bool fresh_ = false;     // just entered: an event at exactly time_ is still due
    std::uint32_t entries_ = 0;  // counts state entries, so an advance notices a handler's play()
    Ref<SpriteRenderer> renderer_;
    Ref<Clock> clock_;  // its object's clock, found once it is enabled (the tree is whole by then)
    AnimationSystem* system_ = nullptr;  // set while registered
    std::size_t systemIndex_ = 0;
};

}  // namespace engine
