/*
 * Keeps tween records in reusable slots and moves them on once per advance. create takes the start
 * value with read, fills a slot and lists it in order_, or in pending_ while an advance is
 * running. advance checks that the targets still exist, lets step write the eased value, and calls
 * finish for a tween at its end, which writes the exact last value and runs the completion.
 * Killing only marks a record dead and a later pass of advance releases its slot, so callbacks may
 * create or kill tweens while the list is being walked.
 */
#include "engine/tween/tween_manager.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/services/debug_log.h"

namespace engine {

namespace {

Vec3 toVec3(const TweenManager::Value& v) { return {v[0], v[1], v[2]}; }
TweenManager::Value fromVec3(Vec3 v) { return {v.x, v.y, v.z, 0}; }
TweenManager::Value fromColor(Color c) { return {c.r, c.g, c.b, c.a}; }
Color toColor(const TweenManager::Value& v) { return {v[0], v[1], v[2], v[3]}; }

}  // namespace

TweenManager::TweenManager(Engine& engine) : engine_(engine) {
    // Enough room that an ordinary scene never grows the arrays mid-game.
    order_.reserve(256);
    pending_.reserve(64);
}

TweenManager::~TweenManager() = default;

// ---------------------------------------------------------------- making

Tween TweenManager::create(Plan plan) {
    if (!plan.owner) throw std::invalid_argument("a tween needs an owner object");
    // An owner already on its way out gets an empty handle, while a missing owner is a caller's
    // error and throws.
    if (!plan.owner->alive()) return {};

    Record fresh;
    fresh.kind = plan.kind;
    fresh.owner = plan.owner;
    fresh.ownerToken = plan.owner->watch();
    if (plan.guard) {
        // The flag is needed beside the token: an empty weak pointer also counts as expired, so
        // without it an unguarded tween would look as if its component had gone.
        fresh.guarded = true;
        fresh.guardToken = plan.guard->watch();
    }
    fresh.component = plan.component;
    fresh.material = std::move(plan.material);
    fresh.parameter = std::move(plan.parameter);
    fresh.getter = std::move(plan.getter);
    fresh.setter = std::move(plan.setter);
    fresh.to = plan.to;
    // Zero, negative and NaN durations all fail the comparison and become 0, which step treats as
    // a pass that is over at once.
    fresh.duration = plan.duration > 0 ? plan.duration : 0;
    fresh.from = read(fresh);  // before taking a slot: a throwing getter leaves nothing behind
    fresh.alive = true;

    std::uint32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
        // The slot's generation must survive the move below. A fresh record starts at 1, so
        // overwriting a slot at generation 4 without this would let handles from its first use
        // match again.
        fresh.generation = records_[slot].generation;
        records_[slot] = std::move(fresh);
    } else {
        slot = static_cast<std::uint32_t>(records_.size());
        records_.push_back(std::move(fresh));
    }
    ++activeCount_;
    // One made while the tweens advance (in a completion) starts with the next frame.
    (advancing_ ? pending_ : order_).push_back(slot);
    return Tween(this, slot, records_[slot].generation);
}

// ---------------------------------------------------------------- values

