#pragma once
// The fixed vocabulary of the cards: every kind's name, rules text, flavour line, category
// word, quality and picture, and the small lookups the rest of the game turns a kind into
// texts or a quality with. It needs no engine: Card_Manger forwards its lookups here with
// its own Images and Card_type_list, and tools and tests call it directly.
//
//   auto mess = Card_Catalogue::Get_Card_enum(Card_Ctrl::Flame, Images);   // nullopt for Noon
//   int q = Card_Catalogue::Get_Card_Quality("Luck_sanye");               // 3

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"
#include "game/cards/card_mess.h"
#include "game/persistence/save_enums.h"

namespace engine {
class ArtSet;
}

namespace ladderfall {

/// One entry of Card_Manger.Card_All_Index: entry i names kind i. `index` is carried along
/// but nothing reads it.
struct Card_index {
    Card_Ctrl card = Card_Ctrl::Noon;
    int index = 0;
};

class Card_Catalogue {
public:
    /// Noon and the 26 cards.
    static constexpr int kKindCount = 27;
    /// Card_Manger.Images holds this many pictures; slot 15 is never shown.
    static constexpr int kImageSlots = 27;

    // Quality codes. Luck and devil cards are never drawn by quality label.
    static constexpr int kNormal = 0;
    static constexpr int kRare = 1;
    static constexpr int kEpic = 2;
    static constexpr int kLuck = 3;
    static constexpr int kDevil = 4;
    static constexpr int kQualityCount = 5;

    /// A new record for a card kind, its picture taken from `Images` by the kind's slot (an
    /// empty sprite when the slot is missing). Noon and anything outside 1–26 give nullopt:
    /// an empty start-card slot shows nothing.
    static std::optional<Card_Mess> Get_Card_enum(Card_Ctrl card_Ctrl, std::span<const engine::SpriteRef> Images);

    /// The position of the kind's member name in `Card_type_list`; the last match wins and
    /// no match gives 0 (so a list not yet filled answers 0 for everything).
    static int Get_card_index(Card_Ctrl card, const std::vector<std::string>& Card_type_list = cardTypeNames());
    /// The same for a member name given as text ("Bow_CLSS").
    static int Get_card_index(std::string_view card, const std::vector<std::string>& Card_type_list = cardTypeNames());

    /// The quality code of kind `index`; 0 for anything outside 1–26.
    static int GetQua(int index);
    /// GetQua(Get_card_index(card)).
    static int Get_Card_Quality(Card_Ctrl card, const std::vector<std::string>& Card_type_list = cardTypeNames());
    /// GetQua(Get_card_index(card)) for a member name; 0 for a name that is not one.
    static int Get_Card_Quality(std::string_view card, const std::vector<std::string>& Card_type_list = cardTypeNames());

    /// The member names in value order, "Noon" … "BuWen_Shiji": what Card_Manger copies
    /// into its Card_type_list when it starts.
    static const std::vector<std::string>& cardTypeNames();
    /// A kind's member name; a number that names no kind comes back as its digits, which
    /// matches no member name.
    static std::string memberName(Card_Ctrl card);
    /// The 27 records Card_Manger keeps as Card_All_Index: entry i holds kind i.
    static std::vector<Card_index> makeCardAllIndex();

    /// The slot of Card_Manger.Images that pictures a kind: kinds 1–15 use slots 0–14,
    /// kinds 16–26 slots 16–26. -1 for Noon and anything outside 1–26.
    static int imageSlot(Card_Ctrl card);
    /// The art set's name for a kind's picture ("card/art/att_card"); empty for none.
    static std::string_view pictureName(Card_Ctrl card);
    /// The 27 pictures in slot order, for a scene to place in Card_Manger.Images: from `art`
    /// (or the published art set when null), slot 15 empty. A picture the art lacks is
    /// still named, so the presentation can report it.
    static std::vector<engine::SpriteRef> defaultImages(const engine::ArtSet* art = nullptr);

    /// The label the reward draw prints: "普通", "稀有", "史诗"; empty for luck, devil and
    /// anything else.
    static std::string_view qualityLabel(int quality);

    /// Game_Manger's sorting of the kinds by quality, a second into a run: positions 1–26 of
    /// `Card_all_list` (Noon at 0 is skipped) are looked up by name and
    /// `Card_All_Index[position].card` is appended to the list of that quality. Positions the
    /// index does not reach are skipped.
    static void fillQualityLists(const std::vector<std::string>& Card_all_list,
                                 const std::vector<Card_index>& Card_All_Index,
                                 const std::vector<std::string>& Card_type_list, std::vector<Card_Ctrl>& Nor_card_list,
                                 std::vector<Card_Ctrl>& RareList, std::vector<Card_Ctrl>& Epic_list,
                                 std::vector<Card_Ctrl>& Luck_list, std::vector<Card_Ctrl>& Devil_list);
};

}  // namespace ladderfall
