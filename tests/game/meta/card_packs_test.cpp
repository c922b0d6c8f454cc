// The hub's card-pack shop as a player meets it: opened from the castle knight's dialogue,
// the carousel of three packs, a pack bought and its reveal, duplicates paid back in gold,
// a purchase refused short of gold or while a pack is being opened.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/services/random.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/meta/ad_get_gold.h"
#include "game/meta/buy_card.h"
#include "game/meta/buying.h"
#include "game/meta/kami.h"
#include "game/persistence/save.h"
#include "game/persistence/value_text.h"
#include "game/run/scane_mess.h"
#include "tests/game/hub/hub_scene.h"

namespace ladderfall {
namespace {

using engine::Vec2;
using hub_test::Hub;

// The kinds by quality, as the card catalogue lists them.
const std::set<int> kNormalKinds{1, 3, 8, 18};
const std::set<int> kRareKinds{2, 4, 5, 7, 9, 13, 15, 16, 17, 24, 26};
const std::set<int> kEpicKinds{6, 10, 11, 12, 14, 19, 25};

int qualityOf(Card_Ctrl kind) {
    const int k = static_cast<int>(kind);
    if (kNormalKinds.count(k)) return 0;
    if (kRareKinds.count(k)) return 1;
    if (kEpicKinds.count(k)) return 2;
    return -1;
}

std::vector<Cards_Type> everyKind() {
    std::vector<Cards_Type> all;
    for (int k = 1; k <= 26; ++k) all.push_back({static_cast<Card_Ctrl>(k), false});
    return all;
}

/// The hub with some gold (and, when given, a collection), and the shop reached the way a
/// player reaches it: up to the castle knight, talk, and his shop button.
struct Shop {
    Hub hub;

    explicit Shop(int gold, std::vector<Cards_Type> owned = {})
        : hub([gold, owned](Save& save) {
              save.Save_Data_Gold(gold);
              if (!owned.empty()) save.Save_Data(owned);
          }) {}

    Buy_Card& shop() { return *Buy_Card::Instance; }
    Buying& reveal() { return *shop().buying; }
    int gold() const { return Scane_Mess::Instate->Gold; }
    const std::vector<Cards_Type>& owned() const { return *Scane_Mess::Instate->card_type_list; }

    Vec2 centre(engine::SceneObject& o) {
        Vec2 sum{};
        for (const Vec2 corner : engine::RectTransform::of(o).canvasCorners()) sum = sum + corner;
        return engine::Canvas::canvasToScreen(hub.e, sum * 0.25f);
    }
    /// Whether a finger at the control's middle reaches it.
    bool touchable(engine::SceneObject& o) {
        if (!o.activeInHierarchy()) return false;
        const engine::Graphic* hit = hub.e.events().raycast(centre(o));
        for (const engine::SceneObject* p = hit ? &hit->object() : nullptr; p; p = p->parent())
            if (p == &o) return true;
        return false;
    }
    void tap(engine::SceneObject& o) {
        ASSERT_TRUE(touchable(o)) << o.name() << " cannot be touched";
        hub.h.tap(centre(o), 1);
    }
    template <class T>
    void tap(const engine::Ref<T>& widget) {
        ASSERT_TRUE(widget);
        tap(widget->object());
    }

