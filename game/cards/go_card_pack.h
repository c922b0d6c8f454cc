#pragma once
// The popup of a new card: it appears where the card dropped, rises, grows, and then
// either flies into the hand or, with four cards held, waits in the overflow choice.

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

class Go_CardPack : public engine::Component {
public:
    // ---- placed in the template; a missing one is skipped
    engine::Ref<engine::Image> Card_Image;        ///< the card's picture
    engine::MaterialRef material;                 ///< the picture's material (faded out when thrown away)
    engine::Ref<engine::Image> Back_Image;        ///< the popup's back
    engine::Ref<engine::Text> Tile_text, Tile_text2;  ///< the category word, twice
    engine::Ref<engine::Text> Name_text;          ///< the card's name
    engine::Ref<engine::Text> Mess_text;          ///< the rules text
    engine::Ref<engine::SceneObject> Mess_Panel;  ///< the text panel Show_Mess / End_Mess open and close
    engine::Ref<engine::Button> Delet_Button;     ///< throws the card away in the overflow choice

    Card_Ctrl card_Ctrl = Card_Ctrl::Noon;  ///< the kind this popup carries
    bool thrown = false;                    ///< thrown away: it fades out and never reaches the hand

    // where it flies and how it looks when it lands in the hand
    static constexpr float kRise = 200;
    static constexpr engine::Vec3 kHandPoint{1050, 150, 0};
    static constexpr engine::Vec3 kHandScale{2.65f, 3.45f, 1};
    static constexpr float kHandAngle = 42.87f;

    /// Starts the popup at a screen position (reference pixels from the bottom-left).
    void Go_Cards(engine::Vec2 screenPosition, Card_Ctrl ctrl_Type);
    /// Opens the text panel.
    void Show_Mess();
    /// Closes the text panel.
    void End_Mess();
    /// Destroys the popup.
    void DoDes();
    /// The discard button: the new card is thrown away.
    void Throw_Away();

private:
    void landed();
};

}  // namespace ladderfall
