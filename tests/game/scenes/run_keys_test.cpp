// The keyboard as a desktop player meets it: every control and panel button has a key,
// the keys walk the hero into the walls and no further, and a key presses a control only
// while a finger could: never through the death panel, the advert or the key panel.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/headless/harness.h"
#include "engine/render/art_set.h"
#include "engine/render/sprite.h"
#include "engine/services/desktop_rewarded_video.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/key_shortcut.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/cards/card_manger.h"
#include "game/hub/view_manger.h"
#include "game/player/player.h"
#include "game/run/game_manger.h"
#include "game/run/key_show.h"
#include "game/scenes/scene_indices.h"
#include "game/scenes/scenes.h"

using namespace ladderfall;
using engine::Key;

namespace {

class RunKeys : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        engine::ArtSet::publish(std::make_shared<engine::ArtSet>(
            engine::ArtSet::load(std::filesystem::path(LADDERFALL_ASSET_DIR) / "sprites")));
    }
};

/// A fresh launch of the game, driven by keys.
struct Game {
    engine::Harness h;
    engine::Engine& e = h.engine();

    Game() {
        Game_Manger::FixJoy = true;
        registerScenes(e);
    }
    void startRun() {
        h.load(kMainRunScene);
        h.frames(2);
    }
    float world() { return e.worldClock().timeScale; }
    float heroClock() { return e.heroClock().timeScale; }
    engine::Vec3 heroAt() { return Player::Instace->transform().position(); }
    View_manger& view() { return *View_manger::Instace; }
    void hold(Key k, double seconds) {
        h.keyDown(k);
        h.seconds(seconds);
        h.keyUp(k);
        h.frames(1);
    }
};

}  // namespace

