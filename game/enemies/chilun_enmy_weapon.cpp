/*
 * Orbits its object around a centre by turning their offset a little each frame, and on touching
 * the hero deals 1 damage and switches itself off. onStart falls back to the parent as the centre
 * when none was assigned, and update does nothing without one. The contact handler finishes the
 * damage and the switch-off before it asks the pool for an effect, so a throw there is only
 * logged.
 */
#include "game/enemies/chilun_enmy_weapon.h"

#include <cmath>
#include <exception>

#include "engine/core/engine.h"
#include "engine/services/debug_log.h"
#include "game/player/player.h"
#include "game/player/pool_manger.h"

namespace ladderfall {
namespace {
constexpr float kDegreesPerSecond = 100;
}  // namespace

void ChilunEnmyWeapon::onStart() {
    if (!timeline) timeline = get<engine::Clock>();
    if (!gsui)
        if (engine::Transform* parent = transform().parent()) gsui = &parent->object();
}

void ChilunEnmyWeapon::update() {
    if (!gsui) return;
    // Turn about the gear's centre, carrying the saw's own angle round with it.
    const float step = kDegreesPerSecond * engine::Clock::deltaTimeOf(object());
    const float radians = step * 0.017453292519943295f;
    const engine::Vec3 centre = gsui->transform().position();
    const engine::Vec3 here = transform().position();
    const float dx = here.x - centre.x, dy = here.y - centre.y;
    const float c = std::cos(radians), s = std::sin(radians);
    // Rotating the offset keeps the radius: 2 units right of the centre, a 0.1 s frame turns it 10
    // degrees, to about (1.97, 0.35).
    transform().setPosition({centre.x + dx * c - dy * s, centre.y + dx * s + dy * c, here.z});
    transform().setRotationZ(transform().rotationZ() + step);
}

void ChilunEnmyWeapon::onTriggerEnter(engine::Collider& other) {
    engine::SceneObject& hit = other.object();
    if (!hit.compareTag("Player")) return;
    Player* player = hit.get<Player>();
    if (!player) return;
    player->Injurd(1);
    // One cut and the saw is spent for good, with or without its spark.
    object().setActive(false);
    if (Over.empty()) return;
    try {
        PoolManger::Release(Over, transform().position(), {});
    } catch (const std::exception& error) {
        engine().log().write(error.what());
    }
}

}  // namespace ladderfall
