#include "game/scenes/scene_art.h"

#include "engine/render/art_set.h"

namespace ladderfall {

engine::SpriteRef artSprite(const std::string& name) {
    if (const engine::ArtSet* art = engine::ArtSet::shared(); art && art->has(name)) return art->sprite(name);
    return engine::makeSprite(name);
}

std::shared_ptr<engine::AnimationClip> artClip(const std::string& name, float fallbackLength, bool loop) {
    if (const engine::ArtSet* art = engine::ArtSet::shared(); art && art->findClip(name)) return art->clip(name);
    return std::make_shared<engine::AnimationClip>(name, fallbackLength, loop);
}

}  // namespace ladderfall
