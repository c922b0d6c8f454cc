/*
 * Runs the card-pack shop from choosing a pack to revealing its card. Turn picks the pack and
 * showPack redraws the carousel; Buy_Pressed checks the gold, sets Buying and draws. Each draw
 * goes through pick, grant and reveal in that order, since reveal passes on the Re, Quall and
 * lastRefund that grant has just set. Buying blocks further sales until Reveal_Closed clears it.
 */
#include "game/meta/buy_card.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/services/debug_log.h"
#include "engine/services/random.h"
#include "engine/tween/tween_kinds.h"
#include "engine/ui/toasts.h"
#include "engine/ui/ui_tweens.h"
#include "game/cards/card_catalogue.h"
#include "game/hub/view_manger.h"
#include "game/meta/ad_get_gold.h"
#include "game/meta/buying.h"
#include "game/meta/card_pools.h"
#include "game/meta/kami.h"
#include "game/run/game_manger.h"
#include "game/run/scane_mess.h"

namespace ladderfall {

namespace {

// What a drawn kind pays back when it is owned already, by the branch it came from.
constexpr int kOwnQualityRefund = 60;
// The branch decides the refund, not the quality of the kind: an owned normal kind from the rare
// pack's second list pays back 120, not 60.
constexpr int kRareRefund = 120;
constexpr int kEpicRefund = 420;

// One row per pack, indexed by NowBuy_Type. The prices here are display text only; the gold taken
// comes from kPrice, so a price change has to be made in both.
struct PackView {
    const char* name;
    std::array<const char*, 3> prices;  ///< left, middle, right
    std::array<int, 3> packs;           ///< the pack pictured in each place, -1 none
    bool left, right;                   ///< which arrows show
};

// The carousel: the pack in the middle is the one on sale.
constexpr std::array<PackView, 3> kViews{{
    {"普通卡包", {"300", "100", "600"}, {1, 0, 2}, true, true},
    {"稀有卡包", {"", "300", "100"}, {-1, 1, 0}, false, true},
    {"史诗卡包", {"100", "600", ""}, {0, 2, -1}, true, false},
}};

void setText(const engine::Ref<engine::Text>& t, const std::string& s) {
    if (t) t->text = s;
}

// Without a Scane_Mess the gold counts as 0, so every pack is refused.
int goldHeld() { return Scane_Mess::Instate ? Scane_Mess::Instate->Gold : 0; }

void payGold(int amount) {
    if (Game_Manger::game_Manger) Game_Manger::game_Manger->Remove_Gold(amount);
}

}  // namespace

void Buy_Card::onCreate() { Instance = this; }

// Clears the pointer only if it is still this shop, so a newer one that has registered itself
// stays reachable.
void Buy_Card::onDestroy() {
    if (Instance == this) Instance = nullptr;
}

void Buy_Card::onStart() {
    images_ = Card_Catalogue::defaultImages();
    showPack();
    // A repeated start redraws the pack but must not add the listeners again, or one press would
    // run its handler twice.
    if (bound_) return;
    bound_ = true;
    if (Buy) Buy->onClick.addListener([this] { Buy_Pressed(); });
    if (Left) Left->onClick.addListener([this] { Turn(-1); });
    if (Right) Right->onClick.addListener([this] { Turn(1); });
    if (Close) Close->onClick.addListener([this] { Close_Shop(); });
    if (Find)
        Find->onClick.addListener([this] {
            if (!Find_Game) return;
            Find_Game->setActive(true);
            engine::tweenScale(*Find_Game, {1.3f, 1, 1}, 0.3f);
        });
    if (ViodeAD)
        ViodeAD->onClick.addListener([this] {
            if (!Get_Ad_Totast) return;
            Get_Ad_Totast->setActive(true);
            Get_Ad_Totast->setAsLastSibling();  // over the shop
            if (auto* ad = Get_Ad_Totast->get<AD_Get_Gold>()) ad->Updata_Time();
            engine::tweenScale(*Get_Ad_Totast, {0.2686875f, 0.2686875f, 1}, 0.3f);
        });
}

// From left to right the packs are 1, 0, 2. Turn(1) on the normal pack selects 2, whose row puts
// the normal pack on the left, the epic one in the middle and nothing on the right. A turn past
// either end matches no branch and keeps the pack.
void Buy_Card::Turn(int towards) {
    if (towards < 0 && NowBuy_Type == 0)
        NowBuy_Type = 1;
    else if (towards < 0 && NowBuy_Type == 2)
        NowBuy_Type = 0;
    else if (towards > 0 && NowBuy_Type == 0)
        NowBuy_Type = 2;
    else if (towards > 0 && NowBuy_Type == 1)
        NowBuy_Type = 0;
    // The two must stay in step: the price is looked up by NowBuy_Type, the draw by Buy_type.
    Buy_type = static_cast<Card_Type_buy>(NowBuy_Type);
    showPack();
}

void Buy_Card::showPack() {
    const PackView& v = kViews[static_cast<std::size_t>(NowBuy_Type)];
    setText(Card_Type, v.name);
    if (Card_Typeimage)
        Card_Typeimage->color = NowBuy_Type == 0 ? Nor_color : NowBuy_Type == 1 ? Rare_color : Epic_Color;
    setText(Gold1, v.prices[0]);
    setText(Gold2, v.prices[1]);
    setText(Gold3, v.prices[2]);
    for (std::size_t i = 0; i < Pack_Images.size(); ++i) {
        if (!Pack_Images[i]) continue;
        const int pack = v.packs[i];
        // A place marked -1 is hidden, and its number must not reach Pack_Sprites as an index.
        Pack_Images[i]->object().setActive(pack >= 0);
        if (pack >= 0) Pack_Images[i]->sprite = Pack_Sprites[static_cast<std::size_t>(pack)];
    }
    if (Left) Left->object().setActive(v.left);
    if (Right) Right->object().setActive(v.right);
}

void Buy_Card::Buy_Pressed() {
    engine().log().write("点击按钮了");
    Re = false;
    const int price = kPrice[static_cast<std::size_t>(NowBuy_Type)];
    if (goldHeld() < price) {
        if (NoNoNo) {
            // Stops a message still being written by an earlier press, so that this one starts
            // from an empty text.
            engine::killTweens(NoNoNo->object());
            NoNoNo->text.clear();
            engine::tweenText(*NoNoNo, "金币不足", 0.3f);
        }
        Kami::ShowInsufficientGold();
        return;
    }
    if (Buying) {
        // The pack being opened is shown first; this press takes nothing.
        engine().toasts().show("卡包正在开启，请稍候");
        return;
    }
    Buying = true;
    if (NoNoNo) NoNoNo->text.clear();
    const CardPools pools = cardPools();
    // normalPack takes its own payment, while Get_Card_Buy takes none, so its callers pay after it
    // returns.
    switch (Buy_type) {
        case Card_Type_buy::Normal:
            normalPack();
            break;
        case Card_Type_buy::rare:
            Get_Card_Buy(pools.rare, 80, pools.normal, 6, pools.epic, false);
            payGold(kPrice[1]);
            break;
        case Card_Type_buy::epic:
            Get_Card_Buy(pools.epic, 80, pools.rare, 10, pools.normal, false);
            payGold(kPrice[2]);
            break;
    }
}

void Buy_Card::normalPack() {
    const CardPools pools = cardPools();
    engine::Random& random = engine().random();
    Card_Ctrl kind = Card_Ctrl::Noon;
    // The upper bound is exclusive: 0 to 89 gives the pack's own quality. Of the remaining 10 in
    // 100, 0 to 6 on the second roll gives rare (7%) and 7 to 9 gives epic (3%).
    if (random.range(0, 100) < 90) {
        kind = pick(pools.normal, true);
        grant(kind, kOwnQualityRefund);
    } else if (random.range(0, 10) < 7) {
        kind = pick(pools.rare, false);
        grant(kind, kRareRefund);
    } else {
        kind = pick(pools.epic, false);
        grant(kind, kEpicRefund);
    }
    if (const auto mess = Card_Catalogue::Get_Card_enum(kind, images_)) engine().log().write(mess->Cards_Name);
    reveal(kind);
    // The price on the pack is what every pack of it costs, whatever it holds.
    payGold(kPrice[0]);
}

void Buy_Card::Get_Card_Buy(const std::vector<Card_Ctrl>& Card_Que, int gail, const std::vector<Card_Ctrl>& Card_Que2,
                            int gail2, const std::vector<Card_Ctrl>& Card_Que3, bool is_special) {
    Re = false;
    Buying = true;
    is_spect = is_special;
    engine::Random& random = engine().random();
    engine::DebugLog& log = engine().log();
    Card_Ctrl kind = Card_Ctrl::Noon;
    if (random.range(0, 100) < gail) {
        kind = pick(Card_Que, true);
        grant(kind, kOwnQualityRefund);
        log.write("进入抽卡界面了3333");
        if (const auto mess = Card_Catalogue::Get_Card_enum(kind, images_)) log.write(mess->Cards_Name);
        log.write("品质");
        log.write(std::to_string(Quall));
    } else {
        log.write("进入抽卡界面了2222");
        // The rare pack passes 6, so 0 to 5 takes the second list (60% of the remaining 20%, or
        // 12%) and 6 to 9 the third (8%). The epic pack passes 10, which a roll of 0 to 9 never
        // reaches, so its third list is not drawn from.
        if (random.range(0, 10) >= gail2) {
            kind = pick(Card_Que3, false);
            grant(kind, kEpicRefund);
        } else {
            kind = pick(Card_Que2, false);
            log.write(Card_Catalogue::memberName(kind));
            grant(kind, kRareRefund);
        }
    }
    reveal(kind);
}

// The second draw is kept even if it is owned too, and it may repeat the first. With 5 of 10 kinds
// owned, a redraw lowers the chance of a duplicate from 1/2 to 1/4.
Card_Ctrl Buy_Card::pick(const std::vector<Card_Ctrl>& list, bool again) {
    if (list.empty()) return Card_Ctrl::Att_Card;  // every quality the packs draw holds kinds
    engine::Random& random = engine().random();
    Card_Ctrl kind = list[static_cast<std::size_t>(random.range(0, static_cast<int>(list.size())))];
    if (again && ownsCardKind(kind))
        kind = list[static_cast<std::size_t>(random.range(0, static_cast<int>(list.size())))];
    return kind;
}

// Re comes back true for a kind owned already; only then is the refund kept for the reveal panel.
void Buy_Card::grant(Card_Ctrl kind, int refund) {
    Re = grantCardKind(kind, refund);
    Quall = Card_Catalogue::Get_Card_Quality(kind);
    lastDrawn = kind;
    lastRefund = Re ? refund : 0;
}

void Buy_Card::reveal(Card_Ctrl kind) {
    const auto mess = Card_Catalogue::Get_Card_enum(kind, images_);
    if (!mess) return;
    if (ZZ_Card_Image) ZZ_Card_Image->sprite = mess->image;
    if (!buying) return;
    engine::SceneObject& panel = buying->object();
    panel.setActive(true);
    // A scale tween still running on the panel would compete with the growth to full size.
    engine::killTweens(panel, engine::TweenKind::Scale);
    engine::tweenScale(panel, 1, 0.3f);
    // Set before Start_Buying, so the panel has the refund when the reveal begins.
    buying->refund = lastRefund;
    buying->Start_Buying(*mess, Re, Quall);
}

void Buy_Card::Close_Shop() {
    engine::killTweens(object(), engine::TweenKind::Scale);
    // The callback runs when the 0.3 s tween ends, after this method has returned, so it holds its
    // own reference and tests it first. The hub's buttons return at once, without waiting for the
    // tween.
    const engine::Ref<engine::SceneObject> self = &object();
    engine::tweenScale(object(), 0, 0.3f).onComplete([self] {
        if (self) self->setActive(false);
    });
    if (View_manger::Instace) View_manger::Instace->showButton();
}

}  // namespace ladderfall
