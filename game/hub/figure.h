#pragma once
// A wandering character. After 4 s it walks to a random waypoint (a child of its waypoint
// object), waits there a random whole number of seconds below 10, walks to one more and
// stays. Once the hero has been to the king every wanderer stops for the process.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math_types.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/sequence.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"

namespace ladderfall {

class Figure : public engine::Component {
public:
    inline static bool Takeing = false;  ///< the hero has been to the king; never cleared

    engine::Ref<engine::SceneObject> Points;  ///< its children are the waypoints
    float speed = 2;                          ///< units a second
    bool Can_Move = true;
    engine::Ref<engine::SpriteRenderer> hint;  ///< the talk hint
    engine::Ref<engine::Text> label;           ///< the name over the head

    void onStart() override;
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    bool hasWaypoint() const { return hasTarget_; }
    engine::Vec2 waypoint() const { return target_; }
    /// It has waited once and reached its last waypoint.
    bool settled() const { return settled_; }

private:
    void pickWaypoint();
    engine::Sequence pause();
    std::vector<engine::Vec2> points_;
    engine::Vec2 target_{};
    bool hasTarget_ = false;
    bool waited_ = false;
    bool waiting_ = false;
    bool settled_ = false;
    float timer_ = 0;
};

}  // namespace ladderfall
