// The autoplay bot's blows in the climb: a press during the hero's swing does nothing but
// wear a borrowed weapon, so each press it makes should start a swing of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/headless/harness.h"
#include "engine/render/art_set.h"
#include "engine/services/desktop_rewarded_video.h"
#include "game/player/player.h"
#include "game/player/weapon_nai_jiu_manger.h"
#include "game/run/autoplay_bot.h"
#include "game/run/game_manger.h"
#include "game/run/total.h"
#include "game/scenes/direct_run_start.h"
#include "game/scenes/scene_indices.h"
#include "game/scenes/scenes.h"

using namespace ladderfall;

TEST(BotClimb, EveryPressOfABorrowedWeaponStartsASwing) {
    engine::ArtSet::publish(std::make_shared<engine::ArtSet>(
        engine::ArtSet::load(std::filesystem::path(LADDERFALL_ASSET_DIR) / "sprites")));
    for (const std::uint64_t seed : {1u, 2u, 3u, 4u, 11u}) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        engine::EngineConfig config;
        config.seed = seed;
        engine::Harness h(config);
        h.engine().setRewardedVideo(std::make_shared<engine::DesktopRewardedVideo>(h.engine()));
        registerScenes(h.engine());
        requestDirectRunStart({});
        h.load(kMainRunScene);
        h.frames(1);
        ASSERT_NE(Total::total, nullptr);
        ASSERT_NE(WeaponNaiJiuManger::instante, nullptr);
        // A weapon other than the plain sword and the bow wears by one use a press, 60 in all.
        Total::total->Weapon_type = 1;
        h.engine().create("Autoplay").add<AutoplayBot>();

        int swings = 0;
        bool swinging = false;
        for (int frame = 0; frame < 60 * 60 && WeaponNaiJiuManger::instante->NaijiuDu > 20; ++frame) {
            h.frames(1);
            const Player* hero = Player::Instace;
            if (!hero || !hero->Player_Anim || !Game_Manger::game_Manger || Game_Manger::game_Manger->Die_End) break;
            const bool now = hero->Player_Anim->getBool("Att") || hero->Player_Anim->getBool("DunAtt");
            if (now && !swinging) ++swings;
            swinging = now;
        }
        const int presses = 60 - WeaponNaiJiuManger::instante->NaijiuDu;
        EXPECT_GE(presses, 20);  // it fought
        // The last press may not show in the flags yet.
        EXPECT_LE(presses, swings + 1);
    }
}
