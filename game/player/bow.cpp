/*
 * Keeps a lock on an enemy in reach and fires arrows from the pool. Each update rebuilds the reach
 * list and the lock and turns the bow towards the locked enemy; the attack clip's event then fires
 * along that rotation. Arrows in flight read the lock and the multi-shot flag through Instance.
 */
#include "game/player/bow.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "game/player/bow_move.h"
#include "game/player/pool_manger.h"

namespace ladderfall {
namespace {

constexpr int kMultiShotArrows = 3;
constexpr float kMultiShotGap = 0.2f;
constexpr float kRadToDeg = 180.0f / 3.14159265358979323846f;

}  // namespace

void Bow::onCreate() {
    Instance = this;
    onAnimationEvent("Att", [this] { Att(); });
}

void Bow::onDestroy() {
    // A newer bow may already have taken Instance; clearing it unconditionally would drop that
    // one.
    if (Instance == this) Instance = nullptr;
}

void Bow::update() {
    // Reset before the type check, so a weapon of another type fills the list but never holds a
    // lock.
    Lock_Enemy = nullptr;
    aroundObjects.clear();
    const engine::Vec3 at = transform().position();
    for (engine::Collider* found : engine().physics().overlapCircle(at.xy(), radius, targetLayer))
        aroundObjects.emplace_back(found);
    if (We_type != Weaspon_Far_Type::Gong) return;

    // The last collider the query reports decides the lock.
    for (const auto& found : aroundObjects) {
        engine::SceneObject& enemy = found->object();
        Lock_Enemy = enemy.activeInHierarchy() ? &enemy : nullptr;
    }
    if (Lock_Enemy) {
        const engine::Vec3 d = Lock_Enemy->transform().position() - at;
        transform().setRotationZ(std::atan2(d.y, d.x) * kRadToDeg);
    }
}

void Bow::Att() {
    if (We_type != Weaspon_Far_Type::Gong) return;
    if (Bow_Buff)
        start(multiShot());
    else
        releaseArrow();
}

void Bow::releaseArrow() {
    const engine::Vec3 turn = transform().localEulerAngles();
    engine::SceneObject& arrow =
        PoolManger::Release(bow_One, transform().position(), {turn.x, turn.y, transform().rotationZ()});
    // Restarts the arrow's life timer and lets it move again, since a pooled arrow may last have
    // stuck in a wall.
    if (auto* flight = arrow.get<Bow_Move>()) flight->Init_This();
}

engine::Sequence Bow::multiShot() {
    for (int i = 0; i < kMultiShotArrows; ++i) {
        // The wait comes first, so arrows leave about 0.2, 0.4 and 0.6 seconds after the event,
        // each with the bow's position and angle at that moment.
        co_await engine::wait(kMultiShotGap);
        releaseArrow();
    }
}

}  // namespace ladderfall
