#include "game/player/ghost_effect.h"

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/render/sprite_renderer.h"

namespace ladderfall {

void GhostEffect::onCreate() { sr = get<engine::SpriteRenderer>(); }

void GhostEffect::update() {
    if (openGhoseEffect) {
        if (spawnTimer < spawnTimeval) {
            spawnTimer += engine().time().deltaTime;
        } else {
            spawnTimer = 0;
            spawnGhost();
        }
    }
    // Afterimages already made finish fading even once the trail is switched off.
    fadeGhosts();
}

void GhostEffect::spawnGhost() {
    if (!sr) return;
    engine::SceneObject& ghost = engine().create("ghost");
    ghost.transform().setPosition(transform().position());
    ghost.transform().setRotationZ(transform().rotationZ());
    ghost.transform().setLocalScale(transform().localScale());
    auto& look = ghost.add<engine::SpriteRenderer>();
    look.sprite = sr->sprite;
    look.flipX = sr->flipX;
    look.flipY = sr->flipY;
    look.sortingOrder = ghostSortingOrder;
    look.color = ghostColor;
    ghostList.emplace_back(&ghost);
    if (!openFade) engine().destroy(ghost, durationTime);
}

void GhostEffect::fadeGhosts() {
    if (!openFade) {
        // Whole afterimages go by themselves; only forget the ones that are gone.
        std::erase_if(ghostList, [](const engine::Ref<engine::SceneObject>& g) { return !g || g->destroyPending(); });
        return;
    }
    const float loss =
        durationTime > 0 ? ghostColor.a / durationTime * engine().time().deltaTime : ghostColor.a;
    // An afterimage right after a removed one waits for the next frame.
    for (std::size_t i = 0; i < ghostList.size(); ++i) {
        engine::SceneObject* ghost = ghostList[i].get();
        engine::SpriteRenderer* look = ghost ? ghost->get<engine::SpriteRenderer>() : nullptr;
        if (!look || look->color.a <= 0) {
            ghostList.erase(ghostList.begin() + static_cast<std::ptrdiff_t>(i));
            if (ghost) engine().destroy(*ghost);
            continue;
        }
        look->color.a -= loss;
    }
}

}  // namespace ladderfall
