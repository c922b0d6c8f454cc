// The campfire's character switch and the archer's purchase, and the archer in the run
// that follows with his bow.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/art_set.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/text.h"
#include "game/hub/view_manger.h"
#include "game/meta/buy_player.h"
#include "game/meta/change_player_ui.h"
#include "game/meta/kami.h"
#include "game/player/player.h"
#include "game/run/ctrl_creat.h"
#include "game/scenes/scene_indices.h"
#include "tests/game/meta/gold_hub.h"

namespace ladderfall {
namespace {

using gold_test::GoldHub;

// The inherited constructors let a test give the starting gold alone, or gold plus a function that
// writes more into the save while the hub is set up. Each Campfire builds its own hub, so a test
// that loops over cases starts every case afresh.
struct Campfire : GoldHub {
    using GoldHub::GoldHub;
    Change_Player_UI& ui() { return *Change_Player_UI::Instance; }
    Buy_Player& buy() { return *ui().Buy_UI->get<Buy_Player>(); }

    /// Walks to the campfire and opens the switch with the interact key.
    void open() {
        hub.walkTo("火堆");
        hub.interact();
        hub.h.seconds(0.4);
        // A fatal assertion in a helper leaves only that helper. The test that called it runs on,
        // so when the switch never opened, later failures may merely follow from this one.
        ASSERT_TRUE(hub.shown("Change_Player_UI_Panel"));
    }
    /// Shows the archer and asks for him.
    void askForArcher() {
        // Touching the portrait only selects the archer; the change button is what asks for him.
        // What comes next is left for the caller to check: the purchase window when he is not
        // owned, or an immediate switch when he is.
        open();
        tap(ui().Bow_Btn->object());
        hub.h.seconds(0.3);
        tap(ui().Change_Btn->object());
        hub.h.seconds(0.4);
    }
};

TEST(Change_Player_UI, TheCampfireShowsTheKnightAndEachPortraitShowsItsCharacter) {
    Campfire c;
    c.open();
    Change_Player_UI& ui = c.ui();
    EXPECT_EQ(ui.Player_Name->text, "骑士");
    EXPECT_EQ(ui.Player_Shanghai->text, "伤害:  1");
    EXPECT_EQ(ui.Player_Speed->text, "速度:  5");
    EXPECT_FALSE(ui.TeSe_JieShao->object().activeSelf());
    // The selected portrait stands at 1.47. The last checks of this test show that size passing to
    // the archer's portrait while the knight's drops to 0.92.
    EXPECT_NEAR(ui.Player_Ico_1->transform().localScale().x, 1.47f, 1e-3f);

    c.tap(ui.Bow_Btn->object());
    c.hub.h.seconds(0.3);
    EXPECT_EQ(ui.type, Player_Type::Bow_Player);
    EXPECT_EQ(ui.Player_Name->text, "弓箭手");
    EXPECT_EQ(ui.Player_Speed->text, "速度:  6");
    EXPECT_TRUE(ui.TeSe_JieShao->object().activeSelf());
    EXPECT_EQ(ui.TeSe_JieShao->text, "专属增效卡            弓箭自动瞄准");
    // Index 0 is the knight's picture and index 1 the archer's. Both are checked, so a picture
    // left on under the new one fails the test.
    EXPECT_TRUE(ui.Player_Images[1]->activeSelf());
    EXPECT_FALSE(ui.Player_Images[0]->activeSelf());
    EXPECT_NEAR(ui.Player_Ico_2->transform().localScale().x, 1.47f, 1e-3f);
    EXPECT_NEAR(ui.Player_Ico_1->transform().localScale().y, 0.92f, 1e-3f);
}

TEST(Change_Player_UI, TheStartPanelsButtonOpensTheSwitchOverIt) {
    Campfire c;
    c.hub.walkTo("开始游戏");
    c.hub.interact();
    c.hub.h.seconds(0.6);
    ASSERT_TRUE(c.hub.shown("Start_Panel"));
    c.tap(c.hub.object("Change_Player_Btn"));
    c.hub.h.seconds(0.4);
    ASSERT_TRUE(c.hub.shown("Change_Player_UI_Panel"));
    // Being shown does not prove that the switch lies on top. touchable() casts at the middle of
    // each button and fails if another graphic there takes the hit.
    EXPECT_TRUE(c.touchable(c.ui().Change_Btn->object()));
    EXPECT_TRUE(c.touchable(c.ui().Bow_Btn->object()));
}

TEST(Change_Player_UI, ConfirmingTheKnightSwitchesAtOnceWithoutAPurchase) {
    // 1000 would cover the archer's 600, so an unchanged purse means nothing was charged, not that
    // a purchase was refused.
    Campfire c(1000);
    c.open();
    c.tap(c.ui().Change_Btn->object());
    c.hub.h.seconds(0.4);
    EXPECT_FALSE(c.hub.shown("Change_Player_UI_Panel"));
    EXPECT_FALSE(c.hub.shown("Buy_UI"));
    EXPECT_EQ(c.gold(), 1000);
    EXPECT_EQ(Save::Instance->load_Player_Type(), Player_Type::NorMal_Player);
}

// Buying the archer: refused below the price with nothing changed, bought at it exactly.
TEST(Buy_Player, TheArcherCosts600AndShortGoldOpensTheGoldPanelAndTakesNothing) {
    struct Case {
        int gold;
        bool bought;
    };
    // 599 and 600 sit on either side of the price. 600 must leave 0 and 1000 must leave 400, which
    // tells subtracting the price from emptying the purse.
    for (const Case k : {Case{0, false}, Case{599, false}, Case{600, true}, Case{1000, true}}) {
        Campfire c(k.gold);
        c.askForArcher();
        // The window opens even with no gold at all. The purse is tested when its buy button is
        // tapped, not when the archer is asked for.
        ASSERT_TRUE(c.hub.shown("Buy_UI")) << k.gold;
        EXPECT_EQ(c.buy().Buy_Text->text, "需要花费600金币");
        c.tap(c.buy().Buy_Btn->object());
        c.hub.h.seconds(0.4);
        // Straight from the files, as a process killed now would find them.
        const std::vector<int> owned = Save::Instance->load_Player_list();
        if (k.bought) {
            EXPECT_EQ(c.goldOnDisk(), k.gold - 600);
            EXPECT_EQ(owned, (std::vector<int>{0, 1}));
            EXPECT_EQ(Save::Instance->load_Player_Type(), Player_Type::Bow_Player);
            // The saved type and the hero standing in the hub are separate state, and a purchase
            // has to change both at once.
            EXPECT_EQ(Player::Instace->player_Type, Player_Type::Bow_Player);
            EXPECT_FALSE(c.hub.shown("Buy_UI"));
            EXPECT_FALSE(c.hub.shown("kamiPanel"));
        } else {
            EXPECT_EQ(c.goldOnDisk(), k.gold) << k.gold;
            // The file and the running game each hold the gold, so a refusal must leave both
            // alone.
            EXPECT_EQ(c.gold(), k.gold);
            EXPECT_EQ(owned, (std::vector<int>{0}));
            EXPECT_EQ(Save::Instance->load_Player_Type(), Player_Type::NorMal_Player);
            EXPECT_TRUE(c.buy().error->activeSelf());
            ASSERT_TRUE(c.hub.shown("kamiPanel"));
            EXPECT_EQ(c.hub.object("kamiPanel").get<Kami>()->tipText->text, "金币不足");
        }
    }
}

TEST(Buy_Player, AnOwnedArcherIsSwitchedToWithoutPayingAgain) {
    // The list is written after the gold and before the test opens the switch. 0 is the knight,
    // owned from the start, and 1 the archer.
    Campfire c(1000, [](Save& save) { save.Save_Player_List({0, 1}); });
    c.askForArcher();
    EXPECT_FALSE(c.hub.shown("Buy_UI"));
    EXPECT_FALSE(c.hub.shown("Change_Player_UI_Panel"));
    EXPECT_EQ(c.goldOnDisk(), 1000);
    EXPECT_EQ(Save::Instance->load_Player_Type(), Player_Type::Bow_Player);
}

TEST(Buy_Player, TheArcherBoughtInTheHubShootsHisBowInTheNextRun) {
    // The static runs the loading once, however often this test body is entered in one process.
    // Its value is never used.
    static const bool published = [] {
        engine::ArtSet::publish(std::make_shared<engine::ArtSet>(
            engine::ArtSet::load(std::filesystem::path(LADDERFALL_ASSET_DIR) / "sprites")));
        return true;
    }();
    (void)published;
    Campfire c(600);
    c.askForArcher();
    c.tap(c.buy().Buy_Btn->object());
    c.hub.h.seconds(0.4);
    // Everything below presumes an archer, so a failed purchase stops the test here.
    ASSERT_EQ(Save::Instance->load_Player_Type(), Player_Type::Bow_Player);

    c.hub.h.load(kMainRunScene);
    c.hub.h.seconds(2);  // the floor's enemies come 1.5 s after it is built
    // Fetched after the load, so that it is the run scene's view and not the hub's.
    View_manger& view = *View_manger::Instace;
    ASSERT_EQ(Player::Instace->player_Type, Player_Type::Bow_Player);
    EXPECT_TRUE(view.Is_bow);
    EXPECT_TRUE(view.Bow_obj->activeInHierarchy());
    EXPECT_FALSE(view.Normal_Weaspon->activeInHierarchy());
    EXPECT_FALSE(view.Att->activeInHierarchy());
    ASSERT_TRUE(c.touchable(*view.Bow_Att_Joy));

    // The thumb pushes the aim stick towards the floor's enemy and holds it there.
    const int before = Ctrl_Creat::ctrl->Get_Enemy_num_Model();
    ASSERT_GT(before, 0);
    engine::SceneObject* enemy = Ctrl_Creat::ctrl->map_list.at(0).enemy.get();
    ASSERT_TRUE(enemy);
    // Only the side matters: an enemy at 7 with the hero at 3 gives 4 and a push of +90, while an
    // enemy at 1 gives -2 and a push of -90.
    const float dx = enemy->transform().position().x - Player::Instace->transform().position().x;
    const engine::Vec2 at = c.centre(*view.Bow_Att_Joy);
    // Press, move and release share pointer id 2, so they read as one finger. The frame between
    // press and move lets the stick take hold before it is pushed.
    c.e.input().pointerDown(2, at);
    c.hub.h.frames(1);
    c.e.input().pointerMove(2, at + engine::Vec2{dx > 0 ? 90.0f : -90.0f, 0});
    c.hub.h.seconds(4);
    c.e.input().pointerUp(2, at);
    c.hub.h.frames(1);
    EXPECT_LT(Ctrl_Creat::ctrl->Get_Enemy_num_Model(), before) << "the arrows never brought the enemy down";
}

TEST(Buy_Player, TheArchersAttackKeyShootsAtTheEnemyHisBowHasLockedOn) {
    // On a keyboard there is no aim stick: the attack key held looses arrows at the enemy
    // the bow has locked on to, as the melee heroes' key swings their weapon.
    static const bool published = [] {
        engine::ArtSet::publish(std::make_shared<engine::ArtSet>(
            engine::ArtSet::load(std::filesystem::path(LADDERFALL_ASSET_DIR) / "sprites")));
        return true;
    }();
    (void)published;
    Campfire c(600);
    c.askForArcher();
    c.tap(c.buy().Buy_Btn->object());
    c.hub.h.seconds(0.4);
    c.hub.h.load(kMainRunScene);
    c.hub.h.seconds(2);
    ASSERT_TRUE(View_manger::Instace->Is_bow);
    const int before = Ctrl_Creat::ctrl->Get_Enemy_num_Model();
    ASSERT_GT(before, 0);
    // The key stays down until keyUp, and no direction is given, so the aim has to come from the
    // bow itself.
    c.hub.h.keyDown(engine::Key::J);
    c.hub.h.seconds(4);
    c.hub.h.keyUp(engine::Key::J);
    c.hub.h.frames(1);
    EXPECT_LT(Ctrl_Creat::ctrl->Get_Enemy_num_Model(), before) << "the attack key never shot the enemy down";
}

}  // namespace
}  // namespace ladderfall