TweenManager::Value TweenManager::read(const Record& r) const {
    // A getter takes precedence over the kind, and write treats a setter the same way.
    // Custom-style kinds without a getter start from zeros.
    if (r.getter) return r.getter();
    Transform& t = r.owner->transform();
    switch (r.kind) {
        case TweenKind::Move: return fromVec3(t.position());
        case TweenKind::LocalMove: return fromVec3(t.localPosition());
        case TweenKind::LocalMoveX: return {t.localPosition().x, 0, 0, 0};
        case TweenKind::LocalMoveY: return {t.localPosition().y, 0, 0, 0};
        case TweenKind::LocalMoveZ: return {t.localPosition().z, 0, 0, 0};
        case TweenKind::Scale: return fromVec3(t.localScale());
        case TweenKind::ScaleX: return {t.localScale().x, 0, 0, 0};
        case TweenKind::ScaleY: return {t.localScale().y, 0, 0, 0};
        case TweenKind::Rotate: return fromVec3(t.localEulerAngles());
        case TweenKind::Fade:
            if (r.component) return {static_cast<const SpriteRenderer*>(r.component)->color.a, 0, 0, 0};
            break;
        case TweenKind::Color:
            if (r.component) return fromColor(static_cast<const SpriteRenderer*>(r.component)->color);
            break;
        case TweenKind::MaterialFloat:
            if (r.material) return {r.material->get(r.parameter), 0, 0, 0};
            break;
        case TweenKind::CameraSize:
            if (r.component) return {static_cast<const Camera*>(r.component)->orthographicSize, 0, 0, 0};
            break;
        case TweenKind::Custom:
        case TweenKind::FillAmount:
        case TweenKind::Typewriter: break;
    }
    return {};
}

void TweenManager::write(Record& r, const Value& v) {
    if (r.setter) {
        r.setter(v);
        return;
    }
    Transform& t = r.owner->transform();
    switch (r.kind) {
        case TweenKind::Move: t.setPosition(toVec3(v)); return;
        case TweenKind::LocalMove: t.setLocalPosition(toVec3(v)); return;
        case TweenKind::LocalMoveX: {
            // Reads the position again at each write and replaces one axis, so tweens on the other
            // axes, or code that moves them, are not overwritten. The other single-axis cases do
            // the same.
            Vec3 p = t.localPosition();
            p.x = v[0];
            t.setLocalPosition(p);
            return;
        }
        case TweenKind::LocalMoveY: {
            Vec3 p = t.localPosition();
            p.y = v[0];
            t.setLocalPosition(p);
            return;
        }
        case TweenKind::LocalMoveZ: {
            Vec3 p = t.localPosition();
            p.z = v[0];
            t.setLocalPosition(p);
            return;
        }
        case TweenKind::Scale: t.setLocalScale(toVec3(v)); return;
        case TweenKind::ScaleX: {
            Vec3 s = t.localScale();
            s.x = v[0];
            t.setLocalScale(s);
            return;
        }
        case TweenKind::ScaleY: {
            Vec3 s = t.localScale();
            s.y = v[0];
            t.setLocalScale(s);
            return;
        }
        case TweenKind::Rotate: t.setLocalEulerAngles(toVec3(v)); return;
        case TweenKind::Fade:
            if (r.component) static_cast<SpriteRenderer*>(r.component)->color.a = v[0];
            return;
        case TweenKind::Color:
            if (r.component) static_cast<SpriteRenderer*>(r.component)->color = toColor(v);
            return;
        case TweenKind::MaterialFloat:
            if (r.material) r.material->set(r.parameter, v[0]);
            return;
        case TweenKind::CameraSize:
            if (r.component) static_cast<Camera*>(r.component)->orthographicSize = v[0];
            return;
        case TweenKind::Custom:
        case TweenKind::FillAmount:
        case TweenKind::Typewriter: return;
    }
}

// ---------------------------------------------------------------- running

bool TweenManager::targetsAlive(const Record& r) const {
    return !r.ownerToken.expired() && (!r.guarded || !r.guardToken.expired());
}

