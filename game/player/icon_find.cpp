/*
 * Tracks the enemies beneath a marker and keeps the flash, the under_ list, target and Find_emeny
 * in step. Trigger callbacks and Find_Under both report changes through arrived and left, which
 * alone edit that state. Injuer_This and Set_Parse then act on whatever target holds, and do
 * nothing without one.
 */
#include "game/player/icon_find.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/sprite_renderer.h"
#include "game/enemies/enemy.h"

namespace ladderfall {
namespace {

// Looks for a sprite on the enemy first, then among its children; an enemy with neither gets no
// flash but is still tracked.
void highlight(engine::SceneObject& enemy, float amount) {
    engine::SpriteRenderer* look = enemy.get<engine::SpriteRenderer>();
    if (!look) look = enemy.getInChildren<engine::SpriteRenderer>(true);
    if (look) look->ownMaterial()->set(engine::material_param::kFlashAmount, amount);
}

}  // namespace

void Icon_Find::onCreate() {
    onAnimationEvent("Anim_False", [this] { Anim_False(); });
    onAnimationEvent("Set_Parse", [this] { Set_Parse(); });
    onAnimationEvent("Add_UI", [this] { Add_UI(); });
}

void Icon_Find::update() {
    if (Find_emeny) return;
    if (engine::SceneObject* first = object().child(0))
        if (auto* look = first->get<engine::SpriteRenderer>()) look->color.a = 0;
}

void Icon_Find::onTriggerEnter(engine::Collider& other) {
    if (other.object().compareTag("Emeny")) arrived(other.object());
}

void Icon_Find::onTriggerExit(engine::Collider& other) {
    if (other.object().compareTag("Emeny")) left(other.object());
}

void Icon_Find::Find_Under() {
    const auto* ring = get<engine::CircleCollider>();
    if (!ring || !object().activeInHierarchy()) return;
    engine::PhysicsWorld& physics = engine().physics();
    physics.syncTransforms();  // the drag has just moved the marker
    const engine::Vec3 scale = transform().lossyScale();
    // The larger axis sizes the circle, and abs keeps a mirrored marker's radius positive: radius
    // 0.5 at scale (-2, 1) gives 1.
    const float radius = ring->radius * std::max(std::abs(scale.x), std::abs(scale.y));
    // The same layers its trigger meets.
    std::uint32_t mask = 0;
    for (int layer = 0; layer < 32; ++layer)
        if (physics.layersCollide(object().layer(), layer)) mask |= engine::layerBit(layer);
    std::vector<engine::Ref<engine::SceneObject>> now;
    for (engine::Collider* other : physics.overlapCircle(transform().position().xy(), radius, mask)) {
        engine::SceneObject& o = other->object();
        if (&o == &object() || !o.compareTag("Emeny")) continue;
        // An enemy with several colliders can turn up more than once in the overlap; it is listed
        // once.
        if (std::find(now.begin(), now.end(), engine::Ref<engine::SceneObject>(&o)) == now.end()) now.emplace_back(&o);
    }
    // Compares against a copy, because left and arrived change under_ while these loops run.
    const std::vector<engine::Ref<engine::SceneObject>> before = under_;
    for (const auto& e : before)
        if (e && std::find(now.begin(), now.end(), e) == now.end()) left(*e);
    for (const auto& e : now)
        if (std::find(before.begin(), before.end(), e) == before.end()) arrived(*e);
}

void Icon_Find::arrived(engine::SceneObject& enemy) {
    highlight(enemy, 1);
    // Dropping an existing entry first means a trigger enter after Find_Under adds no duplicate;
    // it only moves the enemy to the end, making it the target.
    std::erase_if(under_, [&](const auto& e) { return !e || e.get() == &enemy; });
    under_.emplace_back(&enemy);
    target = &enemy;
    Find_emeny = true;
}

void Icon_Find::left(engine::SceneObject& enemy) {
    highlight(enemy, 0);
    // With two enemies under the marker, the one still there stays the target.
    std::erase_if(under_, [&](const auto& e) { return !e || e.get() == &enemy; });
    if (under_.empty()) {
        target = nullptr;
        Find_emeny = false;
    } else {
        // If A and then B arrived, B is the target; when B leaves, A takes over, and when A leaves
        // instead, B stays.
        target = under_.back();
    }
}

void Icon_Find::Injuer_This(int boold) {
    if (!target) return;
    if (Enemy* enemy = target->getInParent<Enemy>()) enemy->Injurd(boold, true);
}

void Icon_Find::Set_Parse() {
    if (target) object().setParent(target.get());
}

void Icon_Find::Anim_False() { object().setActive(false); }

void Icon_Find::Add_UI() {
    if (Add_Boold) Add_Boold->setActive(true);
}

}  // namespace ladderfall
