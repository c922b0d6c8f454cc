#include "engine/animation/animation_system.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/core/engine.h"

namespace engine {

AnimationSystem::AnimationSystem(Engine& engine) : engine_(engine) {}

AnimationSystem::~AnimationSystem() {
    for (Animator* a : animators_)
        if (a) a->system_ = nullptr;
}

void AnimationSystem::add(Animator& animator) {
    if (animator.system_) return;
    animator.system_ = this;
    animator.systemIndex_ = animators_.size();
    animators_.push_back(&animator);
}

void AnimationSystem::remove(Animator& animator) {
    if (animator.system_ != this) return;
    // Left as a hole: this may run in the middle of advance(), which walks the list by index.
    animators_[animator.systemIndex_] = nullptr;
    animator.system_ = nullptr;
    ++holes_;
}

void AnimationSystem::compact() {
    std::erase(animators_, nullptr);
    for (std::size_t i = 0; i < animators_.size(); ++i) animators_[i]->systemIndex_ = i;
    holes_ = 0;
}

void AnimationSystem::advance() {
    if (holes_) compact();
    const float dt = engine_.time().deltaTime;
    // Those that join during the pass start next frame.
    const std::size_t count = animators_.size();
    for (std::size_t i = 0; i < count; ++i)
        if (Animator* a = animators_[i]) a->advance(dt * (a->clock_ ? a->clock_->timeScale() : 1.0f));
    if (holes_) compact();
}

}  // namespace engine
