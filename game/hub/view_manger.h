#pragma once
// The on-screen controls of a walking scene: the two movement sticks and the switch
// between them, the attack and sprint buttons, the aim stick of ranged weapons (and the
// aiming it drives each frame), the health and floor displays, pause, exit and music,
// and the small show and hide calls other parts of the game make. One per walking scene;
// every button, icon and panel is placed in the scene, and a missing one is skipped.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/sequence.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/joystick.h"
#include "engine/ui/text.h"
#include "game/persistence/save_enums.h"
#include "game/player/weaspon_far_type.h"

namespace ladderfall {

class Player;

class View_manger : public engine::Component {
public:
    inline static View_manger* Instace = nullptr;

    // ---- mode
    bool isMainCtiy = false;     ///< this is the hub
    bool is_Game_Scane = false;  ///< apply the stored joystick choice on the first frame

    // ---- hero
    engine::Ref<engine::SceneObject> Player_gameobj;  ///< the hero
    engine::Ref<Player> player_true;                  ///< found on the first frame

    // ---- movement controls
    engine::Ref<engine::SceneObject> Joy;       ///< the floating stick
    engine::Ref<engine::SceneObject> Fix_Joy;   ///< the fixed stick
    engine::Ref<engine::Button> Joy_button;     ///< switches between them
    std::vector<engine::SpriteRef> Joy_sprites; ///< the switch's two icons
    engine::Ref<engine::SceneObject> Move_Supper;  ///< the sprint button's object
    engine::Ref<engine::Button> Move_button;       ///< sprint; its first child is the cooldown image
    bool Can_Jump = true;                          ///< the sprint is ready

    // ---- attack controls
    engine::Ref<engine::SceneObject> Att;          ///< the attack button's object
    engine::Ref<engine::Button> Att_button;
    engine::Ref<engine::SceneObject> Bow_Att_Joy;  ///< the aim stick of ranged weapons
    engine::Ref<engine::Joystick> bow;             ///< its stick
    bool Is_bow = false;                           ///< a ranged weapon is in hand
    Weaspon_Far_Type Now_Far = Weaspon_Far_Type::Gong;
    engine::Ref<engine::SceneObject> Bow_obj;      ///< the bow on the hero
    engine::Ref<engine::SceneObject> Fazhang;      ///< the staff on the hero
    engine::Ref<engine::SceneObject> Normal_Weaspon;  ///< the melee weapon on the hero
    engine::Ref<engine::SceneObject> Ctrl_Obj;     ///< the ranged weapon being aimed
    std::vector<engine::SpriteRef> far_sp;         ///< aim stick icons: 0 bow, 1 staff

    // ---- displays
    engine::Ref<engine::Text> Heath;               ///< health
    engine::Ref<engine::SceneObject> touxiang;     ///< the hero's portrait
    engine::Ref<engine::Text> Level;               ///< floor
    engine::Ref<engine::SceneObject> Levle_Ui;     ///< the floor display
    engine::Ref<engine::SceneObject> Add_Heath_UI; ///< the heal effect
    inline static int MaxHeather = 30;             ///< healing stops here
    engine::Ref<engine::SceneObject> WeaponNaiJiuPanel;  ///< the weapon durability bar
    engine::Ref<engine::SceneObject> Lucking;      ///< the luck clover marker
    engine::Ref<engine::SceneObject> maoliangShow; ///< cat food counter; its first child is the number
    engine::Ref<engine::SceneObject> Card_Buff_UI; ///< the mystery potion banner

    // ---- pause and exit
    engine::Ref<engine::Button> Stop_Button;
    std::vector<engine::SpriteRef> stop_sprite;    ///< 0 paused, 1 running
    bool Stop = false;                             ///< paused
    engine::Ref<engine::SceneObject> ZTPanel;      ///< the pause panel
    engine::Ref<engine::Button> Counit_button;     ///< continue
    engine::Ref<engine::Button> Main_button;       ///< exit
    engine::Ref<engine::SceneObject> Exit_Panel;
    engine::Ref<engine::Button> Exit_Yes;
    engine::Ref<engine::Button> Exit_No;
    engine::Ref<engine::Button> Save_Button;       ///< parks the run (on the pause panel)
    engine::Ref<engine::SceneObject> Save_Panel;   ///< the park panel it opens

    // ---- sound
    engine::Ref<engine::Button> Music_button;
    bool Music = true;                             ///< music on
    engine::Ref<engine::SceneObject> zt;           ///< the music-off mark

