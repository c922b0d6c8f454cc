/*
 * Builds the description of a state machine that animators then play: parameters, states and the
 * transitions between them. Names are turned into list positions here, so an animator can compare
 * and jump by index during a frame. Parameters must therefore be added before conditions that use
 * them, and states before transitions that join them; a name that is unknown, doubled or of the
 * wrong type throws while building. At run time an unknown name gives -1, which the animator
 * reports once.
 */
#include "engine/animation/animator_controller.h"

#include <stdexcept>
#include <utility>

namespace engine {

const char* parameterTypeName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Trigger: return "trigger";
        case AnimatorParameterType::Bool: return "bool";
        case AnimatorParameterType::Int: return "int";
        case AnimatorParameterType::Float: return "float";
    }
    return "parameter";
}

// ---------------------------------------------------------------- transitions

AnimatorTransition& AnimatorTransition::add(const std::string& name, AnimatorParameterType type,
                                            AnimatorCondition condition) {
    // The type is checked here because Animator::holds reads the field of the value that the test
    // implies, without looking at the parameter's type.
    const int index = owner_->parameterIndex(name);
    if (index < 0) throw std::invalid_argument("animator condition on unknown parameter '" + name + "'");
    const AnimatorParameterType actual = owner_->parameters()[static_cast<std::size_t>(index)].type;
    if (actual != type)
        throw std::invalid_argument("animator parameter '" + name + "' is a " + parameterTypeName(actual) + ", not a " +
                                    parameterTypeName(type));
    // Replaces the 0 that the when functions pass as a placeholder. Conditions on one transition
    // add up: all of them must hold.
    condition.parameter = static_cast<std::size_t>(index);
    conditions_.push_back(condition);
    return *this;
}

// Taking the transition clears the trigger again, unlike a bool, which stays as it was set.
AnimatorTransition& AnimatorTransition::whenTrigger(const std::string& trigger) {
    return add(trigger, AnimatorParameterType::Trigger, {0, AnimatorCondition::Test::TriggerSet, true, 0, 0});
}

AnimatorTransition& AnimatorTransition::whenBool(const std::string& name, bool value) {
    return add(name, AnimatorParameterType::Bool, {0, AnimatorCondition::Test::BoolIs, value, 0, 0});
}

AnimatorTransition& AnimatorTransition::whenIntEquals(const std::string& name, int value) {
    return add(name, AnimatorParameterType::Int, {0, AnimatorCondition::Test::IntEquals, false, value, 0});
}

AnimatorTransition& AnimatorTransition::whenIntNotEquals(const std::string& name, int value) {
    return add(name, AnimatorParameterType::Int, {0, AnimatorCondition::Test::IntNotEquals, false, value, 0});
}

// Strict, as are the other greater and less tests: with value 3, a parameter at 3 does not pass
// but 4 does.
AnimatorTransition& AnimatorTransition::whenIntGreater(const std::string& name, int value) {
    return add(name, AnimatorParameterType::Int, {0, AnimatorCondition::Test::IntGreater, false, value, 0});
}

AnimatorTransition& AnimatorTransition::whenIntLess(const std::string& name, int value) {
    return add(name, AnimatorParameterType::Int, {0, AnimatorCondition::Test::IntLess, false, value, 0});
}

AnimatorTransition& AnimatorTransition::whenFloatGreater(const std::string& name, float value) {
    return add(name, AnimatorParameterType::Float, {0, AnimatorCondition::Test::FloatGreater, false, 0, value});
}

AnimatorTransition& AnimatorTransition::whenFloatLess(const std::string& name, float value) {
    return add(name, AnimatorParameterType::Float, {0, AnimatorCondition::Test::FloatLess, false, 0, value});
}

AnimatorTransition& AnimatorTransition::afterExitTime(float normalizedTime) {
    // The animator tests any-state transitions by their conditions alone, so an exit time on one
    // would have no effect.
    if (from_ == kAnyState) throw std::invalid_argument("a transition from any state has no exit time");
    hasExitTime_ = true;
    // A share of the clip's length, which may exceed 1: 1.5 on a 0.5 s clip puts the exit at 0.75
    // s, in the second pass if the clip loops.
    exitTime_ = normalizedTime > 0 ? normalizedTime : 0;
    return *this;
}

