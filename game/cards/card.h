#pragma once
// One card of the hand: its kind, its place in the hand and its rest pose in the fan, the
// tap that opens the information panel, the long press, and the devil cards' counters.

#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math_types.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/render/material.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/persistence/save_enums.h"

namespace ladderfall {

class ButtonExtension;
class Card_Mess_Panel;
class DragUI;

class Card : public engine::Component {
public:
    Card_Ctrl card_Catrl = Card_Ctrl::Noon;  ///< the kind
    int Card_index = 0;                      ///< position in the hand; rewritten after every change
    engine::Vec3 Pos{};                      ///< rest position in the fan (local)
    float Angle = 0;                         ///< rest angle in the fan
    float Limit_Pos = -400;                  ///< the local height below which a drag is cancelled
    engine::Ref<DragUI> dragUI;              ///< the drag handler; found on this object when left empty
    engine::Ref<engine::Button> Card_Button; ///< tap; found on this object when left empty
    engine::Ref<ButtonExtension> Card_button;  ///< long press; found on this object when left empty
    engine::Ref<engine::Text> Tile_text, Tile_text2;  ///< both show the category word
    engine::Ref<engine::Text> Name_text;              ///< the card's name on its face, when the face has a place for it
    /// The face's frame by quality (normal, rare, epic, luck, devil), drawn by the card's own image; empty keeps the placed one.
    std::array<engine::SpriteRef, 5> Frames;
    engine::Ref<Card_Mess_Panel> card_Mess;  ///< the scene's information panel, found on the first frame
    std::array<std::string, 4> Card_icons;   ///< marker templates: Att_Card, Att_Super, Flame, Devil_Att
    inline static bool isTeaking = false;    ///< tutorial: only the attack card may be used

    // ---- devil counters
    bool Devil_FS = true;                    ///< the curse is still locked
    engine::Ref<engine::SceneObject> Devil;  ///< the curse's counter
    engine::Ref<engine::Text> Devil_text;    ///< its text, "剩余:" + devil_num
    int devil_num = 5;                       ///< hits still to take before the curse can be used
    engine::Ref<engine::Text> Devil_buff;    ///< the whisper's counter text
    int devil_buff = 1;                      ///< the whisper's damage

    // ---- the card's face, placed in the template
    engine::Ref<engine::Image> Card_Image;   ///< the picture; faded back in by back_cards
    engine::MaterialRef material;            ///< the picture's material, faded out when the card leaves
    engine::Ref<engine::SceneObject> Game_Icon;  ///< the world marker made for a targeted card

    static constexpr float kTapLift = 100;
    static constexpr float kRestHeight = -300;  // at or below this the card rests in the fan

    void onStart() override;

    /// Back to the rest pose: picture alpha to 1, turn to Angle, move to Pos, all 0.4 s.
    void back_cards();
    /// Fades both category texts out in 0.5 s.
    void Des();
    /// The face's words (category and name) fade in for the fan, or out while the card lies
    /// tucked on its side at the screen's edge.
    void showWords(bool shown, float seconds);
    /// One hit taken while the curse is held.
    void Devil_Reduce();
    /// The whisper grows by num.
    void Devil_Add_buff(int num);

    /// The tap: lift the card and open the panel, or lower it and close the panel.
    void tapped();
    /// The long press: take back a card whose drag handler was left off.
    void longPressed();
};

}  // namespace ladderfall
