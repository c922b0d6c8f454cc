/*
 * Walks at the hero until he is within reach, then stands and runs a timed pulse that slows him
 * through the speeds held by the shared Game_Manger. CandoAtt is cleared before the pulse starts
 * and set again at its end, which keeps update from starting a second one meanwhile. slowing_
 * records that this ghost owes the hero his normal speed; the pulse's end, death, a new life and
 * being switched off all settle that debt through restoreHeroSpeed.
 */
#include "game/enemies/emeny_ghost.h"

#include "engine/core/engine.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_kinds.h"
#include "game/enemies/enemy_rewards.h"
#include "game/run/game_manger.h"

namespace ladderfall {

void Emeny_Ghost::onDisable() {
    EnemyLife::onDisable();
    // Swept off the floor mid-pulse: the slow goes with it rather than lasting the run.
    if (!object().activeInHierarchy()) restoreHeroSpeed();
}

namespace {
constexpr float kPulseReach = 2;
constexpr int kBeats = 6;
constexpr float kBeatGap = 1.2f;  // 6 beats 1.2 s apart: the hero is slowed for 7.2 s
constexpr float kSwell = 0.5f;
}  // namespace

void Emeny_Ghost::newLife() {
    // A pulse cut off by the last life's end can leave a swell running, and its completion would
    // start yet another scale tween on the reused object.
    engine::killTweens(object(), engine::TweenKind::Scale);
    restoreHeroSpeed();
}

void Emeny_Ghost::update() {
    refreshTarget();
    if (!Playerobj || !CanMove) return;
    const engine::Vec3 here = transform().position();
    const engine::Vec3 target = Playerobj->transform().position();
    dir = target.x - here.x < 0 ? -1 : 1;
    transform().setLocalScale({static_cast<float>(dir), 1, 1});
    if (engine::distance(here.xy(), target.xy()) <= kPulseReach) {
        if (CandoAtt) {
            CandoAtt = false;
            CanMove = false;
            start(pulse());
        }
        // Within reach it holds its ground even when it may not pulse yet.
        return;
    }
    stepToward(target);
}

engine::Sequence Emeny_Ghost::pulse() {
    if (Game_Manger* manger = Game_Manger::game_Manger) {
        manger->Speed = manger->Low_Speed;
        manger->Add_Speed = manger->Low_add_Speed;
        slowing_ = true;
    }
    // Open to blows for the length of the pulse only; the flag is cleared again after the last
    // beat.
    CanInjurd = true;
    auto* sprite = object().getInChildren<engine::SpriteRenderer>(true);
    if (sprite) engine::tweenFade(*sprite, 1, 1);
    for (int beat = 0; beat < kBeats; ++beat) {
        const float d = static_cast<float>(dir);
        // Swelling and shrinking take 0.5 s each, so a beat is over after 1 s and rests 0.2 s
        // before the next. The sign of d keeps the facing through both.
        engine::tweenScale(object(), engine::Vec3{d * 1.1f, 1.1f, 0}, kSwell).onComplete([this, d] {
            engine::tweenScale(object(), engine::Vec3{d, 1, 0}, kSwell);
        });
        co_await engine::wait(kBeatGap);
    }
    CanInjurd = false;
    if (sprite) engine::tweenFade(*sprite, 0.5f, 0.3f);
    CandoAtt = true;
    CanMove = true;
    restoreHeroSpeed();
}

void Emeny_Ghost::restoreHeroSpeed() {
    // Makes repeated calls harmless and keeps a ghost that has not slowed the hero from
    // overwriting his speeds.
    if (!slowing_) return;
    slowing_ = false;
    if (Game_Manger* manger = Game_Manger::game_Manger) {
        manger->Speed = manger->NormSpeed;
        manger->Add_Speed = manger->Nor_Add_Speed;
    }
}

void Emeny_Ghost::Injurd(int num, bool isCard) { takeBlow(num, isCard); }

void Emeny_Ghost::flashEnded() {
    if (Heath > 0) return;
    // Counted here, so Destory_Enemy pays out with countKill off; turning it on there would count
    // one kill twice.
    EnemyRewards::countKill();
    restoreHeroSpeed();
    Destory_Enemy();
}

void Emeny_Ghost::Destory_Enemy() {
    // Its card roll comes before it leaves, at the spot it dies on.
    EnemyRewards::rollCard(object(), EnemyRewards::kGhostDrop, Is_Main_Ctiy);
    EnemyRewards::payDeath(object(), {.silver = 0, .cellar = 1, .countKill = false, .lifesteal = false});
    releaseOver(engine(), Over, transform().position());
    leaveFloor();
}

void Emeny_Ghost::Defet() { Heath = 2; }

}  // namespace ladderfall