// Matters for any-state transitions only. A state's own transition back to itself is taken without
// asking for this.
AnimatorTransition& AnimatorTransition::allowSelf(bool allow) {
    allowSelf_ = allow;
    return *this;
}

// ---------------------------------------------------------------- controller

AnimatorController& AnimatorController::addParameter(AnimatorParameter parameter) {
    if (parameterIndex_.count(parameter.name))
        throw std::invalid_argument("animator parameter '" + parameter.name + "' is defined twice");
    // The index is the position the parameter is about to take, so it is read before the push.
    // Animators lay out their values in the same order. The name is copied here because the next
    // line moves the parameter away.
    parameterIndex_.emplace(parameter.name, static_cast<int>(parameters_.size()));
    parameters_.push_back(std::move(parameter));
    return *this;
}

AnimatorController& AnimatorController::addTrigger(const std::string& name) {
    return addParameter({name, AnimatorParameterType::Trigger, false, 0, 0});
}

AnimatorController& AnimatorController::addBool(const std::string& name, bool defaultValue) {
    return addParameter({name, AnimatorParameterType::Bool, defaultValue, 0, 0});
}

AnimatorController& AnimatorController::addInt(const std::string& name, int defaultValue) {
    return addParameter({name, AnimatorParameterType::Int, false, defaultValue, 0});
}

AnimatorController& AnimatorController::addFloat(const std::string& name, float defaultValue) {
    return addParameter({name, AnimatorParameterType::Float, false, 0, defaultValue});
}

// The clip may be null; the animator then treats the state as having length 0 and leaves the
// sprite alone.
AnimatorController& AnimatorController::addState(const std::string& name, AnimationClipRef clip, float speed) {
    if (stateIndex_.count(name)) throw std::invalid_argument("animator state '" + name + "' is defined twice");
    stateIndex_.emplace(name, static_cast<int>(states_.size()));
    states_.push_back(AnimatorState{name, std::move(clip), speed, {}});
    // The first state added is the default until setDefaultState names another.
    if (defaultState_ < 0) defaultState_ = 0;
    return *this;
}

AnimatorController& AnimatorController::setDefaultState(const std::string& name) {
    defaultState_ = requireState(name);
    return *this;
}

int AnimatorController::requireState(const std::string& name) const {
    const int index = stateIndex(name);
    if (index < 0) throw std::invalid_argument("unknown animator state '" + name + "'");
    return index;
}

// Both names are resolved before either list changes, so a throw leaves the controller as it was.
// The order of calls matters, since the animator prefers the transition added first when several
// are due together.
AnimatorTransition& AnimatorController::addTransition(const std::string& from, const std::string& to) {
    const int fromIndex = requireState(from);
    const int toIndex = requireState(to);
    // The state stores the position the transition will have after the next push, so these two
    // lines must stay in this order.
    states_[static_cast<std::size_t>(fromIndex)].transitions.push_back(transitions_.size());
    transitions_.push_back(AnimatorTransition(*this, fromIndex, toIndex));
    return transitions_.back();
}

AnimatorTransition& AnimatorController::addAnyStateTransition(const std::string& to) {
    const int toIndex = requireState(to);
    // Kept apart from the states' own lists, because the animator tries these first, whatever
    // state it is in.
    anyState_.push_back(transitions_.size());
    transitions_.push_back(AnimatorTransition(*this, AnimatorTransition::kAnyState, toIndex));
    return transitions_.back();
}

int AnimatorController::parameterIndex(const std::string& name) const {
    const auto it = parameterIndex_.find(name);
    return it == parameterIndex_.end() ? -1 : it->second;
}

// Gives -1 for an unknown name where requireState throws: Animator::play logs such a name and
// carries on.
int AnimatorController::stateIndex(const std::string& name) const {
    const auto it = stateIndex_.find(name);
    return it == stateIndex_.end() ? -1 : it->second;
}

// True just the first time a key is seen. The set belongs to the controller, so many animators
// sharing it log a missing name once between them; callers prefix the key with its kind, such as
// state: or event:, to keep equal names apart.
bool AnimatorController::reportOnce(const std::string& key) const { return reported_.insert(key).second; }

}  // namespace engine
