#include "engine/ui/event_system.h"

namespace engine {
EventSystem::EventSystem(Engine& engine) : engine_(engine) {}
EventSystem::~EventSystem() = default;
void EventSystem::process() {}
}  // namespace engine
