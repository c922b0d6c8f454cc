/*
 * Lets one shop card offer its boost and runs the closing show for the three cards. Walking onto a
 * card puts its number in YinCoinManger::BuffLx and shows the buy button; the shop then reads that
 * number when the button is pressed. After a purchase the shop calls CloseAnim on the card that
 * started last, which drives the whole set from its own Buffcard list.
 */
#include "game/meta/yin_coin_buff_card.h"

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween_kinds.h"
#include "game/meta/yin_coin_manger.h"

namespace ladderfall {

void YinCoinBuffCard::onStart() {
    instance = this;
    // The three cards' home places along the shop's row.
    yuanPos = {engine::Vec3{-8.184f, 3.18f, 0}, engine::Vec3{-4.334f, 3.18f, 0}, engine::Vec3{-0.384f, 3.18f, 0}};
    // Boosts count from 1 and icons from 0, so boost 3 takes icon 2. A buffLx of 0 would wrap to a
    // huge index, which the range test below rules out.
    const auto icon = static_cast<std::size_t>(buffLx - 1);
    if (tubiaoimage && buffLx >= 1 && icon < buffIcon.size()) tubiaoimage->sprite = buffIcon[icon];
}

void YinCoinBuffCard::onDestroy() {
    if (instance == this) instance = nullptr;
}

void YinCoinBuffCard::onTriggerEnter(engine::Collider& other) {
    if (!other.object().compareTag("Player")) return;
    if (YinCoinManger* shop = YinCoinManger::instance) shop->ShowBuyButton(true);
    if (buffLx >= 1 && buffLx <= 3) YinCoinManger::BuffLx = buffLx;
}

void YinCoinBuffCard::onTriggerExit(engine::Collider& other) {
    if (!other.object().compareTag("Player")) return;
    if (YinCoinManger* shop = YinCoinManger::instance) shop->ShowBuyButton(false);
}

void YinCoinBuffCard::CloseAnim() {
    closed_ = 0;
    engine::Ref<YinCoinBuffCard> self = this;
    // The steps are chained through onComplete and last about two seconds together: 0.6 spin, 0.6
    // slide, 0.5 fade, 0.3 home. Callbacks hold Refs and test them, because a card may be gone by
    // then.
    for (const auto& card : Buffcard) {
        if (!card) continue;
        engine::Ref<engine::SceneObject> c = card;
        if (engine::SceneObject* price = card->child(0)) price->setActive(false);
        engine::killTweens(*card);
        engine::tweenRotate(*card, {0, 180, 0}, 0.6f).onComplete([self, c] {
            if (!c) return;
            const engine::Vec3 at = c->transform().position();
            engine::tweenMove(*c, {0.22f, at.y, at.z}, 0.6f).onComplete([self, c] {
                if (!c) return;
                auto home = [self, c] {
                    if (!self || !c) return;
                    // Homes go out in order of arrival: the first card to finish gets yuanPos[0].
                    // The remainder keeps the index inside the array.
                    const auto slot = static_cast<std::size_t>(self->closed_ % 3);
                    ++self->closed_;
                    engine::tweenLocalMove(*c, self->yuanPos[slot], 0.3f).onComplete([c] {
                        if (!c) return;
                        engine::tweenRotate(*c, {0, 0, 0}, 0.01f).onComplete([c] {
                            if (c) c->setActive(false);
                        });
                    });
                };
                if (auto* face = c->get<engine::SpriteRenderer>())
                    engine::tweenFade(*face, 0, 0.5f).onComplete(home);
                else
                    home();
            });
        });
    }
}

}  // namespace ladderfall
