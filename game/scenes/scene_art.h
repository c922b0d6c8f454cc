#pragma once
// The art the scenes dress themselves in, by name. When the program has published its
// art set the real sprites and clips are used; without one (a bare test engine) the
// scenes still build, with named placeholder sprites and clips of a fixed length.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/math_types.h"
#include "engine/render/sprite.h"

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace ladderfall {

engine::SpriteRef artSprite(const std::string& name);
/// An object showing one of the art's sprites at a local position and sorting order.
engine::SceneObject& spriteObject(engine::Engine& e, const std::string& name, const std::string& sprite,
                                  engine::Vec3 position, int order, engine::SceneObject* parent = nullptr);
/// A fresh clip the caller may add events to. Without art: `fallbackLength` seconds, no frames.
std::shared_ptr<engine::AnimationClip> artClip(const std::string& name, float fallbackLength, bool loop);
/// The art's frames played over exactly `seconds`, looping or not: the game's timings stay
/// the game's whatever the art's frame rate.
std::shared_ptr<engine::AnimationClip> artClipTimed(const std::string& name, float seconds, bool loop);
/// A controller of one state playing the art's clip over `seconds`: once (a death, a burst)
/// or looping (a spinning saw, a drifting cloud).
engine::AnimatorControllerRef onceController(const std::string& clip, float seconds);
engine::AnimatorControllerRef loopController(const std::string& clip, float seconds);
/// Adds named events to a clip, each at a share of its length (0 the start, 1 the end).
std::shared_ptr<engine::AnimationClip> withEvents(std::shared_ptr<engine::AnimationClip> clip,
                                                  const std::vector<std::pair<float, const char*>>& events);

}  // namespace ladderfall
