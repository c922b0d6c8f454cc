#pragma once
// An animation clip: a named stretch of time that shows sprites at keyframe times and
// calls named operations (animation events) on its object's components at event times.
//
//   auto attack = std::make_shared<AnimationClip>("knight/attack", 0.5f);
//   attack->addSprite(0, swing0).addSprite(0.25f, swing1).addEvent(0.45f, "Att_Set_False");

#include <memory>
#include <string>
#include <vector>

#include "engine/render/sprite.h"

namespace engine {

struct SpriteKeyframe {
    float time = 0;
    SpriteRef sprite;
};

struct AnimationEvent {
    float time = 0;
    std::string name;  ///< the operation components registered with onAnimationEvent
};

class AnimationClip {
public:
    /// A negative length counts as 0 (a clip that is over as soon as it starts).
    AnimationClip(std::string name, float length, bool loop = false);

    /// Evenly spaced frames from time 0, one every 1 / framesPerSecond; the clip lasts
    /// exactly as long as its frames.
    static std::shared_ptr<AnimationClip> fromFrames(std::string name, const std::vector<SpriteRef>& frames,
                                                     float framesPerSecond, bool loop);

    /// Keyframes and events keep time order; at equal times, the order they were added.
    /// Times are clamped into [0, length].
    AnimationClip& addSprite(float time, SpriteRef sprite);
    AnimationClip& addEvent(float time, std::string name);

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    bool loop() const { return loop_; }
    /// A scene may play a looping picture once (a rise, a death) or loop a one-shot one.
    void setLoop(bool loop) { loop_ = loop; }
    /// Stretches the clip to a new length: its keyframes and events keep their share of it.
    void setLength(float length);
    const std::vector<SpriteKeyframe>& sprites() const { return sprites_; }
    const std::vector<AnimationEvent>& events() const { return events_; }

    /// The keyframe showing at a time within the clip (the last one at or before it);
    /// null when the clip has no keyframes.
    const SpriteKeyframe* spriteAt(float clipTime) const;

private:
    float clamp(float time) const;

    std::string name_;
    float length_;
    bool loop_;
    std::vector<SpriteKeyframe> sprites_;
    std::vector<AnimationEvent> events_;
};

using AnimationClipRef = std::shared_ptr<const AnimationClip>;

}  // namespace engine
