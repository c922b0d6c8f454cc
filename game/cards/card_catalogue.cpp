/*
 * Holds the fixed facts of each card kind in one table and answers lookups by kind, by name and by
 * position. The kind's numeric value ties everything together: it gives the table row, the place
 * in the name list and the picture slot, so a new kind must be entered at the same place in the
 * table and in the names. Quality lookups first turn a card into a position in the caller's type
 * list and then read that position as a kind, which holds while the list is in kind order.
 */
#include "game/cards/card_catalogue.h"

#include <array>

#include "engine/render/art_set.h"

namespace ladderfall {

namespace {

// One row of the table. The quality doubles as an index into the five lists of fillQualityLists,
// so it must stay between 0 and 4.
struct CardEntry {
    Card_Ctrl card;
    const char* name;
    const char* mess;
    const char* boom;
    const char* tile;
    int quality;
    const char* picture;
};

// Texts are what the player reads, blanks and all; what a card really does lives with its
// effect (the king's potion grants 30 s a use whatever its text promises).
constexpr std::array<CardEntry, kLastCardKind> kCards{{
    {Card_Ctrl::Att_Card, "攻击卡", "对敌人造成一点伤害", "它来自最古老的攻击手段", "Attack", 0, "card/art/att_card"},
    {Card_Ctrl::Att_Super, "伤害卡", "对敌人造成三点伤害", "似乎这更有力量", "Attack", 1, "card/art/att_super"},
    {Card_Ctrl::Add_Heath_Card, "小血瓶", "为自己恢复一点生命", "对自己好一点", "Buff", 0, "card/art/add_heath_card"},
    {Card_Ctrl::Add_Heath_Super, "大血瓶", "为自己恢复三点生命", "对自己好三点", "Buff", 1, "card/art/add_heath_super"},
    {Card_Ctrl::Gold_Sword, "金剑", "这把剑的攻击力是2", "剑柄上写着呢", "Buff", 1, "card/art/gold_sword"},
    {Card_Ctrl::Iron_Axe, "大砍斧", "这把武器的攻击力是3", "它好重的", "Buff", 2, "card/art/iron_axe"},
    {Card_Ctrl::Protect, "木盾", "他能弹反任何攻击，但耐久度似乎只有十点", "当初打古达我就是用的他", "Buff", 1,
     "card/art/protect"},
    {Card_Ctrl::Speedup, "更好的鞋子", "提升移动速度", "飞", "Buff", 0, "card/art/speedup"},
    {Card_Ctrl::Flame, "火焰灾厄", "造成范围伤害", "", "Attack", 1, "card/art/flame"},
    {Card_Ctrl::TimeLow, "时间沙漏", "让本层敌人移动速度变得很慢", "他似乎拥有神奇的力量", "Tool", 2, "card/art/time_low"},
    {Card_Ctrl::Giant_tanks, "巨人坦克", "你似乎变成了一个巨人，所有伤害免疫，敌人碰到你机会受伤，持续时间30秒",
     "感觉就在GTA一样", "Tool", 2, "card/art/giant_tanks"},
    {Card_Ctrl::Supplement, "弹药补给", "补全你的手牌", "", "Tool", 2, "card/art/supplement"},
    {Card_Ctrl::Nojurct, "国王的药物", "让你产生无敌时间 60秒", "", "Buff", 1, "card/art/nojurct"},
    {Card_Ctrl::Die_all, "灭世之剑", " 消灭本层的所有怪物 (Boss除外)", "", "Buff", 2, "card/art/die_all"},
    {Card_Ctrl::Go_next, "梯子", " 直接通往下一层 ", "", "Tool", 1, "card/art/go_next"},
    {Card_Ctrl::cold, "寒冷之风", " 冰冻本关所有敌人 ", "", "Buff", 1, "card/art/cold"},
    {Card_Ctrl::Bow, "弓箭", " 伤害1点   远程攻击 ", "", "Tool", 1, "card/art/bow"},
    {Card_Ctrl::ChuanSong, "传送卷轴", " 让你的角色瞬间移动到某处 ", "", "Tool", 0, "card/art/chuan_song"},
    {Card_Ctrl::FaZhang, "法杖", " 伤害两点  可同时发出三个火球  远程武器 ", "", "Tool", 2, "card/art/fa_zhang"},
    {Card_Ctrl::Luck_sanye, "幸运三叶草",
     " 提高整局内的怪物掉落卡片概率、金币获取率、高品质卡牌获取概率。       注意：幸运卡只能开局携带，场景中无法掉落  ",
     "超幸运的", "Luck", 3, "card/art/luck_sanye"},
    {Card_Ctrl::devil, "恶魔的诅咒",
     " 如果这张牌在你的手牌，并且你在本局中受到伤害(减少血量) >5   "
     "那么使用此卡你的武器将获得10%机率的吸血效果（可叠加  最高上限30%）",
     "献祭你的生命吧", "Devil", 4, "card/art/devil"},
    {Card_Ctrl::Devil_Att, "恶魔之爪", " 对一个敌人造成一点伤害，如果对方是恶魔系敌人，则将其消灭", "", "Devil", 4,
     "card/art/devil_att"},
    {Card_Ctrl::Devil_Diyu, "恶魔低语",
     "对全局敌人造成1点伤害，  如果这张卡片在你手中，那么你每使用一张恶魔系卡牌，此卡牌将增效100%   ", "", "Devil",
     4, "card/art/devil_diyu"},
    // The archer's class cards carry no category word on their face.
    {Card_Ctrl::Bow_Lianshe, "连射弓",
     " 职业卡:  仅限弓箭手  使用有效果            使用后，弓箭每次攻击将连续发射三发箭矢  ", "", "", 1,
     "card/art/bow_lianshe"},
    {Card_Ctrl::Bow_CLSS, "丛林射手",
     " 职业卡:  仅限弓箭手  使用有效果            使用后，你每次疾跑都有机会召唤出一个丛林替身，他将吸引敌人  ", "",
     "", 2, "card/art/bow_clss"},
    {Card_Ctrl::BuWen_Shiji, "不稳定的试剂", " 随机获得以下效果 : 恢复2点生命/ 移动速度增加 /受到1点伤害",
     "Orlimae - 设计", "Buff", 1, "card/art/bu_wen_shiji"},
}};

// The kinds are listed in value order, so kind k sits at k-1.
const CardEntry* entryOf(int kind) {
    // Kind 0, Noon, has no row, nor has a value past the last kind; callers get null and choose
    // their own fallback. Flame, kind 9, is found in row 8.
    if (kind < 1 || kind > kLastCardKind) return nullptr;
    return &kCards[static_cast<std::size_t>(kind - 1)];
}

const CardEntry* entryOf(Card_Ctrl card) { return entryOf(static_cast<int>(card)); }

}  // namespace

// Gives nothing for a kind without a row. Otherwise the texts are filled in from the table, and
// the marker field is left for the caller.
std::optional<Card_Mess> Card_Catalogue::Get_Card_enum(Card_Ctrl card_Ctrl,
                                                       std::span<const engine::SpriteRef> Images) {
    const CardEntry* entry = entryOf(card_Ctrl);
    if (!entry) return std::nullopt;
    Card_Mess mess;
    const int slot = imageSlot(card_Ctrl);
    // Images is indexed by picture slot, not by kind; a span too short for the slot, or an empty
    // one, leaves the image unset without failing the lookup.
    if (slot >= 0 && static_cast<std::size_t>(slot) < Images.size()) mess.image = Images[static_cast<std::size_t>(slot)];
    mess.Cards_Name = entry->name;
    mess.Card_mess = entry->mess;
    mess.Card_Boom = entry->boom;
    mess.Tile = entry->tile;
    return mess;
}

// Goes through the member name so that both overloads share one search. A value outside the names
// turns into its digits, which match none of the standard names and so give 0.
int Card_Catalogue::Get_card_index(Card_Ctrl card, const std::vector<std::string>& Card_type_list) {
    return Get_card_index(memberName(card), Card_type_list);
}

// The scan runs to the end, so the last of several equal names wins. 0 means either the first
// entry or no match at all; the two can't be told apart from the result.
int Card_Catalogue::Get_card_index(std::string_view card, const std::vector<std::string>& Card_type_list) {
    int found = 0;
    for (std::size_t i = 0; i < Card_type_list.size(); ++i) {
        if (Card_type_list[i] == card) found = static_cast<int>(i);
    }
    return found;
}

// Position 0 and positions beyond the table count as normal quality, so a name that was not found
// also ends up normal.
int Card_Catalogue::GetQua(int index) {
    const CardEntry* entry = entryOf(index);
    return entry ? entry->quality : kNormal;
}

// With a list in kind order, Devil_Att is found at 22, and row 21 gives quality 4. In a list
// ordered otherwise the position would pick another card's row.
int Card_Catalogue::Get_Card_Quality(Card_Ctrl card, const std::vector<std::string>& Card_type_list) {
    return GetQua(Get_card_index(card, Card_type_list));
}

int Card_Catalogue::Get_Card_Quality(std::string_view card, const std::vector<std::string>& Card_type_list) {
    return GetQua(Get_card_index(card, Card_type_list));
}

const std::vector<std::string>& Card_Catalogue::cardTypeNames() {
    // Built on the first call and shared afterwards. Each name sits at its kind's value, so
    // searching this list for a kind returns that same value.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        all.reserve(kKindCount);
        for (int i = 0; i < kKindCount; ++i) all.push_back(memberName(static_cast<Card_Ctrl>(i)));
        return all;
    }();
    return names;
}

