#pragma once
// The time trial's spawner: endless enemies of random kinds at random slots, faster the
// longer the hero has held out. It also answers the clearing and freezing cards in the
// arena, and the summary panels stop it when the hero falls.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/sequence.h"
#include "game/run/map_games.h"

namespace ladderfall {

class Model_Craet_Map : public engine::Component {
public:
    inline static Model_Craet_Map* ctrl = nullptr;

    std::vector<engine::Ref<engine::SceneObject>> game_list;  ///< every enemy spawned since the last clear
    float Time_go = 0;                                        ///< seconds since the last spawn
    float end_Time = 3;                                       ///< seconds from the last spawn to the next
    bool Can_time = true;                                     ///< spawning is on
    engine::Ref<engine::SceneObject> Posfu;                   ///< its children are the spawn slots
    std::vector<engine::Ref<engine::SceneObject>> Pos;
    std::vector<engine::Ref<engine::SceneObject>> can_pos;
    std::vector<std::string> Emenys;  ///< the kinds that may spawn, all equally likely
    engine::Ref<engine::SceneObject> Pos_DuYe;
    std::vector<engine::Ref<engine::SceneObject>> Pos_Du_s;

    // Kept alongside the floor generator's fields; the arena has no floors to use them.
    bool Can_DoIt = false;
    std::vector<engine::Ref<engine::SceneObject>> Device;
    std::vector<Map_Games> map_list;
    Map_Games map_game;
    int Get_Enemy_num = 0;
    engine::Ref<engine::SceneObject> dici, huoyan;

    void onCreate() override;
    void onStart() override;
    void update() override;
    void onDestroy() override;

    /// The clearing card here: every spawned enemy leaves at once (no death, no reward).
    void Clear_ALL_Emeny();
    /// The freezing card here: the world stops for 30 s while the hero moves on.
    void Cload();
    void Clear_All_map();

    /// The wait before the next spawn, drawn for a hero who has held out `survived` seconds:
    /// 2–6 s in the first minute, 2–4 s until six minutes, 1–3 s after.
    static float nextInterval(float survived, engine::Engine& engine);

private:
    void spawn();
    engine::Sequence thawLater();
    engine::SequenceHandle thaw_;
};

}  // namespace ladderfall
