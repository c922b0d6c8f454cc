/*
 * Pays out what a blow or a death earns through scene singletons, and tests each pointer before
 * using it because a scene may lack it. rollCard goes through the rule's vetoes before it draws a
 * random number, then draws once for the odds and once for the card. payDeath chains the
 * lifesteal, tally and coin helpers but never rolls a card, so a kind that drops cards calls
 * rollCard itself.
 */
#include "game/enemies/enemy_rewards.h"

#include <cstddef>

#include "engine/core/engine.h"
#include "engine/services/prefs.h"
#include "engine/services/random.h"
#include "game/cards/card_manger.h"
#include "game/hub/music_ctrl.h"
#include "game/hub/sound_effects.h"
#include "game/hub/view_manger.h"
#include "game/meta/yin_coin_manger.h"
#include "game/run/devil_pross.h"
#include "game/run/game_manger.h"
#include "game/run/scane_mess.h"
#include "game/run/total.h"

namespace ladderfall {

Card_Ctrl EnemyRewards::rollCard(engine::SceneObject& at, const DropRule& rule, bool tutorialEnemy) {
    const Game_Manger* manger = Game_Manger::game_Manger;
    Card_Manger* hand = Card_Manger::Instance;
    if (rule.notTutorial && tutorialEnemy) return Card_Ctrl::Noon;
    if (rule.notSpecial && manger && manger->Is_Model1) return Card_Ctrl::Noon;
    if (rule.notInHub && View_manger::Instace && View_manger::Instace->isMainCtiy) return Card_Ctrl::Noon;
    // One popup at a time: a card announced while another waits would be lost behind it.
    if (rule.needsNothingPending && hand && !hand->New_Cardslist.empty()) return Card_Ctrl::Noon;

    // With kDunEnemyDrop the clover lifts chance from 4 to 5, so rolls 0 to 4 out of 0 to 9 win
    // instead of 0 to 3.
    const int chance = rule.chance + (manger && manger->Luck_Sanyecao ? rule.luckBonus : 0);
    engine::Random& random = at.engine().random();
    if (random.range(0, rule.outOf) >= chance) return Card_Ctrl::Noon;

    const Scane_Mess* record = Scane_Mess::Instate;
    if (!record || record->Can_card_list.empty() || !hand) return Card_Ctrl::Noon;
    const auto& pool = record->Can_card_list;
    // The draw is over entries, so a kind listed twice is twice as likely. A drawn clover is not
    // redrawn, which makes real drops rarer than the rule's odds.
    const Card_Ctrl kind = pool[static_cast<std::size_t>(random.range(0, static_cast<int>(pool.size())))].card_type;
    // Enemies never hand out the luck clover: it comes only from the collection's deal.
    if (Game_Manger::Get_Luck(kind)) return Card_Ctrl::Noon;
    hand->Add_New_Card(at, kind);
    return kind;
}

void EnemyRewards::countKill() {
    if (Total::total) Total::total->Emeny_num += 1;
}

void EnemyRewards::payYinCoin(engine::Engine& engine, int num) {
    if (num == 0) return;
    if (YinCoinManger::instance) {
        YinCoinManger::instance->AddYinCoin(num);
        return;
    }
    // No shop manager in this scene: the coins still count for the run.
    engine::Prefs& prefs = engine.prefs();
    // A missing key reads as 0: paying 2 and then 3 stores 2, then 5.
    prefs.setInt(YinCoinManger::kYinCoinKey, prefs.getInt(YinCoinManger::kYinCoinKey, 0) + num);
}

bool EnemyRewards::rollLifesteal(engine::Engine& engine) {
    const Game_Manger* manger = Game_Manger::game_Manger;
    if (!manger || !manger->Deviing) return false;
    // With Deving_num at 3, draws 0, 1 and 2 heal; at 0 none does, and from 10 up each draw does.
    if (engine.random().range(0, 10) >= manger->Deving_num) return false;
    if (!View_manger::Instace) return false;
    View_manger::Instace->Add_Heath(1);
    return true;
}

void EnemyRewards::payDeath(engine::SceneObject& at, const DeathRewards& rewards) {
    Music_Ctrl::Play(sfx::kEnemyDeath);
    if (rewards.lifesteal) rollLifesteal(at.engine());
    const Game_Manger* manger = Game_Manger::game_Manger;
    if (manger && manger->Is_DiXiaShi && Devil_Pross::Instate) Devil_Pross::Instate->Add_Devil_Pro(rewards.cellar);
    if (rewards.countKill) countKill();
    payYinCoin(at.engine(), rewards.silver);
}

}  // namespace ladderfall
