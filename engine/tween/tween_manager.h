#pragma once
// Runs every tween of an engine once a frame (frame step 6). Tweens are made through the
// free functions of tween.h and tween_kinds.h; game code rarely talks to the manager.
//
// Tweens live in slots reused through a free list, so a running tween costs no
// allocation per frame; a handle names a slot and the slot's generation, which changes
// when the slot is reused, so old handles go quiet instead of touching a new tween.

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/tween/tween.h"

namespace engine {

class Component;
class Engine;
class SceneObject;
class Tracked;

class TweenManager {
public:
    explicit TweenManager(Engine& engine);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    /// Frame step 6: advances every tween by game time (or real time for unscaled tweens).
    void advance(float deltaTime, float unscaledDeltaTime);
    /// Kills every tween on the target object; completion callbacks do not run.
    void killTarget(const SceneObject& target);
    /// Kills the target's tweens of one kind.
    void killTarget(const SceneObject& target, TweenKind kind);
    /// Tweens running or waiting out a delay.
    std::size_t activeCount() const { return activeCount_; }

    /// Up to four floats: a float, a Vec3 or a Color.
    using Value = std::array<float, 4>;

    /// What a new tween drives. The built-in kinds are applied directly; Custom-style
    /// tweens go through getter and setter.
    struct Plan {
        TweenKind kind = TweenKind::Custom;
        SceneObject* owner = nullptr;
        const Tracked* guard = nullptr;  ///< a component whose destruction also kills the tween
        Component* component = nullptr;  ///< the sprite or camera of the sprite and camera kinds
        MaterialRef material;
        std::string parameter;
        std::function<Value()> getter;
        std::function<void(const Value&)> setter;
        Value to{};
        float duration = 0;
    };
    /// Makes a tween and reads its start value.
    Tween create(Plan plan);

private:
    friend class Tween;

    struct Record {
        std::uint32_t generation = 1;
        bool alive = false;
        bool unscaled = false;
        bool yoyo = false;
        bool delayed = false;  // a delay was set: read the start again when it ends
        TweenKind kind = TweenKind::Custom;
        Ease ease = Ease::OutQuad;
        int loops = 1;  // -1: for ever
        int loop = 0;
        float duration = 0;
        float elapsed = 0;
        float delay = 0;
        SceneObject* owner = nullptr;
        std::weak_ptr<const int> ownerToken;
        std::weak_ptr<const int> guardToken;
        bool guarded = false;
        Component* component = nullptr;
        MaterialRef material;
        std::string parameter;
        std::function<Value()> getter;
        std::function<void(const Value&)> setter;
        std::function<void()> onComplete;
        Value from{};
        Value to{};
    };

    Record* find(std::uint32_t slot, std::uint32_t generation);
    bool targetsAlive(const Record& r) const;
    Value read(const Record& r) const;
    void write(Record& r, const Value& v);
    /// Moves one tween on by dt; returns true when it has just reached its end.
    bool step(Record& r, float dt);
    void finish(std::uint32_t slot);
    void markDead(Record& r);
    void release(std::uint32_t slot);
    void logFailure(const std::string& ownerName, const char* what, const std::string& message);

    void kill(std::uint32_t slot, std::uint32_t generation);
    void complete(std::uint32_t slot, std::uint32_t generation);

    Engine& engine_;
    std::deque<Record> records_;  // a deque: a record stays put while a callback makes more
    std::vector<std::uint32_t> freeSlots_;
    std::vector<std::uint32_t> order_;    // running slots in creation order
    std::vector<std::uint32_t> pending_;  // made during an advance: join the next one
    bool advancing_ = false;
    std::size_t activeCount_ = 0;
};

}  // namespace engine
