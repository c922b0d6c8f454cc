// The castle's roster in the real main run: every enemy type places its own kind through
// the pools, every trap place brings its trap back after it fired, and deep floors are
// fought without faults.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/core/engine.h"
#include "engine/headless/harness.h"
#include "engine/render/art_set.h"
#include "engine/render/sprite_renderer.h"
#include "engine/services/prefs.h"
#include "engine/ui/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/enemies/dilei_zz.h"
#include "game/enemies/dun_enemy.h"
#include "game/enemies/enemy.h"
#include "game/enemies/pingzi.h"
#include "game/enemies/xu_kong_xianjing.h"
#include "game/player/player.h"
#include "game/player/pool_manger.h"
#include "game/run/autoplay_bot.h"
#include "game/run/ctrl_creat.h"
#include "game/run/game_manger.h"
#include "game/run/go_next.h"
#include "game/run/total.h"
#include "game/scenes/direct_run_start.h"
#include "game/scenes/enemy_templates.h"
#include "game/scenes/scene_indices.h"
#include "game/scenes/scenes.h"
#include "game/scenes/trap_templates.h"

using namespace ladderfall;

namespace {

class Roster : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        engine::ArtSet::publish(std::make_shared<engine::ArtSet>(
            engine::ArtSet::load(std::filesystem::path(LADDERFALL_ASSET_DIR) / "sprites")));
    }
    void load(int floor, std::uint64_t seed = 3) {
        engine::EngineConfig c;
        c.seed = seed;
        h = std::make_unique<engine::Harness>(c);
        registerScenes(h->engine());
        requestDirectRunStart({floor, std::nullopt});
        h->load(kMainRunScene);
    }
    void expectNoErrors() {
        for (const auto& line : h->log()) {
            EXPECT_EQ(line.find("Exception in"), std::string::npos) << line;
            EXPECT_EQ(line.find("has no receiver"), std::string::npos) << line;
        }
    }
    std::unique_ptr<engine::Harness> h;
};

}  // namespace

TEST_F(Roster, EveryTypePlacesItsOwnKindAndEachKindFightsAndDies) {
    load(1);
    h->seconds(0.5);
    const engine::Vec3 at{3.5f, 1.0f, 0};
    std::set<std::string> kinds;
    for (std::size_t type = 0; type < kEnemyTypes.size(); ++type) {
        ASSERT_EQ(Ctrl_Creat::ctrl->Emenys[type], kEnemyTypes[type]) << type;
        engine::SceneObject& enemy = PoolManger::Release(kEnemyTypes[type], at, {});
        Ctrl_Creat::ctrl->Find_Defet(static_cast<int>(type), enemy);
        ASSERT_NE(enemy.get<Enemy>(), nullptr) << type;
        EXPECT_TRUE(enemy.compareTag("Emeny")) << type;
        kinds.insert(enemy.get<Enemy>()->typeName());
    }
    EXPECT_EQ(kinds.size(), 11u);  // the eleven kinds, the spearman under two types

    // Let them all live a while next to an unbreakable hero, then strike each down with cards.
    Player::Instace->Heath = 1000;
    h->seconds(12);
    const int before = Total::total->Emeny_num;
    for (int round = 0; round < 60; ++round) {
        for (engine::SceneObject* enemy : h->engine().findAllWithTag("Emeny"))
            if (Enemy* e = enemy->get<Enemy>()) e->Injurd(1, true);
        h->seconds(0.5);
    }
    EXPECT_GE(Total::total->Emeny_num - before, 11);
    expectNoErrors();
}

TEST_F(Roster, AShieldBearersBarsEmptyWithItsHealthAndAreFullWhenThePoolHandsItOutAgain) {
    load(1);
    h->seconds(0.5);
    engine::SceneObject& enemy = PoolManger::Release(kShieldEnemyTemplate, {3.5f, 1.0f, 0}, {});
    Ctrl_Creat::ctrl->Find_Defet(7, enemy);
    h->seconds(1);
    auto& shield = *enemy.get<Dun_Enemy>();
    engine::SceneObject& fill = shield.boold->object();
    const float full = fill.transform().localScale().x;
    ASSERT_LT(full, 0);  // mirrored: each blow brings it toward 0
    for (int blow = 0; blow < 3; ++blow) {
        shield.Injurd(1, true);  // a card's blow passes the shield
        h->seconds(0.4);
    }
    EXPECT_FALSE(enemy.activeSelf());
    EXPECT_NEAR(fill.transform().localScale().x, 0, 1e-5);
    engine::SceneObject& again = PoolManger::Release(kShieldEnemyTemplate, {3.5f, 1.0f, 0}, {});
    ASSERT_EQ(&again, &enemy);
    Ctrl_Creat::ctrl->Find_Defet(7, again);
    EXPECT_FLOAT_EQ(fill.transform().localScale().x, full);
    // The bars hang on a world-space canvas over the body.
    EXPECT_NEAR(engine::RectTransform::of(fill).canvasPosition().y,
                engine::Canvas::worldToCanvas(h->engine(), enemy.transform().position()).y +
                    0.75f * enemy.transform().localScale().y * 90,
                1);
    expectNoErrors();
}

