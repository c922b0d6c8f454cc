#pragma once
// The hub's card-pack shop: three packs on a carousel (normal in the middle, rare to its
// left, epic to its right) at 100, 300 and 600 gold. A pack draws one kind by quality; a
// new kind joins the collection for good, one already owned pays gold back instead (60
// for a pack's own quality, 120 for a rare kind from another branch, 420 for an epic).
// The reveal panel (Buying) then spins the card and shows it; no second pack is sold
// until it is closed.
//
//   Normal 100: 90% normal (drawn again once when owned), 7% rare, 3% epic
//   rare   300: 80% rare (drawn again once when owned), 12% normal, 8% epic
//   epic   600: 80% epic (drawn again once when owned), 20% rare

#include <array>
#include <string>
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

class Buying;

class Buy_Card : public engine::Component {
public:
    enum class Card_Type_buy { Normal = 0, rare = 1, epic = 2 };

    /// The packs' prices.
    static constexpr std::array<int, 3> kPrice{100, 300, 600};

    inline static Buy_Card* Instance = nullptr;

    engine::Ref<engine::Button> Buy, Close, Right, Left, Find, ViodeAD;
    engine::Ref<engine::Text> NoNoNo;  ///< the refusal message
    Card_Type_buy Buy_type = Card_Type_buy::Normal;
    int NowBuy_Type = 0;
    engine::Ref<engine::Text> Card_Type;            ///< the pack's name
    engine::Ref<engine::Image> Card_Typeimage;      ///< tinted by the pack's quality
    engine::Ref<engine::Text> Gold1, Gold2, Gold3;  ///< prices on the left, in the middle, on the right
    /// The three pack pictures of the carousel, left to right, and the pictures of the packs.
    std::array<engine::Ref<engine::Image>, 3> Pack_Images;
    std::array<engine::SpriteRef, 3> Pack_Sprites;  ///< normal, rare, epic
    engine::Color Nor_color{0.84f, 0.80f, 0.72f, 1}, Rare_color{0.35f, 0.62f, 0.95f, 1},
        Epic_Color{0.70f, 0.40f, 0.88f, 1};
    bool Buying = false;  ///< a draw is being revealed
    bool Re = false;      ///< the last kind drawn was owned already
    int Quall = 0;        ///< the last kind's quality
    bool is_spect = false;
    engine::Ref<ladderfall::Buying> buying;          ///< the reveal panel
    engine::Ref<engine::Image> ZZ_Card_Image;        ///< the drawn card's picture
    engine::Ref<engine::SceneObject> Find_Game;      ///< what the packs hold
    engine::Ref<engine::SceneObject> Get_Ad_Totast;  ///< the advert-gold panel
    /// The last kind drawn, and the gold it paid back (0 when it was new).
    Card_Ctrl lastDrawn = Card_Ctrl::Noon;
    int lastRefund = 0;

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

    /// The Buy button: refuses short of gold or while a reveal runs, else draws and pays.
    void Buy_Pressed();
    /// The three-list draw of the rare and epic packs: `gail` in 100 from the first list,
    /// else `gail2` in 10 from the second and the rest from the third.
    void Get_Card_Buy(const std::vector<Card_Ctrl>& Card_Que, int gail, const std::vector<Card_Ctrl>& Card_Que2,
                      int gail2, const std::vector<Card_Ctrl>& Card_Que3, bool is_special);
    /// Moves the carousel: -1 the left pack to the middle, +1 the right one.
    void Turn(int towards);
    /// Closes the shop and gives the hub its buttons back.
    void Close_Shop();
    /// Called by the reveal's close button.
    void Reveal_Closed() { Buying = false; }

private:
    void showPack();
    void normalPack();
    /// A random entry of the list; `again` draws a second time when the first is owned.
    Card_Ctrl pick(const std::vector<Card_Ctrl>& list, bool again);
    void grant(Card_Ctrl kind, int refund);
    void reveal(Card_Ctrl kind);
    std::vector<engine::SpriteRef> images_;
    bool bound_ = false;
};

}  // namespace ladderfall