// On true nothing has been written for the end of the tween; the caller must call finish, which
// writes the exact end value instead of an eased one.
bool TweenManager::step(Record& r, float dt) {
    if (r.delay > 0) {
        r.delay -= dt;
        if (r.delay > 0) return false;
        // With 0.1 s of delay left and a frame of 0.25 s, delay becomes -0.15 and the tween starts
        // with 0.15 s already counted.
        dt = -r.delay;  // the part of this frame after the wait counts
        r.delay = 0;
        if (r.delayed) {
            r.delayed = false;
            // The target may have moved during the wait, so the tween starts from where it is now,
            // not from the value create saw.
            r.from = read(r);
        }
    }
    r.elapsed += dt;
    // One long frame can cover several passes. With duration 1, loops 3 and elapsed 2.3, the loop
    // goes to pass 2 with 0.3 left; only reaching the end of pass 2 returns true. A loops value of
    // 0 ends after one pass, just as 1 does.
    while (r.elapsed >= r.duration) {
        if (r.loops >= 0 && r.loop + 1 >= r.loops) return true;
        // Endless loops only need the parity of the pass, which keeps the counter small.
        r.loop = r.loops < 0 ? (r.loop + 1) % 2 : r.loop + 1;
        r.elapsed -= r.duration;
        // Subtracting a zero duration would never end this loop for an endless tween, so a
        // zero-length tween moves on by one pass per call.
        if (r.duration <= 0) {
            r.elapsed = 0;
            break;
        }
    }
    const float linear = r.duration > 0 ? r.elapsed / r.duration : 1;
    const bool backwards = r.yoyo && r.loop % 2 == 1;
    // On a backward pass the progress is mirrored before easing, so the value retraces the forward
    // curve: at linear 0.25 it stands where the forward pass stood at 0.75.
    const float k = applyEase(r.ease, backwards ? 1 - linear : linear);
    Value v;
    for (std::size_t i = 0; i < v.size(); ++i) v[i] = r.from[i] + (r.to[i] - r.from[i]) * k;
    write(r, v);
    return false;
}

void TweenManager::finish(std::uint32_t slot) {
    Record& r = records_[slot];
    // Taken before the write and the callback, since either may destroy the owner; the log then
    // falls back to a placeholder name.
    const Ref<SceneObject> owner = r.owner;
    // A yoyo with an even number of passes comes home: with loops 2 the last pass is number 1,
    // which is odd, so the final value is the start.
    const bool endsAtStart = r.yoyo && r.loop % 2 == 1;
    try {
        write(r, endsAtStart ? r.from : r.to);
    } catch (const std::exception& e) {
        // A failed final write ends the tween without its completion.
        markDead(r);
        logFailure(owner ? owner->name() : std::string("(destroyed)"), "", e.what());
        return;
    } catch (...) {
        markDead(r);
        logFailure(owner ? owner->name() : std::string("(destroyed)"), "", "unknown exception");
        return;
    }
    // Marked dead before the callback, so a kill or complete on this tween's own handle from
    // inside it finds nothing. The slot is not on the free list yet, so a tween made there cannot
    // take it.
    markDead(r);
    // Taken out of the record before the call, so that the callback runs at most once.
    const std::function<void()> callback = std::exchange(r.onComplete, nullptr);
    if (!callback) return;
    try {
        callback();
    } catch (const std::exception& e) {
        logFailure(owner ? owner->name() : std::string("(destroyed)"), " completion", e.what());
    } catch (...) {
        logFailure(owner ? owner->name() : std::string("(destroyed)"), " completion", "unknown exception");
    }
}

void TweenManager::markDead(Record& r) {
    // Makes repeated calls harmless, so activeCount_ drops once per tween. It drops here, before
    // the slot is freed.
    if (!r.alive) return;
    r.alive = false;
    --activeCount_;
}

void TweenManager::release(std::uint32_t slot) {
    Record& r = records_[slot];
    // Drop what the tween held (closures, material) now rather than when the slot is reused.
    r.getter = nullptr;
    r.setter = nullptr;
    r.onComplete = nullptr;
    r.material.reset();
    r.ownerToken.reset();
    r.guardToken.reset();
    // Outdates the handles to the finished tween before the slot can be handed out again.
    ++r.generation;
    freeSlots_.push_back(slot);
}

void TweenManager::logFailure(const std::string& ownerName, const char* what, const std::string& message) {
    // The what text is either empty or starts with its own space, as in " completion", so the
    // words join correctly.
    engine_.log().write("Exception in tween" + std::string(what) + " on " + ownerName + ": " + message);
}