    void open() {
        hub.walkTo("城堡骑士");
        hub.interact();
        hub.h.seconds(0.6);
        tap(Take::Instance->Buy_card);
        hub.h.seconds(0.4);
        ASSERT_TRUE(hub.shown("Buy_Card"));
    }
    /// The carousel turned to a pack: 0 normal, 1 rare, 2 epic.
    void turnTo(int pack) {
        if (pack == 1) tap(shop().Left);
        if (pack == 2) tap(shop().Right);
        ASSERT_EQ(shop().NowBuy_Type, pack);
    }
    /// Buy, watch the reveal to its end and take the card.
    void buyAndTake() {
        tap(shop().Buy);
        hub.h.seconds(7.5);
        ASSERT_TRUE(reveal().Close_Button->object().activeInHierarchy());
        tap(reveal().Close_Button);
        hub.h.seconds(0.6);
    }
    void queue(std::initializer_list<int> draws) {
        for (int d : draws) hub.e.random().queueInt(d);
    }
};

TEST(Buy_Card, TheKnightsShopButtonOpensTheCarouselWithTheNormalPackOnSale) {
    Shop s(1000);
    s.open();
    EXPECT_NEAR(s.shop().transform().localScale().x, 1.2125f, 1e-3f);
    EXPECT_FALSE(s.hub.shown("Music_button")) << "the hub's side buttons fold away";
    struct Case {
        const char* arrow;  ///< "" for none: the shop as opened
        const char* name;
        const char* left;
        const char* middle;
        const char* right;
        bool leftShown, rightShown;
    };
    const Case cases[] = {
        {"", "普通卡包", "300", "100", "600", true, true},      {"Left", "稀有卡包", "", "300", "100", false, true},
        {"Right", "普通卡包", "300", "100", "600", true, true}, {"Right", "史诗卡包", "100", "600", "", true, false},
        {"Left", "普通卡包", "300", "100", "600", true, true},
    };
    for (const Case& c : cases) {
        const std::string arrow = c.arrow;
        if (arrow == "Left") s.tap(s.shop().Left);
        if (arrow == "Right") s.tap(s.shop().Right);
        EXPECT_EQ(s.shop().Card_Type->text, c.name) << arrow;
        EXPECT_EQ(s.shop().Gold1->text, c.left) << c.name;
        EXPECT_EQ(s.shop().Gold2->text, c.middle) << c.name;
        EXPECT_EQ(s.shop().Gold3->text, c.right) << c.name;
        EXPECT_EQ(s.shop().Left->object().activeSelf(), c.leftShown) << c.name;
        EXPECT_EQ(s.shop().Right->object().activeSelf(), c.rightShown) << c.name;
    }
    // What the packs hold, and the advert-gold panel, each over the shop.
    s.tap(s.shop().Find);
    s.hub.h.seconds(0.4);
    ASSERT_TRUE(s.hub.shown("Find_Game"));
    s.hub.h.press(engine::Key::Backspace);
    EXPECT_FALSE(s.hub.shown("Find_Game"));
    s.tap(s.shop().ViodeAD);
    s.hub.h.seconds(0.4);
    engine::SceneObject& ad = s.hub.object("Get_Ad_Totast");
    EXPECT_NEAR(ad.transform().localScale().x, 0.2686875f, 1e-4f);
    EXPECT_TRUE(s.touchable(ad.get<AD_Get_Gold>()->Yes_Button->object())) << "drawn over the shop";
    EXPECT_EQ(ad.get<AD_Get_Gold>()->text->text, "本次可得   150金币     每日刷新");
    s.tap(ad.get<AD_Get_Gold>()->No_Button);
    s.hub.h.seconds(0.4);
    s.hub.h.press(engine::Key::Backspace);
    s.hub.h.seconds(0.4);
    EXPECT_FALSE(s.hub.shown("Buy_Card"));
    EXPECT_TRUE(s.hub.shown("主菜单_Music_button"));
}

TEST(Buy_Card, ANewKindIsRevealedJoinsTheCollectionUnsealedAndIsWrittenAtOnce) {
    Shop s(1000);  // a fresh collection: the one attack card
    s.open();
    s.queue({10, 1});  // the 90% branch, the second normal kind: the small potion
    s.tap(s.shop().Buy);
    // Written before the reveal has shown anything: a process killed now keeps the card.
    EXPECT_EQ(Save::Instance->load(),
              (std::vector<Cards_Type>{{Card_Ctrl::Att_Card, false}, {Card_Ctrl::Add_Heath_Card, false}}));
    EXPECT_EQ(parseIntegerText(Save::Instance->load_Data_Gold()), 900);
    EXPECT_TRUE(s.shop().Buying);
    s.hub.h.seconds(7.5);
    Buying& r = s.reveal();
    EXPECT_EQ(r.Card_Mess_Text_Name->text, "小血瓶");
    EXPECT_EQ(r.Card_Plate_Name->text, "小血瓶") << "the name on the card's own plate";
    EXPECT_EQ(r.Card_Mess_Cointain->text, "为自己恢复一点生命");
    EXPECT_EQ(r.texe1->text, "Buff");
    EXPECT_EQ(r.Quality_Text->text, "普通");
    EXPECT_TRUE(r.Quality_Image->activeSelf());
    EXPECT_NEAR(r.messss->transform().localScale().x, 1, 1e-3f) << "the new card's banner";
    EXPECT_FALSE(r.Re_Image->object().parent()->activeSelf());
    s.hub.h.press(engine::Key::Enter);  // takes the card
    s.hub.h.seconds(0.6);
    EXPECT_FALSE(s.hub.shown("Buying"));
    EXPECT_FALSE(s.shop().Buying);
    EXPECT_TRUE(s.hub.shown("Buy_Card"));
}

// Each branch of each pack with every kind owned: what the kind pays back, by the branch
// it came from (60 for the pack's own quality, 120 rare or normal, 420 epic).
TEST(Buy_Card, AKindOwnedAlreadyPaysBackByTheBranchItCameFrom) {
    struct Case {
        int pack;
        std::initializer_list<int> draws;
        Card_Ctrl kind;
        const char* quality;
        int refund;
    };
    const Case cases[] = {
        {0, {10, 0, 0}, Card_Ctrl::Att_Card, "普通", 60},  {0, {95, 3, 0}, Card_Ctrl::Att_Super, "稀有", 120},
        {0, {95, 8, 0}, Card_Ctrl::Iron_Axe, "史诗", 420}, {1, {10, 0, 0}, Card_Ctrl::Att_Super, "稀有", 60},
        {1, {90, 2, 0}, Card_Ctrl::Att_Card, "普通", 120}, {1, {90, 7, 0}, Card_Ctrl::Iron_Axe, "史诗", 420},
        {2, {10, 0, 0}, Card_Ctrl::Iron_Axe, "史诗", 60},  {2, {90, 9, 0}, Card_Ctrl::Att_Super, "稀有", 120},
    };
    const int prices[] = {100, 300, 600};
    for (const Case& c : cases) {
        Shop s(1000, everyKind());
        s.open();
        s.turnTo(c.pack);
        s.queue(c.draws);
        s.tap(s.shop().Buy);
        const int expected = 1000 - prices[c.pack] + c.refund;
        EXPECT_EQ(s.shop().lastDrawn, c.kind) << c.pack << " " << c.refund;
        EXPECT_EQ(s.gold(), expected) << c.pack << " " << c.refund;
        EXPECT_EQ(parseIntegerText(Save::Instance->load_Data_Gold()), expected);
        EXPECT_EQ(Save::Instance->load(), everyKind()) << "the collection is left as it was";
        s.hub.h.seconds(7.5);
        Buying& r = s.reveal();
        EXPECT_EQ(r.Quality_Text->text, c.quality);
        EXPECT_TRUE(r.Re_Image->object().parent()->activeSelf());
        EXPECT_EQ(r.Re_Text->text, "卡牌 重复");
        EXPECT_EQ(r.Re_Add_Text->text, "+" + std::to_string(c.refund));
        EXPECT_NEAR(r.messss->transform().localScale().x, 0, 1e-3f) << "no new card's banner";
    }
}

// Many packs of each kind on one seed: the share of each quality, and the gold each draw
// took and paid back.
TEST(Buy_Card, PacksDrawTheirQualitiesAtTheirOdds) {
    struct Case {
        int pack;
        std::map<int, double> shares;  ///< quality → share of draws
        std::map<int, int> refunds;    ///< quality → gold back when owned
    };
    const Case cases[] = {
        {0, {{0, 0.90}, {1, 0.07}, {2, 0.03}}, {{0, 60}, {1, 120}, {2, 420}}},
        {1, {{1, 0.80}, {0, 0.12}, {2, 0.08}}, {{1, 60}, {0, 120}, {2, 420}}},
        {2, {{2, 0.80}, {1, 0.20}, {0, 0.0}}, {{2, 60}, {1, 120}}},
    };
    const int prices[] = {100, 300, 600};
    constexpr int kDraws = 4000;
    for (const Case& c : cases) {
        Shop s(prices[c.pack] * kDraws);
        s.hub.e.random().seed(17 + static_cast<std::uint64_t>(c.pack));
        s.open();
        s.turnTo(c.pack);
        // Counted in memory: every draw waiting on the disk twice would take minutes, and
        // what a purchase writes is the other tests' business.
        Save* const store = Save::Instance;
        Save::Instance = nullptr;
        std::map<int, int> counts;
        for (int i = 0; i < kDraws; ++i) {
            std::set<Card_Ctrl> before;
            for (const Cards_Type& t : s.owned()) before.insert(t.card_type);
            const int gold = s.gold();
            s.shop().Buy->press();
            const Card_Ctrl kind = s.shop().lastDrawn;
            const int q = qualityOf(kind);
            ASSERT_GE(q, 0) << static_cast<int>(kind);
            ++counts[q];
            const int back = before.count(kind) ? c.refunds.at(q) : 0;
            ASSERT_EQ(s.gold(), gold - prices[c.pack] + back) << "draw " << i;
            s.reveal().Close_Pressed();
        }
        Save::Instance = store;
        for (const auto& [quality, share] : c.shares)
            EXPECT_NEAR(counts[quality] / static_cast<double>(kDraws), share, 0.02) << c.pack << " " << quality;
        if (c.pack == 2) {
            EXPECT_EQ(counts[0], 0) << "the epic pack never yields a normal kind";
        }
        // Each kind is held once, unsealed.
        std::set<Card_Ctrl> seen;
        for (const Cards_Type& t : s.owned()) {
            EXPECT_TRUE(seen.insert(t.card_type).second) << static_cast<int>(t.card_type);
            EXPECT_FALSE(t.locking);
        }
    }
}

TEST(Buy_Card, APurchaseShortOfGoldTakesNothing) {
    struct Case {
        int gold;
        int pack;
        bool sold;
    };
    const Case cases[] = {{99, 0, false}, {100, 0, true},  {299, 1, false},
                          {300, 1, true}, {599, 2, false}, {600, 2, true}};
    for (const Case& c : cases) {
        Shop s(c.gold);
        s.open();
        s.turnTo(c.pack);
        s.queue({10, 1});  // a kind not owned yet: nothing comes back
        s.tap(s.shop().Buy);
        s.hub.h.seconds(0.4);
        EXPECT_EQ(s.shop().Buying, c.sold) << c.gold;
        if (c.sold) {
            EXPECT_EQ(s.gold(), 0) << c.gold;
            continue;
        }
        EXPECT_EQ(s.shop().NoNoNo->text, "金币不足") << c.gold;
        ASSERT_TRUE(s.hub.shown("kamiPanel")) << "the gold panel opens";
        EXPECT_EQ(s.hub.object("kamiPanel").get<Kami>()->tipText->text, "金币不足");
        EXPECT_EQ(s.gold(), c.gold);
        EXPECT_EQ(Save::Instance->load_Data_Gold(), std::to_string(c.gold));
        EXPECT_EQ(Save::Instance->load(), (std::vector<Cards_Type>{{Card_Ctrl::Att_Card, false}}));
        EXPECT_FALSE(s.hub.shown("Buying"));
    }
}

TEST(Buy_Card, NoSecondPackIsSoldWhileOneIsBeingOpened) {
    Shop s(1000);
    s.open();
    s.queue({10, 1});
    s.tap(s.shop().Buy);
    s.hub.h.seconds(1);
    ASSERT_TRUE(s.hub.shown("Buying"));
    const auto owned = Save::Instance->load();
    // The reveal covers the shop, so no finger reaches Buy; pressed all the same, it takes nothing.
    s.shop().Buy->press();
    EXPECT_EQ(s.gold(), 900);
    EXPECT_EQ(Save::Instance->load(), owned);
    EXPECT_TRUE(s.hub.h.logged("卡包正在开启，请稍候"));
    s.hub.h.seconds(6.5);
    s.tap(s.reveal().Close_Button);
    s.hub.h.seconds(0.6);
    s.queue({10, 2});
    s.buyAndTake();
    EXPECT_EQ(s.gold(), 800);
    EXPECT_EQ(s.owned().back().card_type, Card_Ctrl::Speedup);
}

}  // namespace
}  // namespace ladderfall