std::string Card_Catalogue::memberName(Card_Ctrl card) {
    static constexpr std::array<const char*, kKindCount> kNames{
        "Noon",       "Att_Card", "Att_Super", "Add_Heath_Card", "Add_Heath_Super", "Gold_Sword", "Iron_Axe",
        "Protect",    "Speedup",  "Flame",     "TimeLow",        "Giant_tanks",     "Supplement", "Nojurct",
        "Die_all",    "Go_next",  "cold",      "Bow",            "ChuanSong",       "FaZhang",    "Luck_sanye",
        "devil",      "Devil_Att", "Devil_Diyu", "Bow_Lianshe",  "Bow_CLSS",        "BuWen_Shiji"};
    const int value = static_cast<int>(card);
    // The check keeps a value cast from outside the enum from reading past the array; such a value
    // comes back as its number.
    if (value < 0 || value >= kKindCount) return std::to_string(value);
    return kNames[static_cast<std::size_t>(value)];
}

// Pairs each kind with its own value, Noon included at 0, in the same order as cardTypeNames, so
// the two lists can be walked side by side.
std::vector<Card_index> Card_Catalogue::makeCardAllIndex() {
    std::vector<Card_index> all;
    all.reserve(kKindCount);
    for (int i = 0; i < kKindCount; ++i) all.push_back({static_cast<Card_Ctrl>(i), i});
    return all;
}

