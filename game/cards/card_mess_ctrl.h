#pragma once
// The collection's card detail panel: picture, name, rules text, flavour line, and by the
// grid's mode nothing more, a button that takes the card as a start card, or one that seals
// or unseals its kind. Grows to 0.4291 when a card is tapped and shrinks away on close.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/persistence/save_enums.h"

namespace ladderfall {

class Init_Cards;
class Paizu_Ctrl;

class Card_Mess_Ctrl : public engine::Component {
public:
    inline static Card_Mess_Ctrl* Instance = nullptr;

    engine::Ref<engine::Image> Cards_Image;
    engine::Ref<engine::Text> Card_Name;
    engine::Ref<engine::Text> Card_mess;  ///< the rules text
    engine::Ref<engine::Text> Bootm;      ///< the flavour line
    engine::Ref<engine::Button> colse, Join, Lock_This_Card_Btn;
    engine::Ref<engine::Text> Lock_This_Text;
    engine::Ref<engine::Text> cardXianzhiTip;  ///< the limit message
    engine::Ref<engine::Image> Face;           ///< the card's frame, by quality
    engine::Ref<engine::Text> Face_Name;       ///< the name on its plate
    std::vector<engine::SpriteRef> Frames;     ///< normal, rare, epic, luck, devil
    engine::MaterialRef Shine;                 ///< the picture's shine; none: no sweep
    std::string tilee;                         ///< the category word of the card shown
    Card_Ctrl card_ = Card_Ctrl::Noon;
    engine::Ref<engine::SceneObject> Now_Card_Obj;  ///< the slot it was opened from
    bool sealed_ = false;
    engine::Ref<Paizu_Ctrl> paizu_Ctrl;
    engine::Ref<Init_Cards> initCards;  ///< the start cards a chosen card goes to

    static constexpr float kOpenScale = 0.4291f;
    static constexpr const char* kTwoEpicAtMost = "你最多只能携带两张史诗卡哦";

    void onCreate() override;
    void onDestroy() override;
    void onStart() override;

    /// Opens the panel on a card, with the buttons the grid's mode allows.
    void Cards_Set(engine::SpriteRef picture, const std::string& name, const std::string& mess, const std::string& boom,
                   const std::string& tile, Card_Ctrl kind, engine::SceneObject* slot, bool sealed);
    /// Shrinks the panel away (0.5 s).
    void Card_Root();

    /// Join: takes the card into the start-card slot being chosen, unless it would be a third epic.
    void joinPressed();
    /// The seal button: unseals a sealed kind; seals one only while a seal is left.
    void lockPressed();

private:
    void type(const engine::Ref<engine::Text>& text, const std::string& to, float seconds);
    bool bound_ = false;
};

}  // namespace ladderfall
