#pragma once
// One start-card slot's display: the card's picture and its category word (over a shadow).

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/persistence/save_enums.h"

namespace ladderfall {

class Card_SSet : public engine::Component {
public:
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Text> text, text2;
    engine::Ref<engine::Image> face;        ///< the frame, by quality
    engine::Ref<engine::Text> cardName;     ///< the name on the plate
    std::vector<engine::SpriteRef> Frames;  ///< normal, rare, epic, luck, devil

    void Set_Card_mess(engine::SpriteRef sprite, const std::string& word);
    /// The frame of the kind's quality and its name on the plate.
    void showKind(Card_Ctrl kind);
};

}  // namespace ladderfall
