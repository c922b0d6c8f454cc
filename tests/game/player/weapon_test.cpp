// The melee weapon's hit volume, durability and the staff.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/tween_kinds.h"
#include "game/player/bow_move.h"
#include "game/player/fa_zhang.h"
#include "game/player/sword.h"
#include "game/player/weapon_nai_jiu_manger.h"
#include "hero_scene.h"

namespace ladderfall::test {
namespace {

// makeDurability() sets the view's panel pointer, so durability has to be declared before bar and
// panel, which read what it creates.
class WeaponTest : public HeroScene {
protected:
    WeaponNaiJiuManger& durability = makeDurability();
    engine::SceneObject& bar = durability.NaiJiuShow->object();
    engine::SceneObject& panel = *view.WeaponNaiJiuPanel;

    void SetUp() override {
        // The base scene is set up first, so that the extra frame runs on a complete scene.
        HeroScene::SetUp();
        h.frames(1);  // the durability manager publishes itself on its first frame
    }

    /// A card gives the golden sword (weapon kind 1, attack 2).
    void takeGoldSword() {
        total.Weapon_type = 1;
        manager.Att = 2;
        player.Set_Weapon(0);
        durability.ReSetNaiJiu();
    }

private:
    WeaponNaiJiuManger& makeDurability() {
        engine::SceneObject& p = e.create("NaiJiuPanel");
        // The panel starts hidden so that the tests can see ReSetNaiJiu open it.
        p.setActive(false);
        view.WeaponNaiJiuPanel = &p;
        auto& w = e.create("NaiJiu").add<WeaponNaiJiuManger>();
        w.NaiJiuShow = &e.create("Bar", &p).add<engine::Image>();
        return w;
    }
};

TEST_F(WeaponTest, SixtyUsesWearTheWeaponDownAndTheSixtyFirstBreaksIt) {
    ASSERT_EQ(WeaponNaiJiuManger::instante, &durability);
    takeGoldSword();
    h.seconds(0.4);
    EXPECT_TRUE(panel.activeSelf());
    // The bar's x scale is the uses left times 0.0167, so a full bar is 60 * 0.0167 = 1.002. The
    // 0.4 s before the check let its animation finish.
    EXPECT_NEAR(bar.transform().localScale().x, 60 * 0.0167f, 1e-5f);

    // Sixty uses bring the counter to exactly 0 and the weapon still holds; it breaks on the use
    // that finds the counter already at 0.
    for (int i = 0; i < 60; ++i) durability.ReduceNaiJiu();
    h.seconds(0.4);
    EXPECT_EQ(durability.NaijiuDu, 0);
    EXPECT_EQ(total.Weapon_type, 1);
    EXPECT_EQ(manager.Att, 2);
    EXPECT_NEAR(bar.transform().localScale().x, 0, 1e-5f);

    durability.ReduceNaiJiu();
    // Breaking resets the weapon kind, the attack value, the sprite in the hand and the panel
    // together.
    EXPECT_EQ(total.Weapon_type, 0);
    EXPECT_EQ(manager.Att, 1);
    EXPECT_EQ(player.weaspon_rand->sprite->name, "sword");
    EXPECT_FALSE(panel.activeSelf());

    durability.ReSetNaiJiu();  // the next weapon card starts afresh
    EXPECT_EQ(durability.NaijiuDu, 60);
    EXPECT_TRUE(panel.activeSelf());
}

TEST_F(WeaponTest, EachUseShortensTheBar) {
    takeGoldSword();
    h.seconds(0.4);
    durability.ReduceNaiJiu();
    durability.ReduceNaiJiu();
    h.seconds(0.4);
    EXPECT_EQ(durability.NaijiuDu, 58);
    // Two uses leave 58, so the scale is 58 * 0.0167 = 0.9686.
    EXPECT_NEAR(bar.transform().localScale().x, 58 * 0.0167f, 1e-5f);
}

TEST_F(WeaponTest, ArchersWornWeaponGivesTheBowBack) {
    player.player_Type = Player_Type::Bow_Player;
    total.Weapon_type = 4;
    // The counter is put straight to 0, so one use is enough to break the weapon. For an archer
    // that leads to kind 5 and the bow, not to kind 0 as for the other hero.
    durability.NaijiuDu = 0;
    durability.ReduceNaiJiu();
    EXPECT_EQ(total.Weapon_type, 5);
    EXPECT_TRUE(view.Is_bow);
    EXPECT_EQ(view.Now_Far, Weaspon_Far_Type::Gong);
}

TEST_F(WeaponTest, SwordHurtsEnemiesItSweepsThroughByTheHerosAttack) {
    manager.Att = 3;
    engine::SceneObject& blade = e.create("Blade");
    blade.add<engine::Rigidbody>(engine::BodyType::Kinematic);
    blade.add<engine::BoxCollider>(engine::Vec2{1, 0.3f}).isTrigger = true;
    blade.add<Sword>();
    engine::SceneObject& slime = makeEnemy(e, "Slime", {0.5f, 0});
    // The jar sits as far from the blade as the slime does and differs only in its tag, so the tag
    // must be what spares it.
    engine::SceneObject& jar = makeEnemy(e, "Jar", {-0.5f, 0});
    jar.setTag("Untagged");  // not something the hero's weapons hurt
    h.frames(3);
    // One entry after three frames of contact shows that the blade hurts an enemy on entering and
    // not on each frame, with the damage taken from the manager's attack of 3.
    EXPECT_EQ(hitsOf(slime), (std::vector<std::pair<int, bool>>{{3, false}}));
    EXPECT_TRUE(hitsOf(jar).empty());
}

class StaffTest : public WeaponTest {
protected:
    engine::SceneObject& staff = makeStaff();

