#include "engine/animation/animation_system.h"

namespace engine {
AnimationSystem::AnimationSystem(Engine& engine) : engine_(engine) {}
AnimationSystem::~AnimationSystem() = default;
void AnimationSystem::advance() {}
}  // namespace engine
