#pragma once
// The walking mushroom bomb. It stalks the hero until he touches it (it stops and lights
// up) or something hits it (it lights up and keeps walking, blowing 2 s later).

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/enemies/enemy.h"

namespace engine {
class Animator;
class Clock;
}  // namespace engine

namespace ladderfall {

class MushroomBoom : public Enemy {
public:
    static constexpr float kHitFuse = 2.0f;

    engine::Ref<engine::SceneObject> Player;      ///< the hero, found on the first frame
    engine::Ref<engine::Clock> timeline;          ///< its own clock
    engine::Ref<engine::Animator> animator;       ///< the child's animator
    engine::Ref<engine::SceneObject> emenybens;   ///< its child "蘑菇炸弹"
    bool CanInjurd = true;
    float speed = 1.0f;                           ///< editor
    bool iszbBoom = false;                        ///< fuse lit by contact
    // Attack: the Enemy contract's value

    /// The child's blast (Boom2 of the Boom on its first child).
    void baoz();
    /// Deactivates itself.
    void DDDDes();

    void Injurd(int num, bool isCard) override;
    void Destory_Enemy() override;

    void onCreate() override;
    void onStart() override;
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;

private:
    engine::Sequence blastLater();
};

}  // namespace ladderfall
