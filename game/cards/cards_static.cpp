/*
 * Set_Card stores a slot's kind and record, dresses its widgets and marks it open; the click
 * handler later passes the stored values to the detail panel. Since it reads them at the click,
 * binding it once is enough.
 */
#include "game/cards/cards_static.h"

#include "game/cards/card_catalogue.h"
#include "game/cards/card_mess_ctrl.h"

namespace ladderfall {

void Cards_Static::onStart() {
    if (bound_ || !Do_button) return;
    bound_ = true;
    Do_button->onClick.addListener([this] {
        // Looked up on each click, so a missing panel or a still empty slot just ignores the
        // press.
        Card_Mess_Ctrl* panel = Card_Mess_Ctrl::Instance;
        if (!panel || !cardmess) return;
        panel->Cards_Set(cardmess->image, cardmess->Cards_Name, cardmess->Card_mess, cardmess->Card_Boom,
                         cardmess->Tile, Cards_Type.card_type, &object(), FS_b);
    });
}

void Cards_Static::Set_Card(const Card_Mess& mess, const ::ladderfall::Cards_Type& type) {
    Cards_Type = type;
    cardmess = mess;
    if (image) {
        image->sprite = mess.image;
        image->object().setActive(true);
    }
    if (cardName) cardName->text = mess.Cards_Name;
    const int quality = Card_Catalogue::Get_Card_Quality(type.card_type);
    // A quality with no matching face, negative or past the end, leaves the present frame alone.
    if (frame && quality >= 0 && quality < static_cast<int>(Frames.size()))
        frame->sprite = Frames[static_cast<std::size_t>(quality)];
    Open = true;
    if (Do_button) Do_button->object().setActive(true);
    if (wenhao) wenhao->setActive(false);
    Set_FS(type.locking);
}

void Cards_Static::Set_FS(bool b) {
    FS_b = b;
    if (FS) FS->setActive(b);
}

}  // namespace ladderfall
