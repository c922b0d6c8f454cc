/*
 * Runs a boss that walks to the hero, picks an attack at random when its clock is full, and
 * handles its wounds and death. update chooses the attack and clears Canmove, which keeps it from
 * acting until the flag is set again; the notes come from Att_Two directly or from volley, which
 * the "Att_Do" animation event starts. Damage goes from Injurd through hit to Destory_Enemy, where
 * isDie makes the death happen once.
 */
#include "game/bosses/bass_boss.h"

#include "engine/core/engine.h"
#include "engine/services/random.h"
#include "engine/tween/tween_kinds.h"
#include "game/bosses/boos_type.h"
#include "game/bosses/move_yinfu.h"
#include "game/bosses/tyxc_dotake.h"
#include "game/hub/game_view_type.h"
#include "game/hub/ui_view_cotrl.h"
#include "game/persistence/save.h"
#include "game/run/go_next.h"
#include "game/run/run_highlights.h"
#include "game/run/total.h"

namespace ladderfall {

namespace {
constexpr float kNoteRing = 1.4f;
}

void Bass_Boss::onCreate() {
    onAnimationEvent("Att_Do", [this] { Att_Do(); });
    onAnimationEvent("Can_Move", [this] { Can_Move(); });
}

void Bass_Boss::update() {
    if (Atting || !Canmove) return;
    // Time counts only while the boss is free to move, so an attack does not use up the wait for
    // the next one.
    Timee += clockDelta();
    if (!faceHero()) return;
    if (heroDistance() <= kReach) {
        // It stands by the hero; its attack clock keeps running.
        if (animator) animator->setBool("Run", false);
        return;
    }
    if (Timee >= kAttackEvery) {
        Timee = 0;
        // Below 3 gives a ring of type 1, 3 to 5 a ring of type 2, and the rest the Att2 trigger,
        // which places no notes here.
        const int r = engine().random().range(0, 10);
        if (r < 3) {
            Att_Two(1);
        } else if (r < 6) {
            Att_Two(2);
        } else {
            Canmove = false;
            if (animator) animator->setTrigger("Att2");
        }
    }
    if (animator) animator->setBool("Run", true);
    stepTowardHero();
}

// shape indexes Yinfus without a range check; the calls here pass 0 to 3. An empty kind or a
// missing template gives null, which the callers ignore, so the other notes of an attack still
// appear.
engine::SceneObject* Bass_Boss::note(int shape, engine::Vec3 offset, float turn, int type, bool parented) {
    const std::string& kind = Yinfus[static_cast<std::size_t>(shape)];
    if (kind.empty() || !engine().hasTemplate(kind)) return nullptr;
    engine::SceneObject& n =
        engine().instantiate(kind, transform().position() + offset, {0, 0, turn}, parented ? &object() : nullptr);
    if (auto* yinfu = n.get<Move_Yinfu>()) yinfu->type = type;
    return &n;
}

void Bass_Boss::Att_Two(int type) {
    if (animator) animator->setTrigger("Att");
    Canmove = false;
    // One note on each side of the boss, at right, left, top and bottom, parented so that they
    // move along with it.
    note(0, {kNoteRing, 0, 0}, 0, type, true);
    note(1, {-kNoteRing, 0, 0}, 120, type, true);
    note(2, {0, kNoteRing, 0}, 60, type, true);
    note(3, {0, -kNoteRing, 0}, 180, type, true);
}

void Bass_Boss::Att_Do() { start(volley()); }

engine::Sequence Bass_Boss::volley() {
    // Each pass reads the boss's position afresh, so a note starts beside where it stands then.
    // These notes have no parent and do not follow it afterwards.
    for (int i = 0; i < 3; ++i) {
        note(0, {kNoteRing, 0, 0}, 0, 3, false);
        co_await engine::wait(1);
    }
}

void Bass_Boss::Injurd(int num, bool /*isCard*/) {
    Heath -= num;
    showHealth();
    // It flinches only while walking or standing: an attack clip must reach its Can_Move.
    if (!isDie && animator && animator->enabled() && (animator->isInState("idle") || animator->isInState("run")))
        animator->setTrigger("Hurt");
    // Health is already down at this point, but death is decided in hit, after the flash.
    start(hit());
}

engine::Sequence Bass_Boss::hit() {
    co_await flash();
    // Several hits can be waiting on their flash at once; isDie lets the first to find no health
    // left bring the death.
    if (Heath <= 0 && !isDie) Destory_Enemy();
}

void Bass_Boss::Destory_Enemy() {
    if (isDie) return;
    if (Total::total) Total::total->Emeny_num += 1;
    isDie = true;
    if (GO_Next::Go_next) GO_Next::Go_next->DoTizi_Boos(true);
    if (Save* save = Save::Instance) {
        BeatBosses beaten = save->load_BeatBosses();
        // The record is loaded whole and written back with one flag raised, which keeps its other
        // fields; a repeated win writes nothing.
        if (!beaten.tiyinXC) {
            beaten.tiyinXC = true;
            save->Save_BeatBoos(beaten);
        }
    }
    if (Run_Highlights::Instance) Run_Highlights::Instance->bossBeaten(boosName(Boos_Type::TYXC));
    if (TYXC_Dotake::Instance) {
        TYXC_Dotake::Instance->Show_Die();
    } else {
        // Without its panel it still falls where it stood.
        setEnabled(false);
        if (animator) animator->setEnabled(false);
    }
    if (XueTiao && XueTiao->parent()) {
        // The view changes after the bar has shrunk. The instance is looked up again at that
        // moment, as it may have gone in the meantime.
        engine::tweenScaleX(*XueTiao->parent(), 0, 0.5f).onComplete([] {
            if (UI_View_Cotrl::Instace) UI_View_Cotrl::Instace->Set_Type(Game_View_Type::Normal);
        });
    } else if (UI_View_Cotrl::Instace) {
        UI_View_Cotrl::Instace->Set_Type(Game_View_Type::Normal);
    }
}

}  // namespace ladderfall
