#include "game/enemies/baoxiang.h"

#include <string>

#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"

namespace ladderfall {

namespace {
bool isHero(const engine::Collider& other) { return other.object().name().find("Player") != std::string::npos; }
}  // namespace

void Baoxiang::onTriggerEnter(engine::Collider& other) {
    if (isHero(other)) startKey = true;
}

void Baoxiang::onTriggerExit(engine::Collider& other) {
    if (isHero(other)) startKey = false;
}

// Leaving the hub must not leave the music button stuck on the gold panel.
void Baoxiang::onDestroy() { startKey = false; }

}  // namespace ladderfall