void TweenManager::advance(float deltaTime, float unscaledDeltaTime) {
    advancing_ = true;
    // Survivors are moved down in place: slots 5, 8, 2 with 8 dead become 5, 2. kept never passes
    // i, so no unread entry is overwritten and creation order holds.
    std::size_t kept = 0;
    // order_ does not grow during the pass: tweens made now wait in pending_.
    for (std::size_t i = 0; i < order_.size(); ++i) {
        const std::uint32_t slot = order_[i];
        Record& r = records_[slot];
        // Killed since the last frame, or by the callback of a tween earlier in this pass.
        if (!r.alive) {
            release(slot);
            continue;
        }
        if (!targetsAlive(r)) {
            markDead(r);  // the owner went away: no completion
            release(slot);
            continue;
        }
        bool done = false;
        try {
            done = step(r, r.unscaled ? unscaledDeltaTime : deltaTime);
        } catch (const std::exception& e) {
            markDead(r);
            logFailure(r.owner->name(), "", e.what());
        } catch (...) {
            markDead(r);
            logFailure(r.owner->name(), "", "unknown exception");
        }
        if (done) finish(slot);
        // Catches finished and failed tweens as well as one killed from its own setter, and frees
        // their slots in the same pass.
        if (!r.alive) {
            release(slot);
            continue;
        }
        order_[kept++] = slot;
    }
    order_.resize(kept);
    // Appended after the shrink, so the newcomers follow the older tweens. Some may have been
    // killed already; the next pass releases them.
    order_.insert(order_.end(), pending_.begin(), pending_.end());
    pending_.clear();
    advancing_ = false;
}

// ---------------------------------------------------------------- handles and kills

TweenManager::Record* TweenManager::find(std::uint32_t slot, std::uint32_t generation) {
    if (slot >= records_.size()) return nullptr;
    Record& r = records_[slot];
    return (r.generation == generation && r.alive) ? &r : nullptr;
}

void TweenManager::kill(std::uint32_t slot, std::uint32_t generation) {
    // The slot is freed by the next advance, which walks past it anyway.
    if (Record* r = find(slot, generation)) markDead(*r);
}

void TweenManager::complete(std::uint32_t slot, std::uint32_t generation) {
    Record* r = find(slot, generation);
    if (!r) return;
    // Handles can be used between frames, after the target has gone, so the check made by advance
    // is repeated here.
    if (!targetsAlive(*r)) {
        markDead(*r);
        return;
    }
    if (r->delayed) {
        r->delayed = false;
        // Completing during the delay still needs a current start value, because a yoyo may end on
        // it.
        r->from = read(*r);
    }
    // Finishing skips any passes still to come: the tween ends where its last pass would.
    if (r->loops > 0) r->loop = r->loops - 1;
    // With loops 3 the pass is now 2. An endless tween keeps its present pass, so a yoyo stops at
    // the end it was heading for.
    finish(slot);
}

void TweenManager::killTarget(const SceneObject& target) {
    for (const std::uint32_t slot : order_)
        if (Record& r = records_[slot]; r.alive && r.owner == &target) markDead(r);
    // Tweens made during the current advance are listed only here until it ends, so both lists
    // must be searched.
    for (const std::uint32_t slot : pending_)
        if (Record& r = records_[slot]; r.alive && r.owner == &target) markDead(r);
}

// Matches the exact kind: killing LocalMove leaves a LocalMoveX on the same object running.
void TweenManager::killTarget(const SceneObject& target, TweenKind kind) {
    for (const std::uint32_t slot : order_)
        if (Record& r = records_[slot]; r.alive && r.owner == &target && r.kind == kind) markDead(r);
    for (const std::uint32_t slot : pending_)
        if (Record& r = records_[slot]; r.alive && r.owner == &target && r.kind == kind) markDead(r);
}

}  // namespace engine
