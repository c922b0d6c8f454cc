#pragma once
// The elite: chases and swings like the plain enemy, shows its health bars when hit, and
// enrages (faster, red) once a blow leaves it with 1 health or less.

#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/enemies/bar_scales.h"
#include "game/enemies/enemy_life.h"

namespace ladderfall {

class NormalEmenyJingying : public EnemyLife {
public:
    NormalEmenyJingying() : EnemyLife({.heath = 5}) {}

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
    void created() override;
    void face(const Facing& facing, bool heroOnLeft) override;
    void flashStarted() override;
    void flashEnded() override;
    /// Where its label would cover the hero, the label turns faint.
    void giveWayToHero();
    BarScales bars_;
};

}  // namespace ladderfall
