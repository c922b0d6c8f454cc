/*
 * Runs the arena's endless spawning: each frame adds to a timer, and when that reaches the current
 * interval an enemy is taken from the pool, reset and recorded in game_list. The slots are
 * gathered in onStart and the kinds come from Emenys; both must be filled before the first spawn,
 * which throws otherwise. Clearing works through game_list, while freezing goes through
 * Time_manger and leaves the spawn timer running.
 */
#include "game/run/model_craet_map.h"

#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/services/debug_log.h"
#include "engine/services/random.h"
#include "game/enemies/chilun_enemy.h"
#include "game/enemies/dun_enemy.h"
#include "game/enemies/emeny_ctrl.h"
#include "game/enemies/emeny_ghost.h"
#include "game/enemies/long_gun_enemy.h"
#include "game/enemies/mage_enemy.h"
#include "game/enemies/normal_emeny_jingying.h"
#include "game/enemies/small_emeny.h"
#include "game/enemies/venom.h"
#include "game/persistence/value_text.h"
#include "game/player/pool_manger.h"
#include "game/run/end_total.h"
#include "game/run/time_manger.h"
#include "game/run/timer.h"

namespace ladderfall {

namespace {

constexpr float kFreezeSeconds = 30;

// Calls the reset only if the enemy has a Kind component, so the whole list of kinds can be tried
// on any enemy.
template <class Kind>
void resetAs(engine::SceneObject& enemy, void (Kind::*reset)()) {
    if (Kind* kind = enemy.get<Kind>()) (kind->*reset)();
}

/// A pooled enemy may have fallen before: it comes back with its kind's starting state.
void freshFromPool(engine::SceneObject& enemy) {
    resetAs(enemy, &Emeny_Ghost::Defet);
    resetAs(enemy, &mage_Enemy::Defet);
    resetAs(enemy, &Emeny_Ctrl::Defet);
    resetAs(enemy, &Small_Emeny::Defat);
    resetAs(enemy, &venom::Defet);
    resetAs(enemy, &Dun_Enemy::Defet);
    resetAs(enemy, &NormalEmenyJingying::Defet);
    resetAs(enemy, &LongGunEnemy::Defet);
    resetAs(enemy, &ChilunEnemy::Defat);
}

}  // namespace

void Model_Craet_Map::onCreate() {
    ctrl = this;
    game_list = {};
}

void Model_Craet_Map::onDestroy() {
    // Another instance may have taken `ctrl` since; its pointer must survive this one's end.
    if (ctrl == this) ctrl = nullptr;
}

void Model_Craet_Map::onStart() {
    Pos.clear();
    if (Posfu)
        for (engine::SceneObject* slot : Posfu->children()) Pos.emplace_back(slot);
    // spawn() draws from this copy and takes nothing out, so the same slot can come up twice in a
    // row.
    can_pos = Pos;
}

float Model_Craet_Map::nextInterval(float survived, engine::Engine& engine) {
    engine::Random& random = engine.random();
    // The upper bound is exclusive: range(2, 7) draws 2 to 6. At exactly 60 s the next band
    // already applies, giving 2 to 4.
    if (survived < 60) return static_cast<float>(random.range(2, 7));
    if (survived < 360) return static_cast<float>(random.range(2, 5));
    return static_cast<float>(random.range(1, 4));
}

void Model_Craet_Map::update() {
    if (!Can_time) return;
    // The engine's own frame time: a freeze or the hourglass slows the enemies, not their coming.
    Time_go += engine().time().deltaTime;
    if (Time_go < end_Time) return;
    spawn();
    // Set to zero rather than reduced by end_Time: the overshoot is dropped, so a long frame
    // brings one enemy, not several.
    Time_go = 0;
    end_Time = nextInterval(Timer::timeSpend, engine());
}

void Model_Craet_Map::spawn() {
    if (can_pos.empty() || Emenys.empty()) throw std::logic_error("Model_Craet_Map: no spawn slot or no enemy kind");
    engine::Random& random = engine().random();
    const auto slot = static_cast<std::size_t>(random.range(0, static_cast<int>(can_pos.size())));
    const int kind = random.range(0, static_cast<int>(Emenys.size()));
    engine().log().write(integerText(kind));
    // An empty slot reference places the enemy at the default position instead of failing.
    const engine::Vec3 at = can_pos[slot] ? can_pos[slot]->transform().position() : engine::Vec3{};
    engine::SceneObject& enemy = PoolManger::Release(Emenys[static_cast<std::size_t>(kind)], at, {});
    freshFromPool(enemy);
    game_list.emplace_back(&enemy);
}

void Model_Craet_Map::Clear_ALL_Emeny() {
    // A reused pool object can be listed more than once; the active check passes over the repeats
    // and those already gone.
    for (const auto& enemy : game_list)
        if (enemy && enemy->activeSelf()) enemy->setActive(false);
    game_list = {};
}

void Model_Craet_Map::Cload() {
    if (Time_manger::time_Manger) Time_manger::time_Manger->Time_Cold(true);
    // A second card in the freeze starts the 30 s again.
    if (thaw_) stop(thaw_);
    thaw_ = start(thawLater());
}

engine::Sequence Model_Craet_Map::thawLater() {
    co_await engine::wait(kFreezeSeconds);
    // Not under the pause panel or the rolled-out hand (their own return sets the clocks),
    // and never once the hero has fallen: the summary keeps the arena still.
    co_await engine::waitUntil([] {
        // With no clock manager there is nothing to wait for, so the wait ends at once.
        const Time_manger* clocks = Time_manger::time_Manger;
        return !clocks || clocks->heroScale() >= 1;
    });
    // Tested after both waits, because the run may have ended during either of them.
    if (End_Total::end_total && End_Total::end_total->ended()) co_return;
    if (Time_manger::time_Manger) Time_manger::time_Manger->Time_Cold(false);
}

void Model_Craet_Map::Clear_All_map() {
    map_list = {};
    can_pos = Pos;
}

}  // namespace ladderfall
