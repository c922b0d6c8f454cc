#pragma once
// A land mine. The hero stepping on it or an enemy walking near lights the fuse; the fuse
// clip calls Explosion, which shoves everything with a body away and hurts only the hero.

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Animator;
}  // namespace engine

namespace ladderfall {

class DileiZZ : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;    ///< editor
    std::string boom;                          ///< editor: the explosion effect's template
    std::uint32_t targetLayer = 0xFFFFFFFFu;   ///< editor
    float boomr = 1.0f;                        ///< editor: enemy detection radius
    float radius = 1.0f;                       ///< editor: blast radius (reach is radius + 0.6)
    engine::Ref<engine::SceneObject> player;   ///< the hero, found on the first frame

    /// The blast: shove, hurt the hero, leave the effect, and go.
    void Explosion();

    void onCreate() override;
    void onStart() override;
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;

private:
    void light();
};

}  // namespace ladderfall
