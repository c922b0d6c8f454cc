#pragma once
// Clock groups and per-object clocks. The world and hero groups each carry a time scale;
// a Clock component binds its object to a group and gives that object's frame times.

#include <string>

#include "engine/core/component.h"

namespace engine {

enum class ClockGroupId { World, Hero };

struct ClockGroup {
    std::string name;
    float timeScale = 1;
};

class Clock : public Component {
public:
    explicit Clock(ClockGroupId group = ClockGroupId::World) : group_(group) {}

    ClockGroupId groupId() const { return group_; }
    void setGroup(ClockGroupId group) { group_ = group; }
    /// An extra factor on top of the group's scale, 1 by default.
    float localTimeScale = 1;

    float timeScale() const;
    float deltaTime() const;
    float fixedDeltaTime() const;

    /// The time scale that governs an object: its own or its nearest parent's clock, else 1.
    static float scaleOf(const SceneObject& object);
    /// The frame time of an object under its clock (game time when it has none).
    static float deltaTimeOf(const SceneObject& object);

private:
    ClockGroupId group_;
};

}  // namespace engine
