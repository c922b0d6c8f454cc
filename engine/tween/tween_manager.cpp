#include "engine/tween/tween_manager.h"

namespace engine {
TweenManager::TweenManager(Engine& engine) : engine_(engine) {}
TweenManager::~TweenManager() = default;
void TweenManager::advance(float, float) {}
void TweenManager::killTarget(const SceneObject&) {}
std::size_t TweenManager::activeCount() const { return 0; }
}  // namespace engine
