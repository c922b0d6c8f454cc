#include "game/cards/card_sset.h"

namespace ladderfall {

void Card_SSet::Set_Card_mess(engine::SpriteRef sprite, const std::string& word) {
    object().setActive(true);
    if (image) image->sprite = std::move(sprite);
    if (text) text->text = word;
    if (text2) text2->text = word;
}

}  // namespace ladderfall
