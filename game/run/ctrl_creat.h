#pragma once
// The floor generator of the main run: decides from the floor number what the floor is
// (shop, special encounter, key floor, boss floor or an ordinary floor), places an ordinary
// floor's enemies from the pool, switches random traps on and raises the exit ladder once
// no placed enemy is left.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"
#include "game/run/map_games.h"

namespace ladderfall {

class Ctrl_Creat : public engine::Component {
public:
    inline static Ctrl_Creat* ctrl = nullptr;
    engine::Ref<engine::SceneObject> NowLevel_text;  ///< the big floor banner (carries a Text)
    engine::Ref<engine::SceneObject> DiJiao_Key;     ///< the floor-20 key pickup
    bool Can_DoIt = false;                           ///< the clear watch is armed
    inline static bool isTeshuRoom = false;          ///< the floor is a special encounter
    engine::Ref<engine::SceneObject> Posfu;          ///< its children are the enemy slots
    std::vector<engine::Ref<engine::SceneObject>> Pos;
    std::vector<std::string> Emenys;  ///< enemy templates by type 0–11
    /// Traps: 0–4 spikes, 5–8 flames, 9–11, 13–16 and 17–19 the further groups; 12 unused.
    std::vector<engine::Ref<engine::SceneObject>> Device;
    std::vector<Map_Games> map_list;
    std::vector<engine::Ref<engine::SceneObject>> can_pos;  ///< slots still free
    Map_Games map_game;
    int Get_Enemy_num = 0;
    engine::Ref<engine::SceneObject> dici, huoyan, dilei;  ///< traps switched on most recently
    engine::Ref<engine::SceneObject> Pos_DuYe;
    std::vector<engine::Ref<engine::SceneObject>> Pos_Du_s;
    engine::Ref<engine::SceneObject> teshuPos;  ///< the special encounter's spawn points

    void onCreate() override;
    void onStart() override;
    void update() override;
    void onDestroy() override;

    /// Builds the floor numbered Game_Manger::Now_Level.
    void Creat_map();
    void Clear_All_map();
    /// Deactivates every active enemy of the floor.
    void Clear_ALL_Emeny();
    /// Hurts every slot enemy, active or not, as a card does.
    void Reduce_ALL_Emeny_Blood(int num);
    int Get_Enemy_num_Model() const;
    /// Resets a pooled enemy of the given type before it fights again.
    void Find_Defet(int type, engine::SceneObject& enemy);
    /// Places the special encounter's six enemies.
    void TeshuRoom();
    void ShowNowLevelText(const std::string& text);

    /// The delayed placement of an ordinary floor.
    engine::Sequence Wait_map_creat();

private:
    engine::Sequence firstFloor();
    engine::Sequence encounter();
    void showBanner(const std::string& text, engine::Vec3 scale);
    void switchTrapOn(engine::Ref<engine::SceneObject>& slot, int from, int to);
    void placeEnemy(int type, std::size_t slotIndex, bool keepSlot);
    /// The free slot the next enemy takes: drawn among those at a fair distance from the
    /// hero, or the farthest free one when none is that far.
    std::size_t fairSlot();
    engine::SceneObject* takeFromPool(int type, engine::Vec3 position);
    int enemyCount(int floor);
    int enemyType(int floor);
    engine::SequenceHandle placement_;
};

}  // namespace ladderfall
