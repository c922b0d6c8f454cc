/*
 * Stages the boss fights. Start_do_Fall picks the boss: the clown gets the bar opened and then his
 * speech, the knight a title card and then knightArrives. While the knight's fight runs, update
 * counts to a charge decision, and Start_Do_Shaod leads through charge to knightReturns. The steps
 * are chained by tween callbacks, and Atting holds the knight still whenever he must not act.
 * Now_fall and Fall_Die, which the knight also sets at his death, decide whether a fight may start
 * and whether charges go on.
 */
#include "game/bosses/fall_manger.h"

#include "engine/core/engine.h"
#include "engine/render/sprite_renderer.h"
#include "engine/services/random.h"
#include "engine/tween/tween_kinds.h"
#include "engine/ui/ui_tweens.h"
#include "game/bosses/fallknight.h"
#include "game/bosses/set_boss_bood.h"
#include "game/bosses/tyxc_dotake.h"
#include "game/run/ctrl_creat.h"
#include "game/run/go_next.h"

namespace ladderfall {

void Fall_manger::onCreate() { Instance = this; }

void Fall_manger::onDestroy() {
    // A manager created later may already have taken Instance; the old one must not clear it.
    if (Instance == this) Instance = nullptr;
}

void Fall_manger::Start_do_Fall(Boos_Type type) {
    if (Yueying_Boold)
        if (auto* bar = Yueying_Boold->get<Set_Boss_Bood>()) bar->Defet();
    if (Set_Boss_Bood::Instate) Set_Boss_Bood::Instate->Set_Image4(type);

    if (type == Boos_Type::TYXC) {
        // Both the clown and his speech are needed: the fight opens with the speech, so a scene
        // lacking either counts as having no boss.
        if (!TYXC || !TYXC_Dotake::Instance) {
            noBoss(type);
            return;
        }
        // The arrival is spoken once a visit: a floor built again (a void trap's rebuild)
        // finds the clown already there, fighting or fallen.
        if (TYXC->activeSelf()) return;
        // The callback runs 0.8 s later, when the bar has opened. The Ref shows whether this
        // manager still exists, and Instance is tested again for the same reason.
        engine::Ref<Fall_manger> self = this;
        auto open = [self] {
            if (!self) return;
            if (TYXC_Dotake::Instance) TYXC_Dotake::Instance->Show();
            if (self->TYXC) self->TYXC->setActive(true);
        };
        if (Yueying_Boold)
            engine::tweenScaleX(*Yueying_Boold, kBarOpen, 0.8f).onComplete(open);
        else
            open();
        return;
    }

    // The knight is fought once a run; a floor built again while he stands or after he fell
    // (a void trap's rebuild) starts nothing new.
    if (Now_fall || Fall_Die) return;
    if (!DuoluoBenshen || !DuoluoBenshen->get<Fallknight>()) {
        noBoss(type);
        return;
    }
    // Set before the card plays, so a second call during it returns above. The charge clock starts
    // here too: the card takes 5 s, which leaves about 15 s from his arrival to the first
    // decision.
    Now_fall = true;
    time = 0;
    titleCard();
}

// Image_S2's tweens carry the sequence: the end of its fade-in starts the fade-out, and the end of
// that brings the knight. Without this picture both steps run at once and he arrives without a
// wait.
void Fall_manger::titleCard() {
    if (BoosMubu) BoosMubu->setActive(true);
    // The card fades in over a second and out over four; then the knight arrives.
    for (const auto& text : {Text_2, Text_mubu})
        if (text) engine::tweenFade(*text, 1, 0.8f);
    if (Image_S) engine::tweenFade(*Image_S, 1, 1);
    engine::Ref<Fall_manger> self = this;
    auto fadeOut = [self] {
        if (!self) return;
        for (const auto& text : {self->Text_2, self->Text_mubu})
            if (text) engine::tweenFade(*text, 0, 3.8f);
        if (self->Image_S) engine::tweenFade(*self->Image_S, 0, 4);
        if (self->Image_S2) {
            engine::tweenFade(*self->Image_S2, 0, 4).onComplete([self] {
                if (self) self->knightArrives();
            });
        } else {
            self->knightArrives();
        }
    };
    if (Image_S2)
        engine::tweenFade(*Image_S2, 1, 1).onComplete(fadeOut);
    else
        fadeOut();
}

void Fall_manger::knightArrives() {
    if (Yueying_Boold) engine::tweenScaleX(*Yueying_Boold, kBarOpen, 0.8f);
    if (Set_Boss_Bood::Instate) Set_Boss_Bood::Instate->Set_Image4(Boos_Type::DLQS);
    if (BoosMubu) BoosMubu->setActive(false);
    if (!DuoluoBenshen) return;
    DuoluoBenshen->setActive(true);
    // He is constructed with Atting true; clearing it lets his update start walking and swinging.
    if (auto* knight = DuoluoBenshen->get<Fallknight>()) knight->Atting = false;
}

void Fall_manger::update() {
    if (!Now_fall) return;
    time += engine().time().deltaTime;
    // Now_fall stays true after his death, so Fall_Die is what ends the charges.
    if (time < kChargeEvery || Fall_Die) return;
    time = 0;
    // The draws 0 to 5 out of 0 to 9 start a charge. On a miss the clock has been reset as well,
    // so the next chance is a full 20 s away.
    if (engine().random().range(0, 10) < 6) Start_Do_Shaod();
}

void Fall_manger::Start_Do_Shaod() {
    if (!DuoluoBenshen) return;
    auto* knight = DuoluoBenshen->get<Fallknight>();
    // Keeps him from walking or starting a swing while he fades.
    if (knight) knight->Atting = true;
    engine::Ref<Fall_manger> self = this;
    auto away = [self] {
        if (!self) return;
        if (self->DuoluoBenshen) self->DuoluoBenshen->setActive(false);
        // The sequence runs on this manager, as the knight is switched off while the riders cross.
        // Fade, riders and return take 1 + 9.2 + 1 = 11.2 s, so a charge is over before the next
        // decision at 20 s.
        self->start(self->charge());
    };
    if (auto* sprite = DuoluoBenshen->get<engine::SpriteRenderer>())
        engine::tweenFade(*sprite, 0, 1).onComplete(away);
    else
        away();
}

void Fall_manger::spawnRider() {
    // Without a template no rider appears, but the charge keeps its timing and the knight still
    // returns.
    if (yueying.empty() || !engine().hasTemplate(yueying)) return;
    yueying_game.emplace_back(&engine().instantiate(yueying));
}

engine::Sequence Fall_manger::charge() {
    // Riders at 0, 1.7, 3.2, 4.7 and 6.2 s; the knight is back 3 s after the last.
    spawnRider();
    co_await engine::wait(1.7f);
    for (int i = 0; i < 3; ++i) {
        spawnRider();
        co_await engine::wait(1.5f);
    }
    spawnRider();
    co_await engine::wait(3);
    knightReturns();
}

// The knight must be active again before his sprite fades in. He stays held, and the riders stay
// in the room, until that second is over.
void Fall_manger::knightReturns() {
    engine::Ref<Fall_manger> self = this;
    auto back = [self] {
        if (!self) return;
        if (self->DuoluoBenshen)
            if (auto* knight = self->DuoluoBenshen->get<Fallknight>()) {
                knight->Atting = false;
                // His update starts no swing while onedo is set, so it is cleared along with
                // Atting.
                knight->onedo = false;
            }
        for (const auto& rider : self->yueying_game)
            if (rider) self->engine().destroy(*rider);
        self->yueying_game = {};
    };
    if (!DuoluoBenshen) {
        // The knight may have been destroyed meanwhile; the riders still have to be removed.
        back();
        return;
    }
    DuoluoBenshen->setActive(true);
    if (auto* sprite = DuoluoBenshen->get<engine::SpriteRenderer>())
        engine::tweenFade(*sprite, 1, 1).onComplete(back);
    else
        back();
}

// Raising the ladder lets the player climb on without a fight. For the knight the banner reads
// "堕落骑士 尚未到来".
void Fall_manger::noBoss(Boos_Type type) {
    if (GO_Next::Go_next) GO_Next::Go_next->DoTizi_Boos(false);
    if (Ctrl_Creat::ctrl) Ctrl_Creat::ctrl->ShowNowLevelText(std::string(boosName(type)) + " 尚未到来");
}

}  // namespace ladderfall