    int bolts() const { return static_cast<int>(e.findAllWithTag("Bolt").size()); }

private:
    engine::SceneObject& makeStaff() {
        e.addTemplate("Bolt", [](engine::SceneObject& root) {
            // The tag goes on the template so that each bolt carries it and the tests can collect
            // them.
            root.setTag("Bolt");
            root.add<Bow_Move>().bullet_Type = Bullet_Type::FaZhang;
        });
        engine::SceneObject& o = e.create("Staff", &hero);
        // The staff is offset from the hero, so the position check tells bolts that start at the
        // staff from bolts that start at the hero.
        o.transform().setLocalPosition({0.3f, 0.1f, 0});
        auto& f = o.add<FaZhang>();
        f.We_type = Weaspon_Far_Type::Fazhang;
        f.bow_One = "Bolt";
        return o;
    }
};

TEST_F(StaffTest, EachShotFansThreeBoltsAndWearsTheStaff) {
    total.Weapon_type = 4;
    durability.ReSetNaiJiu();
    staff.get<FaZhang>()->Att();
    ASSERT_EQ(bolts(), 3);
    std::vector<float> turns;
    for (engine::SceneObject* bolt : e.findAllWithTag("Bolt")) {
        EXPECT_EQ(bolt->transform().position(), staff.transform().position());
        turns.push_back(bolt->transform().rotationZ());
    }
    // The three bolts are spread 10 degrees apart around the aim, which is 0 here, in the order in
    // which they were made.
    EXPECT_EQ(turns, (std::vector<float>{10, 0, -10})) << "the aim stick is centred";
    // Wear is counted per shot and not per bolt, so three bolts take 60 down to 59.
    EXPECT_EQ(durability.NaijiuDu, 59);

    // Shots 2 to 60 are 59 more, which uses up the 59 that were left without breaking the staff.
    for (int shot = 2; shot <= 60; ++shot) staff.get<FaZhang>()->Att();
    EXPECT_EQ(durability.NaijiuDu, 0);
    EXPECT_EQ(total.Weapon_type, 4);
    staff.get<FaZhang>()->Att();
    EXPECT_EQ(total.Weapon_type, 0) << "the 61st shot breaks the staff";
}

TEST_F(StaffTest, FreshProjectilesAreClearedAwayAfterTheirFlight) {
    // With this type the same component fires a single bolt, turned the way the staff is turned.
    staff.get<FaZhang>()->We_type = Weaspon_Far_Type::Gong;
    staff.transform().setLocalEulerAngles({0, 0, 30});
    staff.get<FaZhang>()->Att();
    ASSERT_EQ(bolts(), 1);
    EXPECT_NEAR(e.findWithTag("Bolt")->transform().rotationZ(), 30, 1e-4f);
    EXPECT_EQ(durability.NaijiuDu, 60) << "a single shot does not wear";
    h.seconds(6.1);
    // The loop goes through all objects by template name, so a bolt that was only switched off
    // would still be found.
    for (const auto& o : e.objects()) EXPECT_NE(o->templateName(), "Bolt") << "destroyed, not only put away";
}

}  // namespace
}  // namespace ladderfall::test
