#pragma once
// One placed enemy of a floor: the enemy, the slot it was placed at and its type.

#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "game/run/map_type.h"

namespace ladderfall {

struct Map_Games {
    engine::Ref<engine::SceneObject> enemy;
    engine::Ref<engine::SceneObject> Pos;
    int type = 0;  ///< index into Ctrl_Creat::Emenys
    Map_Type Game_Type = Map_Type::Enemy;
};

}  // namespace ladderfall
