#pragma once
// The elite: chases and swings like the plain enemy, shows its health bars when hit, and
// enrages (faster, red) once a blow leaves it with 1 health or less.

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/sequence.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "game/enemies/bar_scales.h"
#include "game/enemies/enemy_life.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace ladderfall {

class NormalEmenyJingying : public EnemyLife {
public:
    NormalEmenyJingying() : EnemyLife(5) {}

    engine::Ref<engine::Image> back;             ///< health-bar background
    engine::Ref<engine::Image> boold;            ///< health-bar fill
    engine::Ref<engine::Image> boold_huanchong;  ///< health-bar buffer fill
    engine::Ref<engine::Text> name;              ///< the label above it

    /// Every blow moves the bars by the same step, whatever the damage.
    static constexpr float kBarStep = 0.0012857142f;

    void update() override;

    void Injurd(int num, bool isCard) override;
    void Destory_Enemy() override;

    // ---- animation events
    /// Taken again from the pool: full health. The rage stays.
    void Defet();

private:
    void registerEvents() override;
    engine::Sequence attackCooldown();
    engine::Sequence hitFlash();
    void face(bool left);
    BarScales bars_;

};

}  // namespace ladderfall