TEST_F(Roster, AJarPaysSilverShowsItAndStandsAgainOnTheNextFloor) {
    load(2);
    h->seconds(0.5);
    auto jars = h->engine().findObjectsOfType<Pingzi>();
    ASSERT_EQ(jars.size(), 2u);
    Pingzi& jar = *jars[0];
    const int before = h->engine().prefs().getInt("yinCoinNum");
    jar.Injurd(1, false);
    const int paid = h->engine().prefs().getInt("yinCoinNum") - before;
    EXPECT_GE(paid, 1);
    EXPECT_LE(paid, 3);
    const auto* popupText = jar.yinbiShow->child(0)->child(0)->get<engine::Text>();
    EXPECT_EQ(popupText->text, "银币+" + std::to_string(paid));
    h->seconds(1);
    EXPECT_FALSE(jar.object().activeSelf());
    EXPECT_FALSE(jar.yinbiShow->activeSelf());

    ++Game_Manger::game_Manger->Now_Level;  // the ladder was taken
    h->frames(2);
    EXPECT_TRUE(jar.object().activeSelf());
    EXPECT_FLOAT_EQ(jar.get<engine::SpriteRenderer>()->color.a, 1);
    jar.Injurd(1, true);  // whole again: it pays again
    EXPECT_GT(h->engine().prefs().getInt("yinCoinNum"), before + paid);
    expectNoErrors();
}

TEST_F(Roster, ATrapPlaceBringsItsTrapBackFreshAfterItFired) {
    load(5);
    h->seconds(0.2);
    engine::SceneObject& mineSlot = *Ctrl_Creat::ctrl->Device[9];
    engine::SceneObject& voidSlot = *Ctrl_Creat::ctrl->Device[17];
    mineSlot.setActive(true);
    voidSlot.setActive(true);
    h->frames(1);
    ASSERT_NE(mineSlot.getInChildren<DileiZZ>(), nullptr);
    EXPECT_EQ(mineSlot.getInChildren<engine::SpriteRenderer>()->color.a, 0);  // unseen until faded in

    // The mine blows itself away; the void trap closes after its one fall.
    mineSlot.getInChildren<DileiZZ>()->Explosion();
    voidSlot.getInChildren<XuKongXianjing>()->object().setActive(false);
    h->frames(2);
    EXPECT_EQ(mineSlot.getInChildren<DileiZZ>(true), nullptr);

    mineSlot.setActive(false);
    voidSlot.setActive(false);
    h->frames(1);
    mineSlot.setActive(true);
    voidSlot.setActive(true);
    h->frames(2);
    EXPECT_NE(mineSlot.getInChildren<DileiZZ>(), nullptr);
    ASSERT_NE(voidSlot.getInChildren<XuKongXianjing>(), nullptr);
    EXPECT_FALSE(voidSlot.getInChildren<XuKongXianjing>()->isAnim);
    expectNoErrors();
}

TEST_F(Roster, ARunOpeningOnAShopFloorRaisesItsLadder) {
    load(46);
    h->seconds(2.5);
    ASSERT_NE(GO_Next::Go_next, nullptr);
    EXPECT_FALSE(GO_Next::Go_next->tizi);  // raised: there is no fight on a shop floor
    expectNoErrors();
}

TEST_F(Roster, TheBotFightsTheDeepFloorsWithoutFaults) {
    for (int floor : {11, 21, 33, 47}) {
        load(floor, static_cast<std::uint64_t>(floor));
        auto& bot = h->engine().create("Autoplay").add<AutoplayBot>();
        h->seconds(40);
        // A fight took place: blows landed on one side or the other. A bot that died and
        // started over counts the kills of its earlier runs too.
        EXPECT_TRUE(bot.earlierKills + Total::total->Emeny_num >= 1 || bot.deaths > 0 || Player::Instace->Heath < 3)
            << "floor " << floor;
        expectNoErrors();
    }
}
