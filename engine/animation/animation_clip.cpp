/*
 * Keeps a clip's sprite keyframes and events in two lists sorted by time, and finds the sprite due
 * at a given moment. Times are clamped and put in order as they are added, because spriteAt
 * searches by bisection and needs sorted keys. The length has to be known before anything is
 * added, since it bounds the clamp; setLength later rescales what is already there.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <utility>

namespace engine {

AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : name_(std::move(name)), length_(length > 0 ? length : 0), loop_(loop) {}

std::shared_ptr<AnimationClip> AnimationClip::fromFrames(std::string name, const std::vector<SpriteRef>& frames,
                                                         float framesPerSecond, bool loop) {
    // Four frames at 8 per second give a step of 0.125, a length of 0.5 and keyframes at 0, 0.125,
    // 0.25 and 0.375. A rate of 0 or less puts them all at 0, where spriteAt finds the last one.
    const float step = framesPerSecond > 0 ? 1 / framesPerSecond : 0;
    auto clip = std::make_shared<AnimationClip>(std::move(name), step * static_cast<float>(frames.size()), loop);
    for (std::size_t i = 0; i < frames.size(); ++i) clip->addSprite(step * static_cast<float>(i), frames[i]);
    return clip;
}

float AnimationClip::clamp(float time) const { return std::clamp(time, 0.0f, length_); }

AnimationClip& AnimationClip::addSprite(float time, SpriteRef sprite) {
    const float t = clamp(time);
    const auto at = std::upper_bound(sprites_.begin(), sprites_.end(), t,
                                     [](float value, const SpriteKeyframe& k) { return value < k.time; });
    sprites_.insert(at, SpriteKeyframe{t, std::move(sprite)});
    return *this;
}

AnimationClip& AnimationClip::addEvent(float time, std::string name) {
    const float t = clamp(time);
    const auto at = std::upper_bound(events_.begin(), events_.end(), t,
                                     [](float value, const AnimationEvent& e) { return value < e.time; });
    events_.insert(at, AnimationEvent{t, std::move(name)});
    return *this;
}

const SpriteKeyframe* AnimationClip::spriteAt(float clipTime) const {
    if (sprites_.empty()) return nullptr;
    const auto after = std::upper_bound(sprites_.begin(), sprites_.end(), clipTime,
                                        [](float value, const SpriteKeyframe& k) { return value < k.time; });
    // Before the first keyframe the first one shows.
    return after == sprites_.begin() ? &sprites_.front() : &*(after - 1);
}

void AnimationClip::setLength(float length) {
    const float to = length < 0 ? 0 : length;
    // A clip of length 0 has all its times at 0, so there is no share to keep. Shrinking to 0
    // loses the spacing for good.
    const float factor = length_ > 0 ? to / length_ : 0;
    for (auto& k : sprites_) k.time *= factor;
    for (auto& e : events_) e.time *= factor;
    length_ = to;
}

}  // namespace engine
