/*
 * Fills a start-card slot in two independent steps: Set_Card_mess sets picture and word, showKind
 * derives frame and name from the kind.
 */
#include "game/cards/card_sset.h"

#include "game/cards/card_catalogue.h"

namespace ladderfall {

void Card_SSet::Set_Card_mess(engine::SpriteRef sprite, const std::string& word) {
    object().setActive(true);
    if (image) image->sprite = std::move(sprite);
    if (text) text->text = word;
    if (text2) text2->text = word;
}

void Card_SSet::showKind(Card_Ctrl kind) {
    const int quality = Card_Catalogue::Get_Card_Quality(kind);
    // A quality without a matching entry in Frames keeps the current frame.
    if (face && quality >= 0 && quality < static_cast<int>(Frames.size()))
        face->sprite = Frames[static_cast<std::size_t>(quality)];
    if (cardName) {
        const auto mess = Card_Catalogue::Get_Card_enum(kind, {});
        cardName->text = mess ? mess->Cards_Name : "";
    }
}

}  // namespace ladderfall
