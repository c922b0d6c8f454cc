#pragma once
// The card packs' reveal: both faces of the drawn card spin for four seconds, stop, and
// the card turns over to show its picture, name, rules text and quality, the panel taking
// the quality's colour; a duplicate then glitches and says "卡牌 重复" with the gold it
// paid back, a new card shows its banner. The close button hands the shop back.

#include <array>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/sequence.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/cards/card_mess.h"

namespace ladderfall {

class Buy_Card;

class Buying : public engine::Component {
public:
    /// How long the faces spin, and how fast (degrees a second about the vertical axis).
    static constexpr float kSpinSeconds = 4;
    static constexpr float kSpinDegreesPerSecond = 600;
    /// The front face's scale while it spins and once shown.
    static constexpr engine::Vec3 kCardScale{0.12f, 0.4461f, 1};
    static constexpr engine::Vec3 kShownScale{0.14f, 0.497f, 1};

    engine::Ref<engine::SceneObject> Card1;  ///< the front face (the card's picture is on it)
    engine::Ref<engine::SceneObject> Card2;  ///< the back face
    engine::Ref<engine::Image> ZZ_Card_Image;
    engine::Ref<engine::Text> texe1, text2;     ///< the category word, at the card's two corners
    engine::Ref<engine::Text> Card_Plate_Name;  ///< the name on the card's own plate
    engine::Ref<engine::Text> Card_Mess_Text_Name, Card_Mess_Cointain;
    engine::Ref<engine::SceneObject> Quality_Image;
    engine::Ref<engine::Text> Quality_Text;
    engine::Ref<engine::SceneObject> messss;  ///< the new card's banner
    engine::Ref<engine::Image> Re_Image;      ///< the duplicate notice, shown with its parent
    engine::Ref<engine::Text> Re_Text;
    engine::Ref<engine::SceneObject> Re_Add_Gold;  ///< the refund that rises from the notice
    engine::Ref<engine::Text> Re_Add_Text;
    engine::Ref<engine::Button> Close_Button;
    engine::Ref<engine::Image> Panel_Image;  ///< the panel's back, which takes the quality's colour
    engine::Ref<Buy_Card> shop;
    std::array<engine::SpriteRef, 3> Frames;  ///< the front face's frame: normal, rare, epic
    engine::Color Nor_Colord{0.93f, 0.90f, 0.82f, 1}, Bule{0.55f, 0.75f, 1.0f, 1}, zi{0.78f, 0.55f, 0.95f, 1},
        bai{1, 1, 1, 1};
    bool stop = true;  ///< the faces are still
    int Quaily = 0;
    bool Is_Re = false;
    int refund = 0;  ///< the gold a duplicate paid, for its notice
    std::optional<Card_Mess> Card_mess;

    void onStart() override;
    void update() override;

    /// Starts the reveal of one drawn kind.
    void Start_Buying(const Card_Mess& card_Mess, bool isRe, int Quilly);
    /// The close button: shrinks the panel, clears it for the next pack and frees the shop.
    void Close_Pressed();

private:
    engine::Sequence Wait_Show();
    void turnOver();
    void afterShine();
    engine::MaterialRef cardMaterial();
    engine::Vec3 reAddGoldRest_{};
    bool bound_ = false;
};

}  // namespace ladderfall
