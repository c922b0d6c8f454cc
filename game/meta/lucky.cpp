/*
 * Runs one pull at a time as a chain of timed steps that ends in a random prize. Both ways of
 * paying, gold and advert, meet in StartLuckly: the lever's tween hands over to leverDown, which
 * starts Wait_Stop, whose closing tween calls Get_Item, about 2.8 seconds in all (0.5 + 2 + 0.3).
 * Can_Lusck is false from the first step to the last, and the button handlers test it before
 * acting. RunStart covers the spin alone and lets update turn the reel.
 */
#include "game/meta/lucky.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/services/debug_log.h"
#include "engine/services/random.h"
#include "engine/tween/tween_kinds.h"
#include "engine/ui/ui_tweens.h"
#include "game/cards/card_catalogue.h"
#include "game/hub/view_manger.h"
#include "game/meta/card_pools.h"
#include "game/meta/kami.h"
#include "game/persistence/save.h"
#include "game/persistence/value_text.h"
#include "game/run/game_manger.h"
#include "game/run/scane_mess.h"
#include "game/services/rewarded_ad_request.h"

namespace ladderfall {

namespace {

// What an owned card pays instead.
constexpr int kOwnedEpicGold = 500;
constexpr int kOwnedLuckGold = 600;

engine::Vec3 withX(engine::Vec3 euler, float x) {
    euler.x = x;
    return euler;
}

void addGold(int amount) {
    if (Game_Manger::game_Manger) Game_Manger::game_Manger->Add_Gold(amount);
}

// The upper bound of range is not drawn, so size() keeps the index inside the list. An empty list
// gives Noon without drawing.
Card_Ctrl randomOf(engine::Random& random, const std::vector<Card_Ctrl>& list) {
    if (list.empty()) return Card_Ctrl::Noon;
    return list[static_cast<std::size_t>(random.range(0, static_cast<int>(list.size())))];
}

}  // namespace

void Lucky::onStart() {
    if (Save* save = Save::Instance) {
        const bool used = save->usedToday(save->load_Data_ADLuck());
        if (Ad_Button) Ad_Button->object().setActive(!used);
    }
    // The advert button is refreshed before this guard, but the listeners are added once: a second
    // set would make one press act twice.
    if (bound_) return;
    bound_ = true;
    if (Get_Button) Get_Button->onClick.addListener([this] { Pull_Pressed(); });
    if (Ad_Button) Ad_Button->onClick.addListener([this] { Ad_Pressed(); });
    if (Close_button) Close_button->onClick.addListener([this] { Close_Pressed(); });
}

void Lucky::onEnable() {
    // The machine holds the hero while it is open.
    if (View_manger::Instace) View_manger::Instace->Hidden_UI(false);
    // A day may have passed since the last opening, so the advert button is tested again; a
    // running pull leaves it as it is.
    if (Save* save = Save::Instance; save && Ad_Button && Can_Lusck)
        Ad_Button->object().setActive(!save->usedToday(save->load_Data_ADLuck()));
}

void Lucky::update() {
    if (!RunStart || !luck_image) return;
    engine::Transform& t = luck_image->transform();
    const engine::Vec3 e = t.localEulerAngles();
    // Scaled by the frame's time, so the two-second spin turns the reel about 1200 degrees at any
    // frame rate.
    t.setLocalEulerAngles(withX(e, e.x + kReelDegreesPerSecond * engine().time().deltaTime));
}

void Lucky::Pull_Pressed() {
    if (!Can_Lusck || (Ad_Button && !Ad_Button->interactable())) return;
    // Without a Scane_Mess the purse counts as 0 and the pull is refused. A purse of exactly 600
    // is enough.
    const int gold = Scane_Mess::Instate ? Scane_Mess::Instate->Gold : 0;
    if (gold < kPullPrice) {
        if (meiJinBi) meiJinBi->setActive(true);
        Kami::ShowInsufficientGold();
        return;
    }
    if (meiJinBi) meiJinBi->setActive(false);
    StartLuckly();
    if (Game_Manger::game_Manger) Game_Manger::game_Manger->Remove_Gold(kPullPrice);
}

void Lucky::Ad_Pressed() {
    if (!Can_Lusck || !Ad_Button) return;
    // The advert may end after the machine is gone; the callback holds a Ref and tests it before
    // granting the spin.
    const engine::Ref<Lucky> self(this);
    RewardedAdRequest::Show(*this, *Ad_Button, [self] {
        if (self) self->GrantAdSpin();
    });
}

void Lucky::GrantAdSpin() {
    StartLuckly();
    if (Save::Instance) Save::Instance->Save_Data_AdLuck();
    if (Ad_Button) Ad_Button->object().setActive(false);
}

void Lucky::Close_Pressed() {
    if (!Can_Lusck || (Ad_Button && !Ad_Button->interactable())) return;
    const engine::Ref<engine::SceneObject> panel = &object();
    // A scale tween still running from the opening would fight the shrink, so it is killed first.
    // The panel is switched off when the shrink ends, while the hub's interface is told at once.
    engine::killTweens(object(), engine::TweenKind::Scale);
    engine::tweenScale(object(), 0, 0.5f).onComplete([panel] {
        if (panel) panel->setActive(false);
    });
    if (View_manger::Instace) View_manger::Instace->Hidden_UI(true);
}

void Lucky::StartLuckly() {
    // Cleared before the lever moves, so a press during the half second before the reel starts is
    // refused too.
    Can_Lusck = false;
    if (!Yaogan) {
        leverDown();
        return;
    }
    const engine::Ref<Lucky> self(this);
    engine::tweenRotate(*Yaogan, withX(Yaogan->transform().localEulerAngles(), -40), 0.5f).onComplete([self] {
        if (self) self->leverDown();
    });
}

// The lever's way back and the reel's spin begin together. The last prize's card, text and side
// images are cleared here, so nothing of it shows while the new one is pending.
void Lucky::leverDown() {
    if (Yaogan) engine::tweenRotate(*Yaogan, withX(Yaogan->transform().localEulerAngles(), -7), 0.5f);
    if (Card) Card->object().setActive(false);
    RunStart = true;
    start(Wait_Stop());
    if (ChouJiangJi_Text) ChouJiangJi_Text->text.clear();
    for (const auto* image : {&left_Image, &right_image})
        if (*image) engine::tweenFade(**image, 0, 0.2f);
}

engine::Sequence Lucky::Wait_Stop() {
    co_await engine::wait(kSpinSeconds);
    // Must come before the stopping tween: update would otherwise go on writing the same angle the
    // tween is bringing to 0.
    RunStart = false;
    if (!luck_image) {
        Get_Item();
        co_return;
    }
    const engine::Ref<Lucky> self(this);
    const engine::Ref<engine::SceneObject> reel = luck_image;
    engine::tweenRotate(*luck_image, {0, 0, 0}, 0.3f).onComplete([self, reel] {
        // The reel settles at 0 and is then set to its resting angle in one step, before the prize
        // appears.
        if (reel) reel->transform().setLocalEulerAngles({-169.811f, 0, 0});
        if (self) self->Get_Item();
    });
}

void Lucky::Get_Item() {
    engine::Random& random = engine().random();
    // One draw picks the kind of prize: 87 of the 100 values give gold, 3 food, 7 an epic card and
    // 3 the luck card. The amount or the card takes further draws from the same stream.
    const int a = random.range(0, 100);
    if (a <= 86) {
        // For example, a first draw of 5 is below 7, and a second of 3 then pays 300; a first draw
        // of 8 and a second of 9 pay 900. 500 cannot come up.
        const int amount = random.range(0, 10) < 7 ? 100 * random.range(2, 5) : 100 * random.range(6, 10);
        addGold(amount);
        showPrize(0, "金币 +" + std::to_string(amount), huang);
    } else if (a <= 89) {
        // The cat's food is kept in its own file; the cat's panel reads it when it opens.
        if (Save* save = Save::Instance) {
            const int before = parseIntegerText(save->load_Food());
            save->save_Food(before + 1);
            engine().log().write("增加之后的猫粮数：" + std::to_string(before + 1) + "之前：" + std::to_string(before) +
                                 "  1");
        }
        showPrize(2, "猫粮 +1", zong);
    } else {
        const bool epic = a <= 96;
        const CardPools pools = cardPools();
        const Card_Ctrl kind = randomOf(random, epic ? pools.epic : pools.luck);
        // The second argument is what an owned card pays instead: 500 for an epic, 600 for the
        // luck card.
        grantCardKind(kind, epic ? kOwnedEpicGold : kOwnedLuckGold);
        showPrize(epic ? 1 : 3, epic ? "史诗卡" : "！幸运卡！", epic ? zi : lv);
        if (Card) {
            Card->object().setActive(true);
            if (const auto mess = Card_Catalogue::Get_Card_enum(kind, Card_Catalogue::defaultImages()))
                Card->sprite = mess->image;
        }
    }
    // Comes last, once the prize is paid and shown, because it reopens the pull and close buttons.
    Can_Lusck = true;
}

void Lucky::showPrize(std::size_t sprite, const std::string& text, engine::Color colour) {
    for (const auto* image : {&left_Image, &right_image}) {
        if (!*image) continue;
        (*image)->sprite = sprites[sprite];
        engine::tweenFade(**image, 1, 0.3f);
    }
    if (ChouJiangJi_Text) {
        ChouJiangJi_Text->text = text;
        ChouJiangJi_Text->color = colour;
    }
}

}  // namespace ladderfall
