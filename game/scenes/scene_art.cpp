#include "game/scenes/scene_art.h"

#include "engine/core/engine.h"
#include "engine/render/art_set.h"
#include "engine/render/sprite_renderer.h"

namespace ladderfall {

engine::SpriteRef artSprite(const std::string& name) {
    if (const engine::ArtSet* art = engine::ArtSet::shared()) return art->spriteOr(name);
    return engine::makeSprite(name);
}

// The length and loop arguments count only in the fallback; a clip found in the art comes back
// with its own.
std::shared_ptr<engine::AnimationClip> artClip(const std::string& name, float fallbackLength, bool loop) {
    if (const engine::ArtSet* art = engine::ArtSet::shared())
        if (auto clip = art->clipOrNull(name)) return clip;
    return std::make_shared<engine::AnimationClip>(name, fallbackLength, loop);
}

std::shared_ptr<engine::AnimationClip> artClipTimed(const std::string& name, float seconds, bool loop) {
    auto clip = artClip(name, seconds, loop);
    // Set again because a clip from the art ignores the values passed to artClip.
    clip->setLength(seconds);
    clip->setLoop(loop);
    return clip;
}

namespace {
engine::AnimatorControllerRef oneState(const std::string& clip, float seconds, bool loop) {
    auto c = std::make_shared<engine::AnimatorController>();
    c->addState("play", artClipTimed(clip, seconds, loop));
    return c;
}
}  // namespace

engine::AnimatorControllerRef onceController(const std::string& clip, float seconds) {
    return oneState(clip, seconds, false);
}

engine::AnimatorControllerRef loopController(const std::string& clip, float seconds) {
    return oneState(clip, seconds, true);
}

std::shared_ptr<engine::AnimationClip> withEvents(std::shared_ptr<engine::AnimationClip> clip,
                                                  const std::vector<std::pair<float, const char*>>& events) {
    // Shares become times from the length the clip has now, so set the length first: 0.4 of a 0.8
    // s clip is 0.32 s.
    for (const auto& [share, name] : events) clip->addEvent(clip->length() * share, name);
    return clip;
}

engine::SceneObject& spriteObject(engine::Engine& e, const std::string& name, const std::string& sprite,
                                  engine::Vec3 position, int order, engine::SceneObject* parent) {
    engine::SceneObject& o = e.create(name, parent);
    o.transform().setLocalPosition(position);
    auto& r = o.add<engine::SpriteRenderer>();
    r.sprite = artSprite(sprite);
    r.sortingOrder = order;
    return o;
}

}  // namespace ladderfall
