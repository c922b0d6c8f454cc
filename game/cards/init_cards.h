#pragma once
// The start-cards panel: three slots, each a button that opens the collection to choose its
// card. It counts the qualities of the saved start cards, so that at most two are epic.

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "game/persistence/save_enums.h"
#include "game/persistence/save_records.h"

namespace ladderfall {

class Card_SSet;
class Paizu_Ctrl;

class Init_Cards : public engine::Component {
public:
    inline static Init_Cards* init_Cards = nullptr;
    inline static int Init_Card_Type = 1;  ///< the slot being chosen, 1–3
    inline static int ShishiCardNum = 0;   ///< epic cards among the saved start cards
    inline static int XiyouCardNum = 0;    ///< rare
    inline static int PutongCardNum = 0;   ///< normal

    engine::Ref<engine::Button> add_button, AddBUtton2, AddButton3, close;
    engine::Ref<Card_SSet> card1, card2, card3;
    engine::Ref<Paizu_Ctrl> paizu_Ctrl;  ///< the collection its slot buttons open

    static constexpr float kOpenScale = 0.43f;

    void onCreate() override;
    void onDestroy() override;
    void onStart() override;

    /// Grows the panel to 0.43 in 0.3 s.
    void Open();
    /// Shrinks it away in 0.3 s and gives the hub its controls back.
    void Close();
    /// Shows the saved start cards and counts their qualities (luck and devil cards are not counted).
    void LoadData();
    /// Puts a card into slot `index` (1–3): shown, saved at once and carried into the next run.
    void Set_Card(engine::SpriteRef sprite, const std::string& text, int index, Card_Ctrl kind);

private:
    engine::Sequence loadLater();
    void choose(int index);
    bool bound_ = false;
    Init_Card_Save fallback_;  // the choices when no cross-scene record is there to hold them
};

}  // namespace ladderfall
