#pragma once
// The run's central state: floor number, the hero's speeds and attack, the run-wide card
// flags, the card lists by quality, gold, the character switch, the backdrop of each new
// floor and, every frame, the hero's movement input. One per walking scene.

#include <array>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/text.h"
#include "game/persistence/save_enums.h"

namespace ladderfall {

class Player;
class Save;

class Game_Manger : public engine::Component {
public:
    enum class Player_Move { Up = 0, Down = 1, Left = 2, Right = 3 };

    // ---- placed in the scene, and the run's state
    std::string xiaomao;  ///< template of the pet cat that follows the hero
    bool Is_Model1 = false;    ///< time-trial and cellar scenes
    bool Is_DiXiaShi = false;  ///< the cellar scene
    engine::Ref<engine::Joystick> joystick;  ///< the floating stick
    inline static bool FixJoy = true;        ///< the fixed stick is in use
    engine::Ref<engine::Joystick> Fix_joy;   ///< the fixed stick
    bool Can_L = true, Can_R = true, Can_U = true, Can_D = true;
    std::vector<std::string> Card_all_list;  ///< every card kind's name, in kind order
    std::vector<Card_Ctrl> Nor_card_list, RareList, Epic_list, Luck_list, Devil_list;
    bool Is_boos_Do = false;
    bool Luck_Sanyecao = false;
    bool Deviing = false;
    int Deving_num = 0;
    inline static bool First_do = true;  ///< the hub's opening logo has not played yet
    engine::Ref<engine::SpriteRenderer> Player_Sprite;
    std::vector<int> unlock_Player;  ///< owned characters, as Player_Type numbers
    engine::Ref<engine::SceneObject> Player;
    engine::Ref<ladderfall::Player> Player_scritp;
    float Speed = 1;
    float Add_Speed = 4;
    float Low_Speed = 0.5f;      ///< the walk while a ghost's chill lasts
    float Low_add_Speed = 2;     ///< the sprint while a ghost's chill lasts
    engine::Ref<engine::Animator> Player_Anim;
    engine::Ref<engine::Clock> Player_TimeLine;
    int Att = 1;
    inline static Game_Manger* game_Manger = nullptr;
    float NormSpeed = 1, Nor_Add_Speed = 4;
    bool Now_Dun = false;
    int Now_Level = 1;
    int Now_maoliang = 0;
    std::array<engine::Ref<engine::SceneObject>, 3> Scance;  ///< the three ordinary backdrops
    engine::Ref<engine::SceneObject> Scan;                   ///< the backdrop shown now
    engine::Ref<engine::SceneObject> Map2_Scane, fool1, fool2, xianzhi1, xianzhi2;
    int lowindex = 0;  ///< 0–2 an ordinary backdrop, 4 the second map
    engine::Ref<engine::SceneObject> NewMax;
    engine::Ref<engine::SceneObject> End_Panel;
    engine::SpriteRef sprite;
    engine::Ref<engine::Image> ZZcard;
    engine::Ref<engine::Text> Gold;  ///< the gold display; may be absent
    bool Die_End = false;

    void onCreate() override;
    void onStart() override;
    void update() override;
    void onDestroy() override;

    // ---- gold: kept in Scane_Mess and in its save file; no lower bound (callers check first)
    void Set_Gold(int num);
    void Add_Gold(int num);
    void Remove_Gold(int num);
    int Get_Gold_Num() const;

    void Set_Att(int att) { Att = att; }
    int Get_Att() const { return Att; }

    void Change_Player(Player_Type type);
    /// Picks the backdrop of the next floor; an ordinary backdrop never repeats the last one.
    void Game_Change_Scance();
    /// Ends the main run: end flag, end interface, clocks stopped, the revive checked, and
    /// End_Panel slid in to local x 100 in 1 s, its reward draw running when it arrives.
    /// Only the first call of a death counts.
    void End_Game();

    static bool Get_Luck(Card_Ctrl type);
    static bool Get_Luck(int type);
    static bool Get_Devil(int type);
    /// The player already owns a card of this kind.
    bool Cheak_ISre(Card_Ctrl type) const;
    /// Adds devil tokens to their save file.
    void Add_Devil(int num);
    /// 0–25 give the kinds 1–26; anything else gives Noon.
    static Card_Ctrl GetCard_Ctrl(int num);
    bool Get_Player_Type(int type) const;

    // ---- the hero's movement and attack
    void Move_Player(Player_Move dir);
    void Player_Att();
    void Change_Player_Dir(int dir);

    /// The name of every card kind, in kind order ("Noon", "Att_Card" … "BuWen_Shiji").
    static const std::vector<std::string>& cardKindNames();

private:
    engine::Sequence fillCardLists();
    engine::Joystick* activeJoystick() const;
    /// One frame of movement along one axis with the stick at (h, v).
    void movePlayer(Player_Move dir, float h, float v);
    ladderfall::Player* hero() const;
    bool inHub() const;
    void show(const engine::Ref<engine::SceneObject>& object, bool shown) const;
    static Save* store();
};

}  // namespace ladderfall
