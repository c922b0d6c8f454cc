#pragma once
// One slot of the collection's grid: a question mark while empty, then a card's face with
// its name, a button that opens the card's details and the seal mark of a sealed kind.

#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/cards/card_mess.h"
#include "game/persistence/save_records.h"

namespace ladderfall {

class Cards_Static : public engine::Component {
public:
    ::ladderfall::Cards_Type Cards_Type;  ///< the kind in this slot, with its seal
    std::optional<Card_Mess> cardmess;    ///< its catalogue record
    engine::Ref<engine::Image> image;     ///< the picture
    engine::Ref<engine::Image> frame;     ///< the face, by quality
    engine::Ref<engine::Text> cardName;
    engine::Ref<engine::Button> Do_button;    ///< opens the details; shown once filled
    engine::Ref<engine::SceneObject> wenhao;  ///< the question mark of an empty slot
    engine::Ref<engine::SceneObject> FS;      ///< the seal mark
    std::vector<engine::SpriteRef> Frames;    ///< faces: normal, rare, epic, luck, devil
    bool Open = false;                        ///< filled
    bool FS_b = false;                        ///< sealed

    void onStart() override;

    /// Fills the slot with a card: picture, name and face; the button shows, the question mark goes.
    void Set_Card(const Card_Mess& mess, const ::ladderfall::Cards_Type& type);
    /// Shows or hides the seal mark.
    void Set_FS(bool b);

private:
    bool bound_ = false;
};

}  // namespace ladderfall