TEST_F(RunKeys, TheKeysWalkTheHeroIntoEachWallAndNoFurther) {
    // The room is fought in x (-5.2, 5.2) and y (-2.8, 2.1); its walls stand just outside.
    const struct {
        Key key;
        std::function<bool(engine::Vec3)> inside;
        std::function<bool(engine::Vec3, engine::Vec3)> moved;
    } cases[] = {
        {Key::D, [](engine::Vec3 p) { return p.x < 5.2f; },
         [](engine::Vec3 a, engine::Vec3 b) { return b.x > a.x + 3; }},
        {Key::A, [](engine::Vec3 p) { return p.x > -5.2f; },
         [](engine::Vec3 a, engine::Vec3 b) { return b.x < a.x - 3; }},
        {Key::W, [](engine::Vec3 p) { return p.y < 2.1f + 0.6f; },
         [](engine::Vec3 a, engine::Vec3 b) { return b.y > a.y + 2; }},
        {Key::S, [](engine::Vec3 p) { return p.y > -2.8f - 0.6f; },
         [](engine::Vec3 a, engine::Vec3 b) { return b.y < a.y - 1; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(engine::keyName(c.key));
        Game g;
        g.startRun();
        Player::Instace->CanInjurd = false;  // the floor's enemy may not end the walk
        const engine::Vec3 from = g.heroAt();
        g.hold(c.key, 6);  // long enough to cross the room twice
        EXPECT_TRUE(c.moved(from, g.heroAt())) << g.heroAt().x << ", " << g.heroAt().y;
        EXPECT_TRUE(c.inside(g.heroAt())) << g.heroAt().x << ", " << g.heroAt().y;
    }
}

TEST_F(RunKeys, SpaceRollsTheWholeHandOutAndInAsTheToggleDoes) {
    Game g;
    auto& h = g.h;
    g.startRun();
    Card_Manger& hand = *Card_Manger::Instance;
    for (Card_Ctrl kind : {Card_Ctrl::Att_Card, Card_Ctrl::Protect}) hand.Add_Card(kind, false);
    h.seconds(1.5);  // the cards settle into the hand
    h.press(Key::Space);
    EXPECT_TRUE(hand.Now_Roll_Out);
    EXPECT_FLOAT_EQ(g.world(), 0.035f);
    h.seconds(1);
    h.press(Key::Space);
    h.seconds(1);
    EXPECT_FALSE(hand.Now_Roll_Out);
    EXPECT_FLOAT_EQ(g.world(), 1);
}

TEST_F(RunKeys, JSwingsAndKSprintsThroughTheirButtons) {
    Game g;
    auto& h = g.h;
    g.startRun();
    h.press(Key::J);
    EXPECT_TRUE(Player::Instace->Player_Anim->getBool("Att"));
    h.press(Key::K);
    EXPECT_FALSE(g.view().Can_Jump);
}

TEST_F(RunKeys, PPausesAndCarriesOnAndThePauseButtonKeepsItsFace) {
    Game g;
    auto& h = g.h;
    g.startRun();
    const engine::Image& face = *g.view().Stop_Button->object().get<engine::Image>();
    const engine::SpriteRef faceSprite = face.sprite;
    h.press(Key::P);
    EXPECT_TRUE(g.view().Stop);
    EXPECT_EQ(g.world(), 0);
    EXPECT_TRUE(g.view().ZTPanel->activeSelf());
    h.press(Key::P);  // the panel's continue takes the key now
    EXPECT_FALSE(g.view().Stop);
    EXPECT_EQ(g.world(), 1);
    EXPECT_FALSE(g.view().ZTPanel->activeSelf());
    // The face stays a button; the picture on it is what changes.
    EXPECT_EQ(face.sprite, faceSprite);
    h.press(Key::P);
    h.press(Key::Enter);
    EXPECT_FALSE(g.view().Stop);
    EXPECT_EQ(face.sprite, faceSprite);
}

TEST_F(RunKeys, AnInterruptionPausesAndNeverCarriesOn) {
    // A hidden page or a window that lost focus presses Pause, once or again and again.
    Game g;
    auto& h = g.h;
    g.startRun();
    h.press(Key::Pause);
    EXPECT_TRUE(g.view().Stop);
    EXPECT_TRUE(g.view().ZTPanel->activeSelf());
    h.press(Key::Pause);
    h.seconds(1);
    EXPECT_TRUE(g.view().Stop);
    EXPECT_EQ(g.world(), 0);
    h.press(Key::P);  // the player carries on
    EXPECT_FALSE(g.view().Stop);
    EXPECT_EQ(g.world(), 1);
}

TEST_F(RunKeys, PDoesNothingUnderThePanelsThatHoldTheGame) {
    const struct {
        const char* panel;
        std::function<void(Game&)> open;
    } cases[] = {
        {"the death panel", [](Game& g) { g.h.press(Key::T); }},
        {"the key panel", [](Game& g) { g.e.findObjectOfType<Key_Show>(true)->ShowKey_UI(true); }},
        {"the leave panel", [](Game& g) { g.view().Main_button->press(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.panel);
        Game g;
        g.startRun();
        Card_Manger::Instance->Add_Card(Card_Ctrl::Att_Card, false);
        g.h.seconds(1.5);  // the card settles into the hand
        ASSERT_FALSE(Card_Manger::Instance->Now_Roll_Out);
        c.open(g);
        g.h.seconds(1.5);
        ASSERT_EQ(g.world(), 0);
        // Neither the pause button nor the hand's toggle answers under the panel.
        for (Key k : {Key::P, Key::Space}) g.h.press(k);
        g.h.seconds(1);
        EXPECT_FALSE(g.view().Stop);
        EXPECT_EQ(g.world(), 0);
        EXPECT_EQ(g.heroClock(), 0);
        EXPECT_FALSE(Card_Manger::Instance->Now_Roll_Out);
    }
}

TEST_F(RunKeys, TheKeyPanelIsTakenWithEnter) {
    Game g;
    auto& h = g.h;
    g.startRun();
    g.e.findObjectOfType<Key_Show>(true)->ShowKey_UI(true);
    h.seconds(1);
    h.press(Key::Enter);
    h.seconds(1);
    EXPECT_EQ(g.world(), 1);
    EXPECT_TRUE(Player::Instace->CanInjurd);
}

TEST_F(RunKeys, OnTheDeathPanelTheAdvertTakesEveryKeyUntilItIsSkipped) {
    Game g;
    auto& h = g.h;
    auto& e = g.e;
    engine::DesktopRewardedVideo::Config config;
    config.loadDelaySeconds = 0.5;
    auto ads = std::make_shared<engine::DesktopRewardedVideo>(e, config);
    ads->start("a0123456789abc", "0123456789abcdef0123456789abcdef");
    g.e.setRewardedVideo(ads);
    g.startRun();
    h.press(Key::T);
    h.seconds(3);     // the panel slides in and draws
    h.press(Key::R);  // revive: the advert loads and covers the screen
    h.seconds(1);
    ASSERT_NE(e.find(engine::DesktopRewardedVideo::kAdvertObject), nullptr);
    for (Key k : {Key::P, Key::Enter, Key::R}) h.press(k);  // Enter closes only a watched advert
    EXPECT_NE(e.find(engine::DesktopRewardedVideo::kAdvertObject), nullptr);
    EXPECT_FALSE(g.view().Stop);
    EXPECT_EQ(g.world(), 0);
    h.press(Key::Backspace);  // skips: no reward, the run stays over
    h.frames(2);
    EXPECT_EQ(e.find(engine::DesktopRewardedVideo::kAdvertObject), nullptr);
    EXPECT_TRUE(Game_Manger::game_Manger->Die_End);
    h.press(Key::Enter);  // restart
    h.frames(2);
    EXPECT_FALSE(Game_Manger::game_Manger->Die_End);
    EXPECT_EQ(Game_Manger::game_Manger->Now_Level, 1);
}

TEST_F(RunKeys, TheHealthDisplayRestsAtOneSizeThroughAHit) {
    Game g;
    auto& h = g.h;
    g.startRun();
    const auto size = [&] {
        const auto corners = g.view().Heath->rectTransform().canvasCorners();
        return corners[2] - corners[0];
    };
    const engine::Vec2 before = size();
    const engine::Color colour = g.view().Heath->color;
    g.view().SetHeatd(2);
    h.seconds(1.2);  // the portrait's pulse out and back
    EXPECT_NEAR(size().x, before.x, 1e-3f);
    EXPECT_NEAR(size().y, before.y, 1e-3f);
    EXPECT_EQ(g.view().Heath->color, colour);
    EXPECT_EQ(g.view().Heath->text, "2");
}
