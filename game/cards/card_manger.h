#pragma once
// The hand: up to four cards on the interface, rolled in at the right edge while the run
// goes on, or fanned out at the bottom while both clocks nearly stop and the camera pulls
// back. New cards arrive as popups that fly into the hand; a fifth one opens the overflow
// choice. Also the card catalogue's lookups for the scene (forwarded to Card_Catalogue).
// One per scene, published as Card_Manger::Instance.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math_types.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/sequence.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/cards/card_catalogue.h"
#include "game/cards/card_mess.h"
#include "game/hub/game_view_type.h"
#include "game/persistence/save_enums.h"
#include "game/persistence/save_records.h"

namespace ladderfall {

class Player;

class Card_Manger : public engine::Component {
public:
    using Card_Mess = ladderfall::Card_Mess;

    inline static Card_Manger* Instance = nullptr;

    // ---- catalogue
    std::vector<Card_index> Card_All_Index;   ///< 27 entries, entry i naming kind i; filled on the first frame
    std::vector<std::string> Card_type_list;  ///< the kinds' member names in value order; filled on the first frame
    std::vector<engine::SpriteRef> Images;    ///< editor: the 27 card pictures

    // ---- the hand
    std::vector<engine::Ref<engine::SceneObject>> Cards;          ///< the hand, in order, 0–4 cards
    std::vector<engine::Ref<engine::SceneObject>> New_Cardslist;  ///< popups announced and not yet settled
    Card_Ctrl beyond_card = Card_Ctrl::Att_Card;  ///< kind of the most recently announced popup
    bool Beyond = false;                          ///< the overflow choice is open
    engine::Ref<engine::SceneObject> Bey_Card;    ///< the popup waiting in the overflow choice
    bool Now_Roll_Out = false;                    ///< the hand is rolled out
    bool Cando_Button = true;                     ///< the toggle button reacts
    bool IsMainCtiy = false;                      ///< editor: the hub's instance, which holds no hand
    bool Is_Teatching = false;                    ///< editor: the tutorial's instance
    std::optional<Save_Game> load;                ///< the parked run being resumed
    engine::Ref<Player> Player_this;              ///< the hero

    // ---- editor references; a missing one is skipped
    std::string Card_Perfet;                      ///< card template (carries Card and DragUI)
    std::string New_Card;                         ///< popup template (carries Go_CardPack)
    engine::Ref<engine::Button> Card_rool_out;    ///< the toggle; its first child holds the glow image
    engine::Ref<engine::SceneObject> Move_UI;     ///< the movement controls
    engine::Ref<engine::Image> Delete_obj;        ///< the discard bin
    engine::Ref<engine::SceneObject> Card_Mess_game;  ///< the card information panel
    engine::Ref<engine::SceneObject> Dont_Move_cards; ///< input blocker over the hand
    engine::Ref<engine::SceneObject> Beython_Game;    ///< the overflow prompt
    engine::Ref<engine::SceneObject> Card222;     ///< anchor moved to where a card was used
    engine::Ref<engine::SceneObject> No_find;     ///< "no target under the card" notice
    engine::Ref<engine::Camera> camera;           ///< the run camera

    // ---- the layout
    static constexpr int kMaxCards = 4;
    static constexpr engine::Vec3 kNewCardScale{2.73f, 3.66f, 1};
    static constexpr engine::Vec3 kDragScale{3, 4, 1};
    static constexpr float kFanTime = 0.6f;
    static constexpr float kRollOutClock = 0.035f;
    /// One card's place in the rolled-out fan.
    struct FanSlot {
        engine::Vec3 pos;
        float angle;
        float limit;
    };
    /// The fan of `count` cards (1–4); empty for any other count.
    static std::vector<FanSlot> fanLayout(int count);
    /// The rolled-in angles of `count` cards (1–4); empty for any other count.
    static std::vector<float> rolledInAngles(int count);
    static constexpr engine::Vec3 kRolledIn{800, 100, 0};
    static constexpr engine::Vec3 kRolledInNoAnim{758, 100, 0};

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

    // ---- catalogue lookups
    std::optional<Card_Mess> Get_Card_enum(Card_Ctrl card_Ctrl) const;
    int Get_card_index(Card_Ctrl card) const;
    int Get_card_index(const std::string& card) const;
    int GetQua(int index) const;
    int Get_Card_Quality(Card_Ctrl card) const;
    int Get_Card_Quality(const std::string& card) const;

    // ---- cards in and out
    /// A card of the kind joins the hand last, and the hand rolls in.
    void Add_Card(Card_Ctrl card_Ctrl, bool No_Anim);
    /// The same without rolling in (the overflow replacement); num is not used.
    void Add_Card_Re(Card_Ctrl card_Ctrl, int num);
    /// A new card dropped at pos's world position; lost when the hand has no room for it.
    void Add_New_Card(engine::SceneObject& pos, Card_Ctrl type);
    /// A card leaves the hand at once and fades out over 0.7 s; re: no re-fan of the rest.
    void Card_Des(engine::MaterialRef material, int dex, engine::SceneObject& card, bool re);
    void Update_Cards(int dex, bool Re);
    void Card_Updata_Index();

    // ---- layouts
    void Card_Roll_Out(int num);
    void Card_GO_Back(int num);
    void Card_GO_Back_No_Anim(int num);
    void Card_Root_out_Anim(int num);
    /// Turns every held card's drag handler on or off, with its drag glow (second child).
    void CanRo(bool iss);
    /// The toggle button's press.
    void Roll_Button();

    // ---- the overflow choice
    void Beyond_Cards(engine::SceneObject& beyond);
    void Bey_Card_Do();
    void Hide_Bey_Game();
    void Card_Root_out_Anim_Re();
    void Add_Re();
    /// The waiting card was thrown away: once its popup has faded the hand's view and toggle come back.
    void Bey_Card_Thrown();
    /// Shows the toggle again unless a new card is still flying in or the overflow choice is open.
    void settleToggle();

    // ---- supply and small services
    /// One second later fills the free places of the hand.
    void Supple_Cards();
    void Supple_Card_True();
    void Show_Delet_Obj(bool showed, bool shwoall);
    void Cards_Set(engine::Vec3 pos);
    void Dont_Find();
    void Time_Nor();
    void load_he();

    // ---- devil cards
    bool Cards_Now_Have_Devil() const;
    void Cards_Reduce_Devil();
    void Cards_Devile_Add_bnuff();

    /// The number of held cards.
    int cardCount() const { return static_cast<int>(Cards.size()); }
    /// The glow image of the toggle button, if it has one.
    engine::Image* toggleGlow() const;

private:
    engine::SceneObject& makeCard(Card_Ctrl card_Ctrl);
    void resumeParkedRun();
    void restoreWeapon(int weaponType);
    void setView(Game_View_Type type) const;
    void showToggle(bool shown) const;
    void showControls(bool shown) const;
    void rollIn(int num, bool animated);
    void stopCameraTweens();
    engine::Sequence showWait();
    engine::Sequence laterSupply();
    engine::Sequence laterTimeNor();
    engine::Sequence laterLoadHe();
    engine::Sequence laterGlow();
    engine::Sequence laterThrown();
    engine::SequenceHandle showWait_;
};

}  // namespace ladderfall
