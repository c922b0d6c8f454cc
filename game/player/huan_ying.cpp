#include "game/player/huan_ying.h"

#include "engine/core/scene_object.h"
#include "game/player/player.h"

namespace ladderfall {
namespace {
constexpr float kDecoyLife = 5;
}

void HuanYing::Init_To() {
    stop(life_);
    life_ = start(life());
}

engine::Sequence HuanYing::life() {
    co_await engine::wait(kDecoyLife);
    object().setActive(false);  // onDisable hands the chase back to the hero
}

void HuanYing::onDisable() {
    // However the decoy goes (its life ends, the floor is cleared), enemies chase the hero
    // again; otherwise they would follow a decoy that is no longer there.
    Player* hero = Player::Instace;
    if (hero && hero->Player_Obj == &object()) hero->Player_Obj = &hero->object();
}

}  // namespace ladderfall