    // ---- the hub's panels (what the interact button opens)
    engine::Ref<engine::SceneObject> Take_Panel;          ///< the dialogue
    std::vector<engine::SpriteRef> Main_Ctiy_Sprites;     ///< portraits: 0 king, 1 castle knight, 2 priest, 3 kitten
    engine::Ref<engine::SceneObject> Start_Panel;         ///< the start panel
    engine::Ref<engine::SceneObject> Load_Save;           ///< the parked run's resume prompt
    engine::Ref<engine::SceneObject> XiaomiaomiaoPanel;   ///< the pet cat
    engine::Ref<engine::SceneObject> ChouJiang_Machine;   ///< the lucky machine
    engine::Ref<engine::SceneObject> DiXiaShi_Panel;      ///< the cellar mode
    engine::Ref<engine::SceneObject> Model_Panel;         ///< the time-trial mode
    engine::Ref<engine::SceneObject> Change_Player_UI_Panel;  ///< the character switch
    engine::Ref<engine::SceneObject> Ad_Gameee;           ///< the daily advert offer

    // ---- panels the run shows
    engine::Ref<engine::Button> Mao_button;        ///< stops the cat following the hero
    engine::Ref<engine::SceneObject> kamiPanel;    ///< the gold panel
    engine::Ref<engine::SceneObject> Loading_Obj;  ///< a loading cover

    // ---- all views: the in-run controls shown together; 0 is the floating stick,
    // 5 the fixed stick, 7 shown and hidden with the music and joystick buttons
    std::vector<engine::Ref<engine::SceneObject>> All_Views;

    void onCreate() override;
    void onStart() override;
    void update() override;
    void onDestroy() override;

    // ---- health and floor
    /// The health after a hit, with a pulse of the portrait.
    void SetHeatd(int num);
    /// The health as it is; the heal effect plays unless this is the maximum being shown.
    void Set_Heath(int num, bool isMax);
    /// Heals the hero by num while below MaxHeather; at the cap shows "30/30" instead.
    void Add_Heath(int num);
    /// Hurts the hero through Player::Injurd.
    void Remove_Heath(int num);
    /// The floor number, with a pulse of the floor display.
    void SetLevel(int num);

    // ---- controls
    /// Shows or hides the in-run controls: the stick of the current mode (the other stays
    /// hidden), the aim stick or the attack button, and the sprint button.
    void Hidden_UI(bool show);
    /// Shows every All_Views entry, the floating stick only in floating mode and the fixed
    /// one only in fixed mode.
    void Set_View_True();
    /// 1 the fixed stick, 0 the floating one; stored for the next launch. Other values do nothing.
    void Set_Joy_Type(int type);
    /// A ranged weapon in hand (b) or not: the aim stick takes the attack button's place
    /// and the hero shows the bow or the staff instead of the melee weapon.
    void Set_Bow(bool b, Weaspon_Far_Type w);
    /// The hub shows the character's own weapon: the bow for the archer, the sword for the knight.
    void Only_Set_Weaspon(Player_Type type);
    void showButton();
    void hideButton();
    void showMaoButton();
    void hideMaoButton();
    void Set_Luck(bool on);
    void showMiaoliangShow();
    void SetMiaoliangShowNum(int num);
    void ShowWeaponNaijiuPanel();
    void HideWeaponNaijiuPanel();
    void Open_Loading();
    /// Shows the mystery potion banner and plays it.
    void Card_Do_Yaoji();
    /// Shows the character switch and grows it to full size in 0.3 s.
    void Open_Change_Player_UI();
    /// The hub's interact button: opens what the raised zone flag names, in a fixed order;
    /// with no flag up the hero swings.
    void interactInHub();
    /// Grows the kitten's panel open (the answer to a pat in its talk).
    void openCatPanel();

    /// The aim of the aim stick this frame, in degrees, with the vertical sectors pushed out;
    /// with the stick let go and the attack key held, the aim the key fires at.
    float aimAngle() const;

private:
    Player* hero() const;
    void applyStoredMusic();
    engine::Sequence showMusicOffMarkLater();
    void bindButtons();
    void bindKeys();
    void bind(const engine::Ref<engine::Button>& button, void (View_manger::*handler)());
    void aimRangedWeapon();
    /// The attack key held while the aim stick could be touched: sets keyAim_ to the enemy
    /// the bow has locked on to, or straight ahead of the hero.
    bool aimByKey();
    float keyAim_ = 0;
    bool keyAiming_ = false;
    void pulse(const engine::Ref<engine::SceneObject>& display, engine::Vec3 big);
    void setIcon(const engine::Ref<engine::Button>& button, const std::vector<engine::SpriteRef>& icons,
                 std::size_t index);
    void setAimIcon(std::size_t index);
    void stopClocks();
    void resumeClocks();

    // the buttons
    void musicPressed();
    void attackPressed();
    void sprintPressed();
    void joystickPressed();
    void exitPressed();
    void savePressed();
    void exitYesPressed();
    void exitNoPressed();
    void pausePressed();
    void continuePressed();
    void catButtonPressed();
};

}  // namespace ladderfall
