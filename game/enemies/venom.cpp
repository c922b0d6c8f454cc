/*
 * Keeps a stationary spitter on a repeating cycle timed by Time_time. The update fires "Att",
 * whose clip calls back twice: Creat_Att spawns the glob, and Exit_Do moves the spitter to a
 * random point and sets CanAtt for the next spit. End_Time closes the cycle and clears the count
 * in num.
 */
#include "game/enemies/venom.h"

#include <cstddef>

#include "engine/core/engine.h"
#include "engine/services/random.h"
#include "game/enemies/enemy_rewards.h"

namespace ladderfall {

void venom::registerEvents() {
    onAnimationEvent("Creat_Att", [this] { Creat_Att(); });
    onAnimationEvent("Exit_Do", [this] { Exit_Do(); });
}

namespace {
constexpr float kFirstSpit = 2;  // seconds into a cycle before it may spit
constexpr float kRearm = 6;
constexpr int kMostSpits = 7;  // spits while num is at most 6
constexpr Facing kFacing{{-0.83f, 0.9f, 1}, {0.83f, 0.9f, 1}};
const char* const kPoints = "毒液移动点选择";
}  // namespace

void venom::firstFrame() {
    // Emptied first so that a repeated call cannot list the points twice.
    trs.clear();
    if (engine::SceneObject* points = engine().find(kPoints))
        for (engine::SceneObject* point : points->children()) trs.emplace_back(*point);
}

void venom::newLife() {
    Time_time = 0;
    End_Time = 5;
    CanAtt = true;
    num = 0;
}

void venom::update() {
    refreshTarget();
    if (Playerobj) face(kFacing, Playerobj->transform().position().x - transform().position().x < 0);
    Time_time += engine::Clock::deltaTimeOf(object());
    if (Time_time >= kFirstSpit && CanAtt && num < kMostSpits) {
        // Holds back further spits until Exit_Do, or the 6 s mark below, allows the next.
        CanAtt = false;
        if (animator) animator->setTrigger("Att");
        num += 1;
    }
    // Frees a spitter whose clip never reached Exit_Do. The first cycle lasts only 5 s and never
    // gets here; later ones do.
    if (Time_time >= kRearm) CanAtt = true;
    if (Time_time >= static_cast<float>(End_Time)) {
        num = 0;
        Time_time = 0;
        // Gives 7, 8 or 9 s, as the upper bound is left out.
        End_Time = engine().random().range(7, 10);
    }
}

void venom::Creat_Att() {
    if (Pense.empty()) return;
    engine().instantiate(Pense, transform().position());
}

void venom::Exit_Do() {
    if (!trs.empty()) {
        const auto& point = trs[static_cast<std::size_t>(engine().random().range(0, static_cast<int>(trs.size())))];
        if (point) {
            const engine::Vec3 to = point->transform().position();
            transform().setPosition({to.x, to.y, transform().position().z});
        }
    }
    // Outside the test on trs, so a spitter without points stays put but can still spit again.
    CanAtt = true;
}

// The underscore keeps the damage apart from the member num, which counts spits.
void venom::Injurd(int num_, bool /*isCard*/) {
    if (!hurtable()) return;
    // It roots itself to spit: no blow pushes it.
    Heath -= num_;
    start(hitFlash());
    showHurt();
    EnemyRewards::rollCard(object(), EnemyRewards::kVenomDrop, Is_Main_Ctiy);
}

void venom::Destory_Enemy() {
    reportTutorialDeath();
    EnemyRewards::payDeath(object(), {.silver = 1, .cellar = 1});
    // Payout and Over both use the spitter's place, so they come before it leaves the floor.
    releaseOver(engine(), Over, transform().position());
    leaveFloor();
}

void venom::Defet() { Heath = 3; }

}  // namespace ladderfall
