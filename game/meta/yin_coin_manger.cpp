/*
 * Keeps the run's silver coins and sells the three boosts for them. The count is read from the
 * preferences on each use, so no copy here can go stale, and the coin methods redraw the text
 * after a change. In the shop, OpenShop brings out the unsold cards, a card the player stands on
 * sets BuffLx, and BuyButtonOnclick checks the price before BuffJiac applies the boost, closes the
 * cards and takes the coins.
 */
#include "game/meta/yin_coin_manger.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/services/debug_log.h"
#include "engine/services/prefs.h"
#include "engine/tween/tween_kinds.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/hub/music_ctrl.h"
#include "game/hub/sound_effects.h"
#include "game/hub/view_manger.h"
#include "game/meta/yin_coin_buff_card.h"
#include "game/run/game_manger.h"
#include "game/run/run_highlights.h"
#include "game/run/te_shu_room.h"

namespace ladderfall {

void YinCoinManger::onCreate() {
    // Each run starts with nothing bought and nothing on offer.
    Buyed = {};
    BuffLx = 0;
}

void YinCoinManger::onStart() {
    instance = this;
    UpdateShow();
}

void YinCoinManger::onDestroy() {
    // The mark says whether there is anything to take back: a cap of 10 became 15 on purchase and
    // returns to 10 here. Both places have to use the same constant, or the cap would drift from
    // run to run.
    if (instance == this) instance = nullptr;
    // The health cap is kept for the whole program; a boost bought lasts only its run.
    if (Buyed[0] == 1) View_manger::MaxHeather -= kHealthBoost;
}

int YinCoinManger::GetYinCoin() { return engine().prefs().getInt(kYinCoinKey, 0); }

void YinCoinManger::SetYinCoin(int num) {
    engine().prefs().setInt(kYinCoinKey, num);
    // The hub has no coin display; the count is only zeroed there for the next run.
    if (!(View_manger::Instace && View_manger::Instace->isMainCtiy)) UpdateShow();
}

void YinCoinManger::AddYinCoin(int num) {
    if (num > 0) Music_Ctrl::Play(sfx::kPickup);
    engine().prefs().setInt(kYinCoinKey, GetYinCoin() + num);
    UpdateShow();
}

// Does not stop at 0, so the caller has to compare num with the count first, as BuyButtonOnclick
// does.
void YinCoinManger::ReduceYinCoin(int num) {
    engine().prefs().setInt(kYinCoinKey, GetYinCoin() - num);
    UpdateShow();
}

void YinCoinManger::UpdateShow() {
    const int coins = GetYinCoin();
    engine().log().write("读取的数据为" + std::to_string(coins));
    engine::SceneObject* first = object().child(0);
    if (!first) return;
    if (auto* text = first->get<engine::Text>()) text->text = std::to_string(coins);
}

// ---- the shop

int YinCoinManger::priceOf(int lx) {
    switch (lx) {
        case 1:
            return 50;
        case 2:
            return 80;
        case 3:
            return 100;
        default:
            return 0;
    }
}

void YinCoinManger::OpenShop() {
    if (TeShuRoom::instance) TeShuRoom::instance->DownMubu("商店");
    if (shangr) {
        shangr->setActive(true);
        if (auto* keeper = shangr->get<engine::SpriteRenderer>()) {
            engine::Ref<engine::SpriteRenderer> k = keeper;
            // The short fade makes the shopkeeper transparent whatever the sprite's alpha was. The
            // fade in starts from its completion, so the two do not pull at the same alpha
            // together.
            engine::tweenFade(*keeper, 0, 0.01f).onComplete([k] {
                if (k) engine::tweenFade(*k, 1, 0.5f);
            });
        }
    }
    shangrTake("看看有什么想买的吗");
    for (std::size_t i = 0; i < BuffCard.size(); ++i) {
        // Slot i belongs to boost i + 1, in Buyed and BuffCard alike, so Buyed[1] marks speed.
        if (Buyed[i] == 1 || !BuffCard[i]) continue;
        engine::SceneObject& card = *BuffCard[i];
        card.setActive(true);
        // CloseAnim leaves a card faded out with its price hidden, so both have to be brought back
        // as well as the card itself.
        if (auto* face = card.get<engine::SpriteRenderer>()) engine::tweenFade(*face, 1, 0.5f);
        if (engine::SceneObject* price = card.child(0)) price->setActive(true);
    }
}

void YinCoinManger::HideShop() {
    if (shangr) shangr->setActive(false);
}

void YinCoinManger::shangrTake(const std::string& hua) {
    if (!takeKuang) return;
    takeKuang->setActive(true);
    engine::SceneObject* first = takeKuang->child(0);
    auto* line = first ? first->get<engine::Text>() : nullptr;
    if (!line) return;
    // A line still being typed would go on writing into the same text, so it is stopped before the
    // new one starts from empty.
    engine::killTweens(*first, engine::TweenKind::Typewriter);
    line->text.clear();
    engine::tweenText(*line, hua, 0.3f);
}

void YinCoinManger::ShowBuyButton(bool zt) {
    if (BuyButton) BuyButton->setActive(zt);
}

void YinCoinManger::BuyButtonOnclick() {
    const int price = priceOf(BuffLx);
    // An exact amount is enough: 80 coins buy speed at 80 and leave 0.
    if (GetYinCoin() < price) {
        shangrTake("你的银币不足");
        return;
    }
    BuffJiac(BuffLx, price);
    ShowBuyButton(false);
}

// Applies the boost without looking at the coins; the caller has already compared need with the
// count.
void YinCoinManger::BuffJiac(int lx, int need) {
    shangrTake("购买成功");
    Game_Manger* run = Game_Manger::game_Manger;
    switch (lx) {
        case 1:
            View_manger::MaxHeather += kHealthBoost;
            Buyed[0] = 1;
            break;
        case 2:
            if (run) run->Speed += 1.0f;
            engine().log().write("增加速度");
            Buyed[1] = 1;
            break;
        case 3:
            if (run) {
                run->Att += 1;
                engine().log().write("当前的攻击力为：" + std::to_string(run->Att));
            }
            Buyed[2] = 1;
            break;
        default:
            break;
    }
    if (lx >= 1 && lx <= 3 && Run_Highlights::Instance) Run_Highlights::Instance->shopBought();
    if (YinCoinBuffCard::instance) YinCoinBuffCard::instance->CloseAnim();
    ReduceYinCoin(need);
}

}  // namespace ladderfall
