/*
 * Runs the knight's chase, his swings and his death. update walks until the hero is within reach,
 * then starts one swing and sets Atting, which stops update until swingEnds clears it. Injurd
 * takes health and hands over to Destory_Enemy at 0, which reports the win to the save, the run
 * and Fall_manger before the object goes.
 */
#include "game/bosses/fallknight.h"

#include "engine/core/engine.h"
#include "engine/tween/tween_kinds.h"
#include "game/bosses/boos_type.h"
#include "game/bosses/fall_manger.h"
#include "game/hub/game_view_type.h"
#include "game/hub/ui_view_cotrl.h"
#include "game/persistence/save.h"
#include "game/run/go_next.h"
#include "game/run/run_highlights.h"
#include "game/run/total.h"

namespace ladderfall {

void Fallknight::update() {
    if (Atting) return;
    if (!faceHero()) return;
    if (heroDistance() > kReach) {
        // Run stays on just while he walks; it is cleared on reaching the hero, before the swing.
        if (animator) animator->setBool("Run", true);
        stepTowardHero();
        return;
    }
    if (animator) animator->setBool("Run", false);
    if (onedo) return;
    onedo = true;
    Atting = true;
    if (animator) animator->setTrigger("Att");
    start(swingEnds());
}

// A swing lasts 1 s from its trigger; if the hero is still within reach, the next one starts on
// the following frame.
engine::Sequence Fallknight::swingEnds() {
    co_await engine::wait(1);
    onedo = false;
    Atting = false;
}

void Fallknight::Injurd(int num, bool /*isCard*/) {
    if (dead_) return;
    // Heath may drop below 0, as when 1 health takes a blow of 3; the bars stop at empty.
    Heath -= num;
    showHealth();
    if (Heath <= 0) {
        Destory_Enemy();
        return;
    }
    // He flinches only between swings: a swing is never cut short.
    if (animator && (animator->isInState("idle") || animator->isInState("run"))) animator->setTrigger("Hurt");
    start(flash());
}

void Fallknight::Destory_Enemy() {
    if (dead_) return;
    dead_ = true;
    if (Total::total) Total::total->Emeny_num += 1;
    if (Save* save = Save::Instance) {
        BeatBosses beaten = save->load_BeatBosses();
        // The save is written just for the first win.
        if (!beaten.duoluoQS) {
            beaten.duoluoQS = true;
            save->Save_BeatBoos(beaten);
        }
    }
    if (Run_Highlights::Instance) Run_Highlights::Instance->bossBeaten(boosName(Boos_Type::DLQS));
    if (GO_Next::Go_next) GO_Next::Go_next->DoTizi_Boos(false);
    if (Fall_manger* floor = Fall_manger::Instance) {
        // With both flags set, Start_do_Fall won't bring him back on a rebuilt floor and update
        // starts no more charges.
        floor->Now_fall = true;
        floor->Fall_Die = true;
    }
    if (XueTiao && XueTiao->parent()) {
        // The frame folds away; the run's interface comes back when it has.
        engine::tweenScaleX(*XueTiao->parent(), 0, 0.5f).onComplete([] {
            if (UI_View_Cotrl::Instace) UI_View_Cotrl::Instace->Set_Type(Game_View_Type::Normal);
        });
    } else if (UI_View_Cotrl::Instace) {
        UI_View_Cotrl::Instace->Set_Type(Game_View_Type::Normal);
    }
    if (Save* save = Save::Instance) save->save_DiXiashi_Key(1);
    if (!Over.empty() && engine().hasTemplate(Over)) {
        engine::SceneObject& remains = engine().instantiate(Over, transform().position());
        // The remains take his scale so that they face the way he did.
        remains.transform().setLocalScale(transform().localScale());
        engine().destroy(remains, 1.5f);
    }
    // Comes last: the steps above still read his position, scale and bar.
    engine().destroy(object());
}

}  // namespace ladderfall
