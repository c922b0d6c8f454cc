/*
 * Pins the card catalogue's fixed data: texts, qualities, picture slots, names and the sorted
 * quality lists. The expected text rows are written out by hand and compared with what the static
 * lookups return, while the picture tests pass in image lists whose names give away the slot a
 * picture came from. The lookups share one numbering, in which 0 is the no-card value Noon and 1
 * to 26 are the card kinds. That number is also the position in the name list and the index, but
 * not in the picture list, which has a gap at slot 15.
 */
#include "game/cards/card_catalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/render/art_set.h"

namespace ladderfall {
namespace {

using enum Card_Ctrl;

// One expected row, filled by position, so the order of the fields must match the order in the
// table below. The texts are compared character for character, including leading, trailing and
// repeated spaces.
struct CardText {
    Card_Ctrl card;
    const char* name;
    const char* mess;
    const char* boom;
    const char* tile;
    // Runs from 0 to 4 in the table. 0, 1 and 2 are the qualities that have a label, 3 belongs to
    // the luck card and 4 to the three devil cards.
    int quality;
};

// What the player reads on every card, blanks included, and the card's quality.
const std::vector<CardText> kExpected{
    {Att_Card, "攻击卡", "对敌人造成一点伤害", "它来自最古老的攻击手段", "Attack", 0},
    {Att_Super, "伤害卡", "对敌人造成三点伤害", "似乎这更有力量", "Attack", 1},
    {Add_Heath_Card, "小血瓶", "为自己恢复一点生命", "对自己好一点", "Buff", 0},
    {Add_Heath_Super, "大血瓶", "为自己恢复三点生命", "对自己好三点", "Buff", 1},
    {Gold_Sword, "金剑", "这把剑的攻击力是2", "剑柄上写着呢", "Buff", 1},
    {Iron_Axe, "大砍斧", "这把武器的攻击力是3", "它好重的", "Buff", 2},
    {Protect, "木盾", "他能弹反任何攻击，但耐久度似乎只有十点", "当初打古达我就是用的他", "Buff", 1},
    {Speedup, "更好的鞋子", "提升移动速度", "飞", "Buff", 0},
    {Flame, "火焰灾厄", "造成范围伤害", "", "Attack", 1},
    {TimeLow, "时间沙漏", "让本层敌人移动速度变得很慢", "他似乎拥有神奇的力量", "Tool", 2},
    {Giant_tanks, "巨人坦克", "你似乎变成了一个巨人，所有伤害免疫，敌人碰到你机会受伤，持续时间30秒", "感觉就在GTA一样", "Tool", 2},
    {Supplement, "弹药补给", "补全你的手牌", "", "Tool", 2},
    {Nojurct, "国王的药物", "让你产生无敌时间 60秒", "", "Buff", 1},
    {Die_all, "灭世之剑", " 消灭本层的所有怪物 (Boss除外)", "", "Buff", 2},
    {Go_next, "梯子", " 直接通往下一层 ", "", "Tool", 1},
    {cold, "寒冷之风", " 冰冻本关所有敌人 ", "", "Buff", 1},
    {Bow, "弓箭", " 伤害1点   远程攻击 ", "", "Tool", 1},
    {ChuanSong, "传送卷轴", " 让你的角色瞬间移动到某处 ", "", "Tool", 0},
    {FaZhang, "法杖", " 伤害两点  可同时发出三个火球  远程武器 ", "", "Tool", 2},
    {Luck_sanye, "幸运三叶草", " 提高整局内的怪物掉落卡片概率、金币获取率、高品质卡牌获取概率。       注意：幸运卡只能开局携带，场景中无法掉落  ", "超幸运的", "Luck", 3},
    {devil, "恶魔的诅咒", " 如果这张牌在你的手牌，并且你在本局中受到伤害(减少血量) >5   那么使用此卡你的武器将获得10%机率的吸血效果（可叠加  最高上限30%）", "献祭你的生命吧", "Devil", 4},
    {Devil_Att, "恶魔之爪", " 对一个敌人造成一点伤害，如果对方是恶魔系敌人，则将其消灭", "", "Devil", 4},
    {Devil_Diyu, "恶魔低语", "对全局敌人造成1点伤害，  如果这张卡片在你手中，那么你每使用一张恶魔系卡牌，此卡牌将增效100%   ", "", "Devil", 4},
    {Bow_Lianshe, "连射弓", " 职业卡:  仅限弓箭手  使用有效果            使用后，弓箭每次攻击将连续发射三发箭矢  ", "", "", 1},
    {Bow_CLSS, "丛林射手", " 职业卡:  仅限弓箭手  使用有效果            使用后，你每次疾跑都有机会召唤出一个丛林替身，他将吸引敌人  ", "", "", 2},
    {BuWen_Shiji, "不稳定的试剂", " 随机获得以下效果 : 恢复2点生命/ 移动速度增加 /受到1点伤害", "Orlimae - 设计", "Buff", 1},
};

// Reads each row back through the record and then through the three quality lookups, by number, by
// kind and by name, which must agree with one another.
TEST(CatalogueTexts, EveryKindShowsItsTextsAndHasItsQuality) {
    // The loop visits only the rows that exist, so without this count a kind dropped from the
    // table would go unchecked.
    ASSERT_EQ(kExpected.size(), 26u);
    for (const CardText& row : kExpected) {
        SCOPED_TRACE(Card_Catalogue::memberName(row.card));
        // The empty image list keeps pictures out of this test; the texts must arrive without one.
        const auto mess = Card_Catalogue::Get_Card_enum(row.card, {});
        // Stops here on a missing record, because the checks below dereference it.
        ASSERT_TRUE(mess.has_value());
        EXPECT_EQ(mess->Cards_Name, row.name);
        EXPECT_EQ(mess->Card_mess, row.mess);
        EXPECT_EQ(mess->Card_Boom, row.boom);
        EXPECT_EQ(mess->Tile, row.tile);
        EXPECT_FALSE(mess->Game_Icon);
        EXPECT_EQ(Card_Catalogue::GetQua(static_cast<int>(row.card)), row.quality);
        EXPECT_EQ(Card_Catalogue::Get_Card_Quality(row.card), row.quality);
        EXPECT_EQ(Card_Catalogue::Get_Card_Quality(Card_Catalogue::memberName(row.card)), row.quality);
    }
}

TEST(CatalogueTexts, NoCardAndUnknownValuesGiveNoRecord) {
    // 0 is Noon, -1 lies below the range and 27 is the first number past the last kind, so both
    // edges are covered.
    for (int value : {0, -1, 27, 100}) {
        SCOPED_TRACE(value);
        EXPECT_FALSE(Card_Catalogue::Get_Card_enum(static_cast<Card_Ctrl>(value), {}).has_value());
    }
}

// Builds a full picture list in which entry i is named "slot/i". A record's picture name then
// tells which slot it was read from.
std::vector<engine::SpriteRef> namedSlots() {
    std::vector<engine::SpriteRef> images;
    for (int i = 0; i < Card_Catalogue::kImageSlots; ++i) images.push_back(engine::makeSprite("slot/" + std::to_string(i)));
    return images;
}

// Slot numbers trail the kinds by one up to the gap and equal them after it: Go_next is kind 15
// and takes slot 14, cold is kind 16 and takes slot 16.
TEST(CataloguePictures, KindsSkipSlotFifteen) {
    const auto images = namedSlots();
    struct Case {
        Card_Ctrl card;
        const char* slot;
    };
    for (const Case& c : {Case{Att_Card, "slot/0"}, Case{Go_next, "slot/14"}, Case{cold, "slot/16"},
                          Case{BuWen_Shiji, "slot/26"}}) {
        SCOPED_TRACE(c.slot);
        const auto mess = Card_Catalogue::Get_Card_enum(c.card, images);
        ASSERT_TRUE(mess && mess->image);
        EXPECT_EQ(mess->image->name, c.slot);
    }
    // A set drops repeats, so 26 entries from 26 kinds means that no two kinds share a slot.
    std::set<int> used;
    for (int kind = 1; kind <= 26; ++kind) used.insert(Card_Catalogue::imageSlot(static_cast<Card_Ctrl>(kind)));
    EXPECT_EQ(used.size(), 26u);
    EXPECT_FALSE(used.contains(15));
    // The no-card value has no slot and gives -1, which must not be used as an index.
    EXPECT_EQ(Card_Catalogue::imageSlot(Noon), -1);
}

TEST(CataloguePictures, AShortPictureListLeavesThePictureEmpty) {
    std::vector<engine::SpriteRef> images = namedSlots();
    // Keeps slots 0 to 9. Gold_Sword reads slot 4 and still finds its picture, while BuWen_Shiji
    // would need slot 26.
    images.resize(10);
    const auto mess = Card_Catalogue::Get_Card_enum(Gold_Sword, images);
    ASSERT_TRUE(mess && mess->image);
    EXPECT_EQ(mess->image->name, "slot/4");
    const auto late = Card_Catalogue::Get_Card_enum(BuWen_Shiji, images);
    // A slot past the end of the list costs the record only its picture; the record itself and its
    // texts must still come back.
    ASSERT_TRUE(late.has_value());
    EXPECT_FALSE(late->image);
    EXPECT_EQ(late->Cards_Name, "不稳定的试剂");
}

// Checks the real art instead of made-up sprites, so a renamed, missing or wrongly sized picture
// file shows up here.
TEST(CataloguePictures, EveryKindHasAPictureInTheArt) {
    // The asset directory macro has to be a string literal, since it is joined to "/sprites" at
    // compile time.
    const engine::ArtSet art = engine::ArtSet::load(LADDERFALL_ASSET_DIR "/sprites");
    std::set<std::string> names;
    for (int kind = 1; kind <= 26; ++kind) {
        const std::string name{Card_Catalogue::pictureName(static_cast<Card_Ctrl>(kind))};
        SCOPED_TRACE(name);
        const engine::ArtSprite* sprite = art.find(name);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->image.width(), 20);
        EXPECT_EQ(sprite->image.height(), 20);
        names.insert(name);
    }
    // Names are collected over the whole loop, so this catches two kinds that both find a valid
    // picture but the same one.
    EXPECT_EQ(names.size(), 26u) << "two kinds share a picture";

