/*
 * Runs a state machine over the controller's states, moving it on by one slice of game time per
 * frame. Parameter values, the current state and the time spent in it live here, as indexes into
 * the controller's lists. A step takes a transition whose conditions already hold, moves time to
 * the earliest exit point or the end of the frame, fires the events passed on the way, and repeats
 * in the next state with the time left over. Handlers may call back into the animator, so state
 * entries are counted and a step ends when the count moves. The sprite is chosen last, from where
 * time stopped.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/animation/animation_system.h"
#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/services/debug_log.h"

namespace engine {

namespace {

// A chain of exit-time transitions through empty states could otherwise spin for ever
// inside one frame; the rest of the chain waits for the next frame.
constexpr int kMaxTransitionsPerFrame = 8;
// On a very short looping clip a long frame covers many passes; only the latest fire.
constexpr double kMaxPassesPerFrame = 16;

}  // namespace

Animator::Animator(AnimatorControllerRef controller) : controller_(std::move(controller)) {}

// The system's list holds plain pointers, so the slot must be emptied before this object goes. If
// the system was destroyed first, it has already set system_ to null.
Animator::~Animator() {
    if (system_) system_->remove(*this);
}

// The reset is required: state_ and values_ are positions in the old controller's lists. It also
// raises entries_, which stops a fireEvents pass that is under way.
void Animator::setController(AnimatorControllerRef controller) {
    controller_ = std::move(controller);
    reset();
}

void Animator::onEnable() {
    reset();
    clock_ = object().getInParent<Clock>();
    engine().animation().add(*this);
}

void Animator::onDisable() {
    // Besides emptying the slot, this nulls system_, which is how fireEvents learns that a handler
    // switched the animator off.
    if (system_) system_->remove(*this);
}

// ---------------------------------------------------------------- parameters

void Animator::report(const std::string& key, const std::string& message) const {
    if (controller_ && controller_->reportOnce(key)) engine().log().write(message);
}

// A parameter of the wrong type counts as missing, so a setter can't write a field of Value that
// the conditions on that parameter never read.
int Animator::lookup(const std::string& name, AnimatorParameterType type) const {
    if (!controller_) return -1;
    const int index = controller_->parameterIndex(name);
    if (index >= 0 && controller_->parameters()[static_cast<std::size_t>(index)].type == type) return index;
    report(std::string("parameter:") + parameterTypeName(type) + ":" + name,
           "Animator on " + object().name() + ": no " + parameterTypeName(type) + " parameter '" + name + "'");
    return -1;
}

void Animator::setTrigger(const std::string& name) {
    if (const int i = lookup(name, AnimatorParameterType::Trigger); i >= 0) values_[static_cast<std::size_t>(i)].b = true;
}

void Animator::resetTrigger(const std::string& name) {
    if (const int i = lookup(name, AnimatorParameterType::Trigger); i >= 0) values_[static_cast<std::size_t>(i)].b = false;
}

void Animator::setBool(const std::string& name, bool value) {
    if (const int i = lookup(name, AnimatorParameterType::Bool); i >= 0) values_[static_cast<std::size_t>(i)].b = value;
}

void Animator::setInteger(const std::string& name, int value) {
    if (const int i = lookup(name, AnimatorParameterType::Int); i >= 0) values_[static_cast<std::size_t>(i)].i = value;
}

void Animator::setFloat(const std::string& name, float value) {
    if (const int i = lookup(name, AnimatorParameterType::Float); i >= 0) values_[static_cast<std::size_t>(i)].f = value;
}

bool Animator::getTrigger(const std::string& name) const {
    const int i = lookup(name, AnimatorParameterType::Trigger);
    return i >= 0 && values_[static_cast<std::size_t>(i)].b;
}

bool Animator::getBool(const std::string& name) const {
    const int i = lookup(name, AnimatorParameterType::Bool);
    return i >= 0 && values_[static_cast<std::size_t>(i)].b;
}

int Animator::getInteger(const std::string& name) const {
    const int i = lookup(name, AnimatorParameterType::Int);
    return i >= 0 ? values_[static_cast<std::size_t>(i)].i : 0;
}

float Animator::getFloat(const std::string& name) const {
    const int i = lookup(name, AnimatorParameterType::Float);
    return i >= 0 ? values_[static_cast<std::size_t>(i)].f : 0.0f;
}

// ---------------------------------------------------------------- states

const AnimatorState& Animator::current() const { return controller_->states()[static_cast<std::size_t>(state_)]; }

const AnimatorState* Animator::state() const {
    if (!controller_ || state_ < 0) return nullptr;
    return &controller_->states()[static_cast<std::size_t>(state_)];
}

const std::string& Animator::currentStateName() const {
    static const std::string none;
    const AnimatorState* s = state();
    return s ? s->name : none;
}

// A one-shot clip keeps counting past its end: 0.75 s into a 0.5 s clip gives 1.5, so test for 1
// or more, not for exactly 1.
float Animator::normalizedTime() const {
    const AnimatorState* s = state();
    if (!s || !s->clip || s->clip->length() <= 0) return 1;
    return static_cast<float>(time_ / s->clip->length());
}

// Common to every change of state, including a return to the same one, which is why fireEvents
// compares entries_ and not state_. It leaves the sprite alone; callers update it once they are
// done.
void Animator::enter(int state, double time) {
    state_ = state;
    time_ = time;
    fresh_ = true;
    ++entries_;
}

void Animator::reset() {
    // values_ is rebuilt in the controller's parameter order, because conditions address it by
    // that index. Triggers start unset.
    values_.clear();
    if (controller_)
        for (const AnimatorParameter& p : controller_->parameters())
            values_.push_back(Value{p.type == AnimatorParameterType::Bool && p.defaultBool, p.defaultInt, p.defaultFloat});
    enter(controller_ ? controller_->defaultState() : -1, 0);
    applySprite();
}

// Skips all conditions and leaves the parameters as they are. Called from an event handler, it
// ends the current step, and the new state starts to move on the next frame.
void Animator::play(const std::string& stateName, float normalizedTime) {
    if (!controller_) return;
    const int index = controller_->stateIndex(stateName);
    if (index < 0) {
        report("state:" + stateName, "Animator on " + object().name() + ": no state '" + stateName + "'");
        return;
    }
    const auto& clip = controller_->states()[static_cast<std::size_t>(index)].clip;
    const double length = clip ? clip->length() : 0;
    // Shares above 1 are kept: 1.5 on a looping 0.5 s clip starts at 0.75 s, half way through the
    // second pass.
    enter(index, std::max(0.0f, normalizedTime) * length);
    applySprite();
}

// ---------------------------------------------------------------- transitions

bool Animator::holds(const AnimatorTransition& t) const {
    // All conditions must hold, so a transition without any holds at once.
    for (const AnimatorCondition& c : t.conditions()) {
        const Value& v = values_[c.parameter];
        bool ok = false;
        switch (c.test) {
            case AnimatorCondition::Test::TriggerSet: ok = v.b; break;
            case AnimatorCondition::Test::BoolIs: ok = v.b == c.boolValue; break;
            case AnimatorCondition::Test::IntEquals: ok = v.i == c.intValue; break;
            case AnimatorCondition::Test::IntNotEquals: ok = v.i != c.intValue; break;
            case AnimatorCondition::Test::IntGreater: ok = v.i > c.intValue; break;
            case AnimatorCondition::Test::IntLess: ok = v.i < c.intValue; break;
            case AnimatorCondition::Test::FloatGreater: ok = v.f > c.floatValue; break;
            case AnimatorCondition::Test::FloatLess: ok = v.f < c.floatValue; break;
        }
        if (!ok) return false;
    }
    return true;
}

// Any-state transitions are tried before the state's own, and within each list the one added first
// wins.
int Animator::conditionTransition() const {
    const AnimatorController& c = *controller_;
    for (const std::size_t index : c.anyStateTransitions()) {
        const AnimatorTransition& t = c.transitions()[index];
        // Without this, a bool that stays true would restart its target state every frame.
        if (t.to() == state_ && !t.canTransitionToSelf()) continue;
        if (holds(t)) return static_cast<int>(index);
    }
    for (const std::size_t index : current().transitions) {
        const AnimatorTransition& t = c.transitions()[index];
        if (!t.hasExitTime() && holds(t)) return static_cast<int>(index);
    }
    return -1;
}

// Times here are seconds in the state, not wrapped. Among transitions due at the same moment, the
// one added first wins, since a later one must be strictly earlier to replace it.
int Animator::exitTransition(double from, double to, double& exitAt) const {
    const AnimatorState& s = current();
    const double length = s.clip ? s.clip->length() : 0;
    const bool looping = s.clip && s.clip->loop() && length > 0;
    int best = -1;
    double bestAt = std::numeric_limits<double>::infinity();
    for (const std::size_t index : s.transitions) {
        const AnimatorTransition& t = controller_->transitions()[index];
        if (!t.hasExitTime()) continue;
        // A state without a clip has length 0, so its exit point is reached on entry.
        const double point = t.exitTime() * length;
        double at;
        if (looping) {
            // The exit point comes round once a pass: find its first pass inside the window.
            at = point + std::max(0.0, std::ceil((from - point) / length)) * length;
            // With length 1, point 0.75 and from 1.5, the ceil gives one pass and at is 1.75. If
            // from is itself 1.75, that point was dealt with last step, so the next is 2.75,
            // unless the state was entered right there.
            if (at < from || (at == from && !fresh_)) at += length;
        } else {
            // A one-shot clip stays at its end, so a point already passed stays reached.
            at = std::max(from, point);
        }
        // Conditions are tested last, with the values as they are now, not as they may be at the
        // exit point.
        if (at > to || at >= bestAt || !holds(t)) continue;
        best = static_cast<int>(index);
        bestAt = at;
    }
    exitAt = bestAt;
    return best;
}

// Uses up just the triggers this transition names; others stay set for a later one. Bools and
// numbers are left alone.
void Animator::take(int transition) {
    const AnimatorTransition& t = controller_->transitions()[static_cast<std::size_t>(transition)];
    for (const AnimatorCondition& c : t.conditions())
        if (c.test == AnimatorCondition::Test::TriggerSet) values_[c.parameter].b = false;
    enter(t.to(), 0);
}

// ---------------------------------------------------------------- the frame

void Animator::advance(float dt) {
    if (!controller_ || state_ < 0) return;
    const double scaled = static_cast<double>(dt) * speed;
    // Written as a negation so that a NaN is held still too.
    if (!(scaled > 0)) {
        // Held still: triggers wait, no events, but the picture stays the state's.
        applySprite();
        return;
    }
    // Parameters set by this frame's updates act on this frame.
    if (const int t = conditionTransition(); t >= 0) take(t);
    // Game time still to spend, before the state's own speed is applied; each hop uses up part of
    // it.
    double remaining = scaled;
    for (int hop = 0; hop < kMaxTransitionsPerFrame; ++hop) {
        const AnimatorState& s = current();
        const double rate = s.speed > 0 ? s.speed : 0;
        const double from = time_;
        const double to = from + remaining * rate;
        double exitAt = 0;
        // Only the earliest exit is looked for, so events after it belong to a state already left
        // and don't fire.
        const int exit = exitTransition(from, to, exitAt);
        const double until = exit >= 0 ? exitAt : to;
        const bool inclusive = fresh_;
        // Cleared before the events fire, so that a handler's play() can set it again for the
        // state it enters.
        fresh_ = false;
        time_ = until;
        // On false the state or the registration has changed, so exit may no longer be a valid
        // index and nothing more may be done with it.
        if (!fireEvents(from, until, inclusive)) return;
        if (exit < 0) break;
        // What is left of the frame runs on in the next state.
        remaining = rate > 0 ? (to - until) / rate : 0;
        // With a state speed of 2, from 0.4, exit at 0.5 and to at 0.6, the 0.1 s overshoot is
        // worth 0.05 s of game time in the next state.
        take(exit);
        if (const int t = conditionTransition(); t >= 0) take(t);
    }
    applySprite();
}

// The window is open at from and closed at to, so an event on the border of two frames fires once.
// inclusive closes the start as well for a state just entered, or an event at time 0 would be
// missed.
bool Animator::fireEvents(double from, double to, bool inclusive) {
    const AnimatorState* s = state();
    if (!s || !s->clip || s->clip->events().empty()) return true;
    const AnimationClipRef clip = s->clip;  // held: a handler may swap the controller away
    const std::uint32_t entry = entries_;
    const auto& events = clip->events();
    const double length = clip->length();
    const auto due = [&](double at) { return (at > from || (inclusive && at >= from)) && at <= to; };
    // A handler may deactivate the object, or start another state; the rest of this
    // clip's events are then no longer due.
    const auto goOn = [&] { return system_ && entries_ == entry; };

    if (clip->loop() && length > 0) {
        // Each pass offsets the event times by whole lengths. On a 0.5 s clip with from 0.45 and
        // to 0.55, an event at 0.02 is not due in pass 0 but is in pass 1, at 0.52.
        double pass = std::floor(std::max(from, 0.0) / length);
        const double lastPass = std::floor(to / length);
        pass = std::max(pass, lastPass - kMaxPassesPerFrame);
        for (; pass <= lastPass; ++pass)
            for (std::size_t i = 0; i < events.size(); ++i) {
                if (!due(pass * length + events[i].time)) continue;
                fire(events[i].name, *clip);
                if (!goOn()) return false;
            }
    } else {
        for (std::size_t i = 0; i < events.size(); ++i) {
            if (!due(events[i].time)) continue;
            fire(events[i].name, *clip);
            if (!goOn()) return false;
        }
    }
    return true;
}

bool Animator::fire(const std::string& event, const AnimationClip& clip) {
    SceneObject& o = object();
    bool handled = false;
    // By index, with the count taken first: a handler may add components (and the list
    // only shrinks at the end of the frame).
    const std::size_t count = o.components().size();
    for (std::size_t i = 0; i < count && i < o.components().size(); ++i)
        if (o.components()[i]->fireAnimationEvent(event)) handled = true;
    if (!handled)
        report("event:" + event, "Animation event '" + event + "' of clip '" + clip.name() + "' on " + o.name() +
                                     " has no receiver");
    return handled;
}

// Shows the keyframe for time_. A state without a clip or keyframes leaves the previous picture in
// place.
void Animator::applySprite() {
    const AnimatorState* s = state();
    if (!s || !s->clip || s->clip->sprites().empty()) return;
    if (!renderer_) renderer_ = object().get<SpriteRenderer>();
    SpriteRenderer* renderer = renderer_.get();
    if (!renderer) return;
    const AnimationClip& clip = *s->clip;
    const double length = clip.length();
    // time_ is not wrapped: 1.3 s on a looping 0.5 s clip shows the keyframe at 0.3, while a
    // one-shot clip holds its last picture.
    double at = time_;
    if (length <= 0)
        at = 0;
    else if (clip.loop())
        at = std::fmod(time_, length);
    else
        at = std::min(time_, length);
    if (const SpriteKeyframe* k = clip.spriteAt(static_cast<float>(at)); k && renderer->sprite != k->sprite)
        renderer->sprite = k->sprite;
}

}  // namespace engine
