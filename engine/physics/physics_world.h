#pragma once
// 2D physics on Box2D: colliders, bodies, queries, joints, trigger and collision callbacks.

namespace engine {

class Engine;

class PhysicsWorld {
public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// One fixed step: transforms into Box2D, the step, dynamic results back, then the
    /// trigger and collision callbacks of the step.
    void step(float dt);

private:
    Engine& engine_;
};

}  // namespace engine