    // 27 entries are the 26 pictures plus the empty slot 15. Leaving the gap out would move the
    // pictures of kinds 16 to 26 by one.
    const auto images = Card_Catalogue::defaultImages(&art);
    ASSERT_EQ(images.size(), 27u);
    EXPECT_FALSE(images[15]);
    const auto freeze = Card_Catalogue::Get_Card_enum(cold, images);
    ASSERT_TRUE(freeze && freeze->image);
    // cold is the first kind after the gap. Comparing with the sprite fetched by its own path
    // shows that the default list is lined up there.
    EXPECT_EQ(freeze->image, art.sprite("card/art/cold"));
}

// The name list and the index hold Noon at 0 and then the 26 kinds, so an entry's position is the
// kind's number. Inserting a name in the middle would shift each later kind.
TEST(CatalogueLookups, NamesAndIndexFollowTheKindNumbers) {
    const auto& names = Card_Catalogue::cardTypeNames();
    ASSERT_EQ(names.size(), 27u);
    EXPECT_EQ(names.front(), "Noon");
    EXPECT_EQ(names.back(), "BuWen_Shiji");
    const auto all = Card_Catalogue::makeCardAllIndex();
    ASSERT_EQ(all.size(), 27u);
    for (int kind = 0; kind < 27; ++kind) {
        const auto card = static_cast<Card_Ctrl>(kind);
        EXPECT_EQ(Card_Catalogue::Get_card_index(card), kind);
        EXPECT_EQ(Card_Catalogue::Get_card_index(names[static_cast<std::size_t>(kind)]), kind);
        EXPECT_EQ(all[static_cast<std::size_t>(kind)].card, card);
    }
}

// The last match wins: "Bow" stands at 1 and 3 in the doubled list and gives 3. A name that is not
// found gives 0, the same answer as Noon, so 0 alone does not tell the two apart.
TEST(CatalogueLookups, IndexScansTheWholeListAndFallsBackToZero) {
    const std::vector<std::string> doubled{"Noon", "Bow", "cold", "Bow"};
    struct Case {
        const char* name;
        // Points at a list instead of copying it, so the lists have to outlive the cases.
        const std::vector<std::string>* list;
        int index;
    };
    const std::vector<std::string> none;
    // "bow" in lower case gives 0 although "Bow" is in the list, so the comparison is
    // case-sensitive.
    for (const Case& c : {Case{"Bow", &doubled, 3}, Case{"cold", &doubled, 2}, Case{"Flame", &doubled, 0},
                          Case{"Bow", &none, 0}, Case{"bow", &Card_Catalogue::cardTypeNames(), 0},
                          Case{"", &Card_Catalogue::cardTypeNames(), 0}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Card_Catalogue::Get_card_index(c.name, *c.list), c.index);
    }
    // The lookup by kind follows the list it is given: Bow is kind 17, yet its place in the
    // doubled list is 3.
    EXPECT_EQ(Card_Catalogue::Get_card_index(Bow, doubled), 3);
    EXPECT_EQ(Card_Catalogue::Get_card_index(static_cast<Card_Ctrl>(27)), 0);
}

// Quality 0 is both the normal quality and the fallback, so Noon, unknown names and numbers out of
// range all read as normal.
TEST(CatalogueLookups, QualityOfNoCardOrAStrangerIsNormal) {
    struct Case {
        const char* name;
        int quality;
    };
    for (const Case& c : {Case{"Noon", 0}, Case{"Luck_sanye", 3}, Case{"Devil_Diyu", 4}, Case{"Iron_Axe", 2},
                          Case{"Dragon", 0}, Case{"luck_sanye", 0}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Card_Catalogue::Get_Card_Quality(c.name), c.quality);
    }
    EXPECT_EQ(Card_Catalogue::Get_Card_Quality(Noon), 0);
    EXPECT_EQ(Card_Catalogue::Get_Card_Quality(Devil_Diyu), 4);
    for (int value : {-1, 0, 27}) EXPECT_EQ(Card_Catalogue::GetQua(value), 0) << value;
    // Before the card manager has filled its name list every kind reads as normal.
    EXPECT_EQ(Card_Catalogue::Get_Card_Quality(Devil_Diyu, {}), 0);
}

// 3 and 4 are real qualities of the luck and devil cards but have no label, so code that shows a
// label must cope with an empty one.
TEST(CatalogueLookups, OnlyTheFirstThreeQualitiesHaveALabel) {
    EXPECT_EQ(Card_Catalogue::qualityLabel(0), "普通");
    EXPECT_EQ(Card_Catalogue::qualityLabel(1), "稀有");
    EXPECT_EQ(Card_Catalogue::qualityLabel(2), "史诗");
    for (int quality : {3, 4, -1, 5}) EXPECT_TRUE(Card_Catalogue::qualityLabel(quality).empty()) << quality;
}

// The lists hold 4, 11, 7, 1 and 3 kinds, which makes 26. Noon reads as quality 0 but must not
// land in the normal list.
TEST(CatalogueQualityLists, TheKindsSortIntoFiveListsInOrder) {
    std::vector<Card_Ctrl> nor, rares, epics, lucks, devils;
    Card_Catalogue::fillQualityLists(Card_Catalogue::cardTypeNames(), Card_Catalogue::makeCardAllIndex(),
                                     Card_Catalogue::cardTypeNames(), nor, rares, epics, lucks, devils);
    EXPECT_EQ(nor, (std::vector<Card_Ctrl>{Att_Card, Add_Heath_Card, Speedup, ChuanSong}));
    EXPECT_EQ(rares, (std::vector<Card_Ctrl>{Att_Super, Add_Heath_Super, Gold_Sword, Protect, Flame, Nojurct, Go_next,
                                            cold, Bow, Bow_Lianshe, BuWen_Shiji}));
    EXPECT_EQ(epics, (std::vector<Card_Ctrl>{Iron_Axe, TimeLow, Giant_tanks, Supplement, Die_all, FaZhang, Bow_CLSS}));
    EXPECT_EQ(lucks, (std::vector<Card_Ctrl>{Luck_sanye}));
    EXPECT_EQ(devils, (std::vector<Card_Ctrl>{devil, Devil_Att, Devil_Diyu}));
}

TEST(CatalogueQualityLists, AShortIndexSortsOnlyTheKindsItReaches) {
    std::vector<Card_Ctrl> nor, rares, epics, lucks, devils;
    auto index = Card_Catalogue::makeCardAllIndex();
    // Leaves Noon and kinds 1 to 4. Kinds 1 and 3 are normal, 2 and 4 are rare, and the name lists
    // stay full, so the index sets how far the sorting goes.
    index.resize(5);
    Card_Catalogue::fillQualityLists(Card_Catalogue::cardTypeNames(), index, Card_Catalogue::cardTypeNames(), nor,
                                     rares, epics, lucks, devils);
    EXPECT_EQ(nor, (std::vector<Card_Ctrl>{Att_Card, Add_Heath_Card}));
    EXPECT_EQ(rares, (std::vector<Card_Ctrl>{Att_Super, Add_Heath_Super}));
    EXPECT_TRUE(epics.empty() && lucks.empty() && devils.empty());
}

}  // namespace
}  // namespace ladderfall
