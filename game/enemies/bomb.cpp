/*
 * Flashes the sprite and then destroys the object. The clip's Boom event starts a sequence that
 * switches the material's flash amount on and off three times, 3 × (0.07 + 0.13) = 0.6 s.
 */
#include "game/enemies/bomb.h"

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"

namespace ladderfall {

namespace {
constexpr int kFlashes = 3;
constexpr float kDark = 0.07f;
constexpr float kLit = 0.13f;
}  // namespace

void bomb::onCreate() { onAnimationEvent("Boom", [this] { Boom(); }); }

void bomb::Boom() { start(flashes()); }

engine::Sequence bomb::flashes() {
    for (int i = 0; i < kFlashes; ++i) {
        co_await engine::wait(kDark);
        if (auto* sprite = get<engine::SpriteRenderer>()) sprite->ownMaterial()->set(engine::material_param::kFlashAmount, 1);
        co_await engine::wait(kLit);
        // The sprite is looked up again after each wait, so no pointer is kept across it.
        if (auto* sprite = get<engine::SpriteRenderer>()) sprite->ownMaterial()->set(engine::material_param::kFlashAmount, 0);
    }
    engine().destroy(object());
}

}  // namespace ladderfall
