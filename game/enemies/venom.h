#pragma once
// The poison spitter: never walks; spits poison at the hero on a timer and hops between its
// points after each spit.

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "game/enemies/enemy_life.h"

namespace ladderfall {

class venom : public EnemyLife {
public:
    venom() : EnemyLife({.heath = 3}) {}

    std::vector<engine::Ref<engine::SceneObject>> trs;  ///< children of "毒液移动点选择"
    std::string Pense;                                  ///< the poison glob template
    float Time_time = 0;
    int End_Time = 5;
    bool CanAtt = true;
    int num = 0;  ///< spits in this cycle

    void update() override;

    void Injurd(int num, bool isCard) override;
    void Destory_Enemy() override;

    // ---- animation events
    void Creat_Att();
    void Exit_Do();
    void Defet();

private:
    void registerEvents() override;
    void firstFrame() override;
    void newLife() override;
};

}  // namespace ladderfall
