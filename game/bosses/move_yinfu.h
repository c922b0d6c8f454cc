#pragma once
// A note of the Violin Clown's music. Type 0 flies straight at three times the hero's
// starting position for 2 s; 1 circles the clown for a second of its clock, then flies
// out along its own up axis at 7 a second until it meets something; 2 circles for 5 s;
// 3 homes on the hero for 3 s. A wall ends it, the hero's touch costs him 1 and ends it,
// and any hit cuts it down.

#include <cstdint>

#include "engine/core/clock.h"
#include "engine/core/math_types.h"
#include "engine/core/ref.h"
#include "game/enemies/enemy.h"

namespace ladderfall {

class Move_Yinfu : public Enemy {
public:
    static constexpr float kCircling = 100;  ///< degrees a second of its clock about the clown
    static constexpr float kFlyOut = 7;      ///< a type-1 note's speed once it leaves the ring

    engine::Ref<engine::Clock> timeline;
    engine::Vec3 Player_Tr{};  ///< the hero's position when a type-0 note started
    float speed = 3;
    engine::Ref<engine::SceneObject> player_tr;  ///< the hero
    std::uint32_t targetLayer = 0;               ///< where walls are looked for
    float radius = 0.2f;
    int type = 0;
    float time = 0;  ///< seconds of its clock since it started

    void onStart() override;
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;

    void Injurd(int num, bool isCard) override;
    void Destory_Enemy() override;
    /// The timed end.
    void Desss();

private:
    float clockDelta() const;
    void circle(float dt);
};

}  // namespace ladderfall
