#pragma once
// Shared by the physics tests: a component that writes down every physics event it gets.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"

namespace physics_test {

/// Lines like "Zone enter Hero": receiver, event, the other collider's object.
using EventLog = std::vector<std::string>;

struct EventRecorder : engine::Component {
    explicit EventRecorder(EventLog* log) : events(log) {}
    EventLog* events;
    void note(const std::string& what, const engine::Collider& other) {
        events->push_back(object().name() + " " + what + " " + other.object().name());
    }
    void onTriggerEnter(engine::Collider& other) override { note("enter", other); }
    void onTriggerExit(engine::Collider& other) override { note("exit", other); }
    void onCollisionEnter(const engine::Collision& c) override { note("hit", *c.collider); }
};

/// Steps whole frames of 1/60 s; at least one fixed step runs every two frames.
inline void frames(engine::Engine& e, int count) {
    for (int i = 0; i < count; ++i) e.step(1.0f / 60);
}

/// Steps frames of exactly one fixed step each, for checks that count steps.
inline void fixedSteps(engine::Engine& e, int count) {
    for (int i = 0; i < count; ++i) e.step(e.time().fixedDeltaTime);
}

/// Names a table case after its label field.
template <class Case>
std::string caseLabel(const testing::TestParamInfo<Case>& c) {
    return c.param.label;
}

inline void moveTo(engine::SceneObject& o, float x, float y) { o.transform().setPosition({x, y, 0}); }

}  // namespace physics_test