int Card_Catalogue::imageSlot(Card_Ctrl card) {
    const int kind = static_cast<int>(card);
    // Go_next, kind 15, takes slot 14, while cold, kind 16, takes slot 16.
    if (kind < 1 || kind > kLastCardKind) return -1;
    // Slot 15 was left free when the picture list grew; the later kinds skip it.
    return kind <= 15 ? kind - 1 : kind;
}

// The view points at a string literal in the table, so it stays valid for the whole program; a
// kind without a row gives an empty view.
std::string_view Card_Catalogue::pictureName(Card_Ctrl card) {
    const CardEntry* entry = entryOf(card);
    return entry ? entry->picture : std::string_view{};
}

std::vector<engine::SpriteRef> Card_Catalogue::defaultImages(const engine::ArtSet* art) {
    // A null argument falls back to the shared art set; if there is none either, each sprite is
    // made straight from its picture name.
    if (!art) art = engine::ArtSet::shared();
    std::vector<engine::SpriteRef> images(kImageSlots);
    // Rows hold real kinds, so imageSlot never gives -1 here. The list is sized up front because
    // slots are written by index, and slot 15 keeps its default sprite.
    for (const CardEntry& entry : kCards) {
        const std::string name = entry.picture;
        images[static_cast<std::size_t>(imageSlot(entry.card))] =
            art ? art->spriteOr(name, 20, 20) : engine::makeSprite(name, 20, 20);
    }
    return images;
}

std::string_view Card_Catalogue::qualityLabel(int quality) {
    switch (quality) {
        case kNormal: return "普通";
        case kRare: return "稀有";
        case kEpic: return "史诗";
        // Luck and devil cards, like unknown qualities, get an empty label.
        default: return {};
    }
}

// Sorts the cards into the five lists by quality. It appends without clearing, so a second call on
// the same lists would enter each card twice.
void Card_Catalogue::fillQualityLists(const std::vector<std::string>& Card_all_list,
                                      const std::vector<Card_index>& Card_All_Index,
                                      const std::vector<std::string>& Card_type_list,
                                      std::vector<Card_Ctrl>& Nor_card_list, std::vector<Card_Ctrl>& RareList,
                                      std::vector<Card_Ctrl>& Epic_list, std::vector<Card_Ctrl>& Luck_list,
                                      std::vector<Card_Ctrl>& Devil_list) {
    std::array<std::vector<Card_Ctrl>*, kQualityCount> lists{&Nor_card_list, &RareList, &Epic_list, &Luck_list,
                                                             &Devil_list};
    // Position 0 is Noon in the standard lists and is skipped. The name comes from one list and
    // the card from the other, so both must run in the same order; the shorter one ends the loop.
    for (std::size_t position = 1; position < Card_all_list.size() && position < Card_All_Index.size(); ++position) {
        const int quality = Get_Card_Quality(Card_all_list[position], Card_type_list);
        // The quality is a table value or kNormal, so it stays inside the array. Flame has quality
        // 1 and goes to RareList, and a name missing from the type list goes to Nor_card_list.
        lists[static_cast<std::size_t>(quality)]->push_back(Card_All_Index[position].card);
    }
}

}  // namespace ladderfall
