#pragma once
// The campfire's character switch: two portraits (the knight and the archer), the shown
// character's figure, weapon, name, damage, speed and speciality, and a confirm button that
// switches to an owned character or offers the purchase of one not yet owned.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/persistence/save_enums.h"

namespace ladderfall {

class Change_Player_UI : public engine::Component {
public:
    inline static Change_Player_UI* Instance = nullptr;

    /// The character the panel shows.
    Player_Type type = Player_Type::NorMal_Player;
    engine::Ref<engine::Button> NorMal_Btn, Bow_Btn;                ///< the portraits as buttons
    engine::Ref<engine::SceneObject> Player_Ico_1, Player_Ico_2;    ///< the knight's and the archer's portrait
    std::vector<engine::Ref<engine::SceneObject>> Player_Images;    ///< the figures: knight, archer
    std::vector<engine::Ref<engine::SceneObject>> Player_Weaspers;  ///< their weapons beside them
    std::vector<engine::SpriteRef> weaspons;                        ///< weapon pictures: knight, archer
    engine::Ref<engine::Image> Player_Weaspon;
    engine::Ref<engine::Text> Player_Name, Player_Shanghai, Player_Speed, TeSe_JieShao;
    // The portrait of the shown character stands larger than the other.
    float change_x = 1.47f, change_y = 1.2f;
    float normal_x = 1.13f, normal_y = 0.92f;
    engine::Ref<engine::Button> Change_Btn, Close_Btn;
    engine::Ref<engine::SceneObject> Buy_UI;  ///< the purchase panel

    void onCreate() override;
    void onDestroy() override;
    void onStart() override;
    /// Opened, it shows the character in use.
    void onEnable() override;

    /// Fills the panel for one character and makes it the shown one; any other value
    /// changes only the shown type.
    void Change_Player_Type_UI(Player_Type player_Type);
    /// 1 for the archer, 0 for anything else.
    static int Get_Type_int(Player_Type t);

    /// Confirm: switch to an owned character, or offer the purchase.
    void Confirm();
    /// Tweens the panel away (0.25 s) and hides it.
    void Close();

private:
    void showPortrait(Player_Type t);
};

}  // namespace ladderfall
