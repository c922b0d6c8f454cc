#pragma once
// The shield bearer: a raised shield turns every blow from the front (ten of them break
// it), so the hero must get behind it or use cards, which go straight past the shield.
// A blow from behind pushes it forward, toward the way it faces. Its health and shield
// bars light up on each hit and fade away.

#include <array>
#include <string>

#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/sequence.h"
#include "engine/render/material.h"
#include "engine/ui/image.h"
#include "game/enemies/bar_scales.h"
#include "game/enemies/enemy_life.h"

namespace ladderfall {

class Dun_Enemy : public EnemyLife {
public:
    Dun_Enemy() : EnemyLife({.heath = 3, .speed = 1.2f, .heathFromReset = true}) {}

    std::string maoliang;  ///< cat-food pickup template

    bool NowDun = true;                          ///< the shield is raised
    int Dun_num = 10;                            ///< blows the shield can still turn
    engine::Ref<engine::SceneObject> Dun;        ///< the shield
    engine::MaterialRef dunmat;                  ///< the shield sprite's material, for its flash
    bool Can_Trun = true;                        ///< it may turn to face the hero
    engine::Ref<engine::Image> back;             ///< health bar background
    engine::Ref<engine::Image> boold;            ///< health bar fill
    engine::Ref<engine::Image> boold_huanchong;  ///< health bar buffer fill
    /// Shield bar: background, buffer fill, fill.
    std::array<engine::Ref<engine::Image>, 3> dun;

    /// What each blow takes off the health bar and the shield bar's x scale.
    static constexpr float kHealthBarStep = 0.003f;
    static constexpr float kShieldBarStep = 0.0006f;

    void update() override;

    void Injurd(int num, bool isCard) override;
    void Destory_Enemy() override;

    /// Taken again from the pool: shield raised with 10 points, 3 health.
    void Defet();

    // ---- animation events
    void Can_Trun_Set_True();

private:
    void registerEvents() override;
    void created() override;
    void newLife() override;
    void face(const Facing& facing, bool heroOnLeft) override;
    void swing() override;
    void cooledDown() override;
    void flashStarted() override;
    void flashEnded() override;
    engine::Sequence shieldFlash();
    bool facesHero() const;

    BarScales bars_;
};

}  // namespace ladderfall
