// What each played card does to the hero, his weapons, the floor and the clocks.

#include "game/cards/card_effects.h"

#include <gtest/gtest.h>

#include <functional>

#include "game/player/bow.h"
#include "game/player/weapon_nai_jiu_manger.h"
#include "game/run/ctrl_creat.h"
#include "tests/game/player/hero_scene.h"

namespace ladderfall::test {
namespace {

// Extends the hero scene with what cards act on: weapon durability, its panel, the luck sign and
// the bow. The objects are made by the member initialisers, in the order written, and SetUp then
// hides the panels and hands them to the view.
class CardEffectsTest : public HeroScene {
public:
    // The table's checks read the scene from outside.
    using HeroScene::h;
    using HeroScene::manager;
    using HeroScene::player;
    using HeroScene::total;
    using HeroScene::view;

    WeaponNaiJiuManger& durability = e.create("NaiJiu").add<WeaponNaiJiuManger>();
    engine::SceneObject& panel = e.create("NaiJiuPanel");
    engine::SceneObject& luck = e.create("Lucking");
    Bow& bow = makeBow();

    void SetUp() override {
        // The base goes first, so the wiring below is laid over a finished hero scene.
        HeroScene::SetUp();
        panel.setActive(false);
        luck.setActive(false);
        view.WeaponNaiJiuPanel = &panel;
        view.Lucking = &luck;
        // One frame after the wiring lets the scene run with the view's pointers already set,
        // before a card is played.
        h.frames(1);
    }

protected:
    // Plays a card without drag or target. The context carries extra numbers such as a damage
    // value, and most cards here are played with the default one.
    void play(Card_Ctrl kind, CardEffectContext context = {}) { Card_Effect(e, kind, context); }

private:
    // Called from the initialiser of bow. It may use the engine and the hero because base members
    // are built before those of this class.
    Bow& makeBow() {
        // The bow hangs on the hero hidden until a bow card shows it.
        engine::SceneObject& o = e.create("Bow", &hero);
        Bow& b = o.add<Bow>();
        // Hidden only after the component is added, so the bow exists and can be referred to while
        // its object is off.
        o.setActive(false);
        return b;
    }
};

// One row of the table: the label names the generated test and must be unique, the card is played,
// and the check then looks at the scene.
struct EffectCase {
    std::string label;
    Card_Ctrl kind;
    std::function<void(CardEffectsTest&)> check;
};

// Joins the existing fixture with the parameter interface, which is how a fixture that is not
// parameterised itself can serve TEST_P.
class CardEffectKinds : public CardEffectsTest, public ::testing::WithParamInterface<EffectCase> {};

TEST_P(CardEffectKinds, DoesWhatTheCardSays) {
    durability.NaijiuDu = 3;  // a worn weapon, so a reset shows
    play(GetParam().kind);
    // Checks are plain functions outside the class, so they see only what the fixture makes
    // public.
    GetParam().check(*this);
}

// Builds a check for the four things a weapon card may touch. When no reset is expected,
// durability must still be the 3 set before the card was played. The values 0, 1, false, false
// therefore describe an untouched hero, which is what the targeted card must leave.
const auto weapon = [](int type, int att, bool panelShown, bool reset) {
    // Captures by value, because the arguments are gone by the time the check runs.
    return [=](CardEffectsTest& scene) {
        EXPECT_EQ(scene.total.Weapon_type, type);
        EXPECT_EQ(scene.manager.Att, att);
        EXPECT_EQ(scene.panel.activeSelf(), panelShown);
        EXPECT_EQ(scene.durability.NaijiuDu, reset ? WeaponNaiJiuManger::kFullNaiJiu : 3);
    };
};

INSTANTIATE_TEST_SUITE_P(
    Table, CardEffectKinds,
    ::testing::Values(
        EffectCase{"GoldSword", Card_Ctrl::Gold_Sword, weapon(1, 2, true, true)},
        EffectCase{"IronAxe", Card_Ctrl::Iron_Axe, weapon(2, 3, true, true)},
        EffectCase{"Staff", Card_Ctrl::FaZhang,
                   [](CardEffectsTest& scene) {
                       // Builds the common weapon check and runs it at once, then adds what is
                       // special to the staff.
                       weapon(4, 1, true, true)(scene);
                       EXPECT_TRUE(scene.view.Is_bow);
                       EXPECT_EQ(scene.view.Now_Far, Weaspon_Far_Type::Fazhang);
                   }},
        EffectCase{"Bow", Card_Ctrl::Bow,
                   [](CardEffectsTest& scene) {
                       // The bow changes the weapon type but leaves durability at 3 and its panel
                       // hidden, unlike the sword, the axe and the staff.
                       weapon(5, 1, false, false)(scene);
                       EXPECT_TRUE(scene.view.Is_bow);
                       EXPECT_EQ(scene.view.Now_Far, Weaspon_Far_Type::Gong);
                   }},
        EffectCase{"Shield", Card_Ctrl::Protect,
                   [](CardEffectsTest& scene) {
                       // The shield also takes a weapon type without resetting durability; its
                       // strength is counted separately, starting at 10.
                       weapon(3, 1, false, false)(scene);
                       EXPECT_TRUE(scene.player.Dun->activeSelf());
                       EXPECT_FALSE(scene.view.Is_bow);
                       EXPECT_EQ(scene.player.Dont_Injure_num, 10);
                   }},
        EffectCase{"Speed", Card_Ctrl::Speedup,
                   [](CardEffectsTest& scene) {
                       EXPECT_FLOAT_EQ(scene.manager.Speed, 5.5f);
                       EXPECT_FLOAT_EQ(scene.manager.Add_Speed, 7);
                       EXPECT_FLOAT_EQ(scene.manager.NormSpeed, 4.3f);
                       EXPECT_FLOAT_EQ(scene.manager.Nor_Add_Speed, 6);
                   }},
        EffectCase{"SlowTime", Card_Ctrl::TimeLow,
                   [](CardEffectsTest& scene) { EXPECT_EQ(scene.player.timeLow, 30); }},
        EffectCase{"Giant", Card_Ctrl::Giant_tanks,
                   [](CardEffectsTest& scene) {
                       EXPECT_TRUE(scene.player.Is_Tank);
                       EXPECT_EQ(scene.player.tank_Time, 30);
                   }},
        EffectCase{"Invincible", Card_Ctrl::Nojurct,
                   [](CardEffectsTest& scene) {
                       EXPECT_TRUE(scene.h.logged("使用药物了"));
                       EXPECT_EQ(scene.player.Nojury_tinme, 30);
                   }},
        EffectCase{"Clover", Card_Ctrl::Luck_sanye,
                   [](CardEffectsTest& scene) {
                       EXPECT_TRUE(scene.manager.Luck_Sanyecao);
                       EXPECT_TRUE(scene.luck.activeSelf());
                   }},
        EffectCase{"Curse", Card_Ctrl::devil,
                   [](CardEffectsTest& scene) {
                       EXPECT_TRUE(scene.manager.Deviing);
                       EXPECT_EQ(scene.manager.Deving_num, 1);
                   }},
        EffectCase{"Burst", Card_Ctrl::Bow_Lianshe,
                   [](CardEffectsTest& scene) { EXPECT_TRUE(scene.bow.Bow_Buff); }},
        EffectCase{"Decoy", Card_Ctrl::Bow_CLSS,
                   [](CardEffectsTest& scene) { EXPECT_TRUE(scene.player.Bow_Move_Buff); }},
        EffectCase{"TargetedCardsDoNothingMore", Card_Ctrl::Att_Super, weapon(0, 1, false, false)}),
    caseLabel<EffectCase>);

// The limit of 30 is tested before healing and does not trim the result: at 29 the big heal gives
// 32, at 30 neither heal adds anything.
TEST_F(CardEffectsTest, HealingStopsAtTheCapButTheBigHealMayPassIt) {
    struct Case {
        int health;
        Card_Ctrl kind;
        int after;
    };
    for (const Case c : {Case{2, Card_Ctrl::Add_Heath_Card, 3}, Case{29, Card_Ctrl::Add_Heath_Super, 32},
                         Case{30, Card_Ctrl::Add_Heath_Card, 30}, Case{30, Card_Ctrl::Add_Heath_Super, 30}}) {
        // Set directly for each case, so no case starts from the health left by the one before.
        player.Heath = c.health;
        play(c.kind);
        EXPECT_EQ(player.Heath, c.after) << c.health << " + card " << static_cast<int>(c.kind);
    }
}

// A second card extends the time left instead of restarting it: 30 + 30 = 60.
TEST_F(CardEffectsTest, TimedCardsAddThirtySecondsEachTime) {
    play(Card_Ctrl::TimeLow);
    play(Card_Ctrl::TimeLow);
    EXPECT_EQ(player.timeLow, 60);
}

TEST_F(CardEffectsTest, ColdFreezesTheSceneClockOutsideTheTimeTrial) {
    play(Card_Ctrl::cold);
    EXPECT_TRUE(clocks.coldtime);
    // Thaws the clock first; if it stayed frozen, the second card would seem to have worked.
    clocks.Time_Cold(false);
    manager.Is_Model1 = true;  // the time-trial arena freezes through its own map
    play(Card_Ctrl::cold);
    EXPECT_FALSE(clocks.coldtime);
}

// The floor cards find their targets through the floor's map list, so an enemy has to be listed
// there, not merely be in the scene.
TEST_F(CardEffectsTest, FloorCardsReachEveryEnemyOfTheFloor) {
    Ctrl_Creat& floor = e.create("Ctrl").add<Ctrl_Creat>();
    engine::SceneObject& a = makeEnemy(e, "A", {1, 0});
    engine::SceneObject& b = makeEnemy(e, "B", {-1, 0});
    floor.map_list = {Map_Games{&a, nullptr}, Map_Games{&b, nullptr}};

    // The context's 3 is the damage each enemy must receive. The whole hit list is compared, so a
    // second hit on the same enemy would fail as well.
    play(Card_Ctrl::Devil_Diyu, CardEffectContext{3});
    EXPECT_EQ(hitsOf(a), (std::vector<std::pair<int, bool>>{{3, true}}));
    EXPECT_EQ(hitsOf(b), (std::vector<std::pair<int, bool>>{{3, true}}));

    play(Card_Ctrl::Die_all);
    EXPECT_FALSE(a.activeSelf());
    EXPECT_FALSE(b.activeSelf());
    EXPECT_TRUE(hitsOf(a).size() == 1 && hitsOf(b).size() == 1);  // switched off, not killed
}

}  // namespace
}  // namespace ladderfall::test
