#pragma once
// The shared description of how one kind of object animates: its parameters with their
// defaults, its states (each a clip played at a speed), the default state, and the
// transitions between states. One controller serves every animator of that kind; the
// values of the parameters live in each Animator.
//
//   auto controller = std::make_shared<AnimatorController>();
//   controller->addBool("Run").addTrigger("Att");
//   controller->addState("Idle", idleClip).addState("Run", runClip).addState("Att", attackClip);
//   controller->addTransition("Idle", "Run").whenBool("Run", true);
//   controller->addTransition("Run", "Idle").whenBool("Run", false);
//   controller->addAnyStateTransition("Att").whenTrigger("Att");
//   controller->addTransition("Att", "Idle").afterExitTime();
//
// Names are checked as the controller is built: an unknown state or parameter, a name
// used twice, or a condition on a parameter of another type throws std::invalid_argument.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace engine {

class AnimatorController;

enum class AnimatorParameterType : std::uint8_t { Trigger, Bool, Int, Float };
/// "trigger", "bool", "int" or "float", for messages.
const char* parameterTypeName(AnimatorParameterType type);

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    bool defaultBool = false;
    int defaultInt = 0;
    float defaultFloat = 0;
};

struct AnimatorCondition {
    enum class Test : std::uint8_t { TriggerSet, BoolIs, IntEquals, IntNotEquals, IntGreater, IntLess, FloatGreater, FloatLess };
    std::size_t parameter = 0;  ///< index into the controller's parameters
    Test test = Test::TriggerSet;
    bool boolValue = false;
    int intValue = 0;
    float floatValue = 0;
};

/// A transition from one state (or from any state) to another. All of its conditions must
/// hold; with an exit time it is taken only once the state's clip has reached that point.
/// Taking it consumes (resets) the triggers its conditions name.
class AnimatorTransition {
public:
    static constexpr int kAnyState = -1;

    AnimatorTransition& whenTrigger(const std::string& trigger);
    AnimatorTransition& whenBool(const std::string& name, bool value);
    AnimatorTransition& whenIntEquals(const std::string& name, int value);
    AnimatorTransition& whenIntNotEquals(const std::string& name, int value);
    AnimatorTransition& whenIntGreater(const std::string& name, int value);
    AnimatorTransition& whenIntLess(const std::string& name, int value);
    AnimatorTransition& whenFloatGreater(const std::string& name, float value);
    AnimatorTransition& whenFloatLess(const std::string& name, float value);
    /// Waits for the clip to reach this share of its length (1: its end). On a looping clip
    /// the point comes round once a loop; on a one-shot clip it stays reached. Only for
    /// transitions from a state, not from any state.
    AnimatorTransition& afterExitTime(float normalizedTime = 1);
    /// From any state only: may also restart the state it leads to (off by default, so that
    /// a condition that stays true does not restart the state every frame).
    AnimatorTransition& allowSelf(bool allow = true);

    int from() const { return from_; }
    int to() const { return to_; }
    const std::vector<AnimatorCondition>& conditions() const { return conditions_; }
    bool hasExitTime() const { return hasExitTime_; }
    float exitTime() const { return exitTime_; }
    bool canTransitionToSelf() const { return allowSelf_; }

private:
    friend class AnimatorController;
    AnimatorTransition(AnimatorController& owner, int from, int to) : owner_(&owner), from_(from), to_(to) {}
    AnimatorTransition& add(const std::string& name, AnimatorParameterType type, AnimatorCondition condition);

    AnimatorController* owner_;
    int from_;
    int to_;
    std::vector<AnimatorCondition> conditions_;
    bool hasExitTime_ = false;
    float exitTime_ = 1;
    bool allowSelf_ = false;
};

struct AnimatorState {
    std::string name;
    AnimationClipRef clip;  ///< may be null: a state that only waits for its transitions
    float speed = 1;
    std::vector<std::size_t> transitions;  ///< indices into the controller's transitions, in the order added
};

class AnimatorController {
public:
    AnimatorController() = default;
    // Transitions point back at their controller, so it stays where it was made.
    AnimatorController(const AnimatorController&) = delete;
    AnimatorController& operator=(const AnimatorController&) = delete;

    AnimatorController& addTrigger(const std::string& name);
    AnimatorController& addBool(const std::string& name, bool defaultValue = false);
    AnimatorController& addInt(const std::string& name, int defaultValue = 0);
    AnimatorController& addFloat(const std::string& name, float defaultValue = 0);

    /// The first state added is the default until setDefaultState says otherwise.
    AnimatorController& addState(const std::string& name, AnimationClipRef clip, float speed = 1);
    AnimatorController& setDefaultState(const std::string& name);

    /// The reference stays valid for the controller's life.
    AnimatorTransition& addTransition(const std::string& from, const std::string& to);
    AnimatorTransition& addAnyStateTransition(const std::string& to);

    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    const std::vector<AnimatorState>& states() const { return states_; }
    const std::deque<AnimatorTransition>& transitions() const { return transitions_; }
    /// Transitions from any state, in the order added; they are checked before a state's own.
    const std::vector<std::size_t>& anyStateTransitions() const { return anyState_; }
    int defaultState() const { return defaultState_; }

    /// -1 when there is no such parameter or state.
    int parameterIndex(const std::string& name) const;
    int stateIndex(const std::string& name) const;

    /// True the first time a key is reported on this controller: problems shared by every
    /// animator of a kind (an event nobody handles, a misspelt parameter) are logged once.
    bool reportOnce(const std::string& key) const;

private:
    AnimatorController& addParameter(AnimatorParameter parameter);
    int requireState(const std::string& name) const;

    std::vector<AnimatorParameter> parameters_;
    std::unordered_map<std::string, int> parameterIndex_;
    std::vector<AnimatorState> states_;
    std::unordered_map<std::string, int> stateIndex_;
    std::deque<AnimatorTransition> transitions_;  // a deque: references handed out stay valid
    std::vector<std::size_t> anyState_;
    int defaultState_ = -1;
    mutable std::set<std::string> reported_;
};

using AnimatorControllerRef = std::shared_ptr<const AnimatorController>;

}  // namespace engine
