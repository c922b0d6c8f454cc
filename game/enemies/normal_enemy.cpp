#include "game/enemies/normal_enemy.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/ui/text.h"
#include "game/enemies/enemy_rewards.h"
#include "game/run/game_manger.h"

namespace ladderfall {
namespace {

constexpr float kReach = 1;  // it swings at or below this distance
constexpr Facing kFacing{{-0.83f, 0.9f, 1}, {0.83f, 0.9f, 1}};
const char* const kDamageCanvas = "数字伤害Cavn";

}  // namespace

void Normal_Enemy::registerEvents() {
    onAnimationEvent("DO_True", [this] { DO_True(); });
}

// Added by hand to an object already live, it was created before its clock, animator or
// sprite were there.
void Normal_Enemy::firstFrame() { findParts(); }

void Normal_Enemy::update() { chaseAndSwing(kReach, kFacing); }

void Normal_Enemy::Injurd(int num, bool isCard) {
    if (!takeBlow(num, isCard)) return;

    const Game_Manger* manger = Game_Manger::game_Manger;
    if (Is_Main_Ctiy || (manger && manger->Is_Model1)) return;

    // Every damaging hit may drop a card (1 in 10, 2 with the luck clover), never in the hub.
    EnemyRewards::rollCard(object(), EnemyRewards::kNormalEnemyDrop, Is_Main_Ctiy);

    showDamageNumber(num);
}

void Normal_Enemy::showDamageNumber(int num) {
    if (Text_Shanghai.empty() || !engine().hasTemplate(Text_Shanghai)) return;
    engine::SceneObject& number = engine().instantiate(Text_Shanghai, transform().position());
    if (engine::SceneObject* canvas = engine().find(kDamageCanvas)) {
        number.setParent(canvas, true);
        // Only its place carries over: sized in the canvas's points, not a hundred times over.
        number.transform().setLocalScale({1, 1, 1});
    }
    if (auto* text = number.getInChildren<engine::Text>(true)) text->text = "-" + std::to_string(num);
}

void Normal_Enemy::Destory_Enemy() {
    reportTutorialDeath();

    // Lifesteal, cellar progress, the kill and one silver coin.
    EnemyRewards::payDeath(object(), {.silver = 1, .cellar = 1});
    releaseOver(engine(), Over, transform().position());
    leaveFloor();
}

}  // namespace ladderfall
