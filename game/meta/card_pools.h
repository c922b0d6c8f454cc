#pragma once
// The card kinds by quality, as the card packs and the lucky machine draw them: the run's
// lists on Game_Manger once they are sorted, or the catalogue's own sorting where the
// scene keeps none (the hub has no hand to sort them with).

#include <vector>

#include "game/persistence/save_enums.h"

namespace ladderfall {

struct CardPools {
    std::vector<Card_Ctrl> normal, rare, epic, luck, devil;
};

/// Game_Manger's lists when it has sorted them, else the catalogue's sorting.
CardPools cardPools();

/// A kind the player owns already (Game_Manger.Cheak_ISre).
bool ownsCardKind(Card_Ctrl kind);

/// A kind won at a shop: owned already, it pays `refund` gold and true comes back;
/// otherwise it joins the collection unsealed (and so the drop pool), and the collection
/// is written at once.
bool grantCardKind(Card_Ctrl kind, int refund);

}  // namespace ladderfall
