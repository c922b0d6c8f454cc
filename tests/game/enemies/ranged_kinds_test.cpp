/*
 * Runs the same checks of damage, push and revival over seven enemy kinds from one table. A table
 * entry spawns its kind on a fresh Floor and returns it as a base pointer with two closures for
 * its health, so the loops need not know the concrete type. The last test instead puts six kinds
 * on one floor and compares what their resets restore.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/enemies/chilun_enemy.h"
#include "game/enemies/cow.h"
#include "game/enemies/emeny_ghost.h"
#include "game/enemies/long_gun_enemy.h"
#include "game/enemies/mage_enemy.h"
#include "game/enemies/normal_emeny_jingying.h"
#include "game/enemies/venom.h"
#include "tests/game/enemies/ranged_floor.h"

namespace ladderfall::ranged_test {
namespace {

// What every kind shares, seen from outside: a killing hit flashes it, it leaves the floor
// 0.09 s later, the kill is counted once and it pays its silver; a sword blow pushes it
// back unless it is the spitter.
struct Life {
    Enemy* enemy;
    // These closures refer to the spawned enemy, so a Life must not be used after its Floor is
    // gone.
    std::function<int()> heath;
    std::function<void(int)> setHeath;
};

// Spawns the kind without speed, so that its own walking cannot blur the positions measured later.
// The closures capture a reference, which binds them to the enemy itself and keeps them valid
// after this function returns.
template <class Kind>
Life lifeOf(Floor& f, Vec3 at) {
    Kind& kind = f.spawn<Kind>(at, [](Kind& k) { k.speed = 0; });
    return {&kind, [&kind] { return kind.Heath; }, [&kind](int h) { kind.Heath = h; }};
}

struct Case {
    const char* kind;
    std::function<Life(Floor&, Vec3)> make;
    // What one kill adds to the saved silver; the ghost and the spearman pay nothing.
    int silver;
    bool pushed;
};

const Case kCases[] = {
    {"elite", lifeOf<NormalEmenyJingying>, 1, true},
    {"spearman", lifeOf<LongGunEnemy>, 0, true},
    {"gear", lifeOf<ChilunEnemy>, 1, true},
    {"bull", lifeOf<Cow>, 1, true},
    {"ghost", lifeOf<Emeny_Ghost>, 0, true},
    {"mage", lifeOf<mage_Enemy>, 2, true},
    {"spitter", lifeOf<venom>, 1, false},
};

TEST(RangedKinds, AKillingHitCountsOneKillPaysItsSilverAndPutsItAway) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.kind);
        Floor f;
        Life life = c.make(f, {4, 0, 0});
        // Sets the same health for each kind, so that a blow of 2 is exactly deadly whatever it
        // was placed with.
        life.setHeath(2);
        life.enemy->Injurd(2, true);
        life.enemy->Injurd(2, true);  // a second blow in the same frame: still one death
        // 0.05 s is inside the 0.09 s flash and 0.15 s is past it, so the two checks bracket the
        // moment it leaves.
        f.harness.seconds(0.05f);
        EXPECT_TRUE(life.enemy->object().activeSelf());
        f.harness.seconds(0.1f);
        EXPECT_FALSE(life.enemy->object().activeSelf());
        EXPECT_EQ(f.total.Emeny_num, 1);
        EXPECT_EQ(f.silver(), c.silver);
    }
}

TEST(RangedKinds, ASwordBlowPushesItAwayFromWhereItFacesExceptTheSpitter) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.kind);
        Floor f;
        Life life = c.make(f, {4, 0, 0});
        life.setHeath(5);
        const float before = Floor::x(*life.enemy);
        // Read before the blow, in case the facing changes while the push runs.
        const float facing = life.enemy->transform().localScale().x;
        life.enemy->Injurd(1, false);
        f.harness.seconds(0.4f);
        EXPECT_EQ(life.heath(), 4);
        // The push is one unit against the facing: from 4, an enemy facing left (-1) ends at 5 and
        // one facing right at 3. The mage has no points on this floor to move to, so its shift is
        // the push alone.
        EXPECT_NEAR(Floor::x(*life.enemy), c.pushed ? before - facing : before, 1e-3f);
        EXPECT_EQ(f.total.Emeny_num, 0);
    }
}

TEST(RangedKinds, TakenAgainFromThePoolItStartsAFreshLifeWithItsHealth) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.kind);
        Floor f;
        Life life = c.make(f, {4, 0, 0});
        // Remembers the health it had after the spawn, since the kinds differ. The same number
        // then serves as the deadly blow and as the value expected after the revival.
        const int placed = life.heath();
        life.enemy->Injurd(placed, true);
        f.harness.seconds(0.2f);
        ASSERT_FALSE(life.enemy->object().activeSelf());
        life.enemy->object().setActive(true);
        f.harness.frames(1);
        EXPECT_EQ(life.heath(), placed);
    }
}

// The floor generator's reset puts each kind back to its own health, whatever it was placed with.
TEST(RangedKinds, TheirResetRestoresEachKindsHealth) {
    Floor f;
    struct Reset {
        const char* kind;
        std::function<int()> reset;
        int heath;
    };
    // The placed values differ from the expected ones, 1 against 5 or 7 against 1 to 3, so a reset
    // that did nothing would fail.
    auto& elite = f.spawn<NormalEmenyJingying>({4, 0, 0}, [](auto& k) { k.Heath = 1; });
    auto& spear = f.spawn<LongGunEnemy>({4, 0, 0}, [](auto& k) { k.Heath = 1; });
    auto& gear = f.spawn<ChilunEnemy>({4, 0, 0}, [](auto& k) { k.Heath = 7; });
    auto& ghost = f.spawn<Emeny_Ghost>({4, 0, 0}, [](auto& k) { k.Heath = 7; });
    auto& mage = f.spawn<mage_Enemy>({4, 0, 0}, [](auto& k) { k.Heath = 7; });
    auto& spit = f.spawn<venom>({4, 0, 0}, [](auto& k) { k.Heath = 7; });
    const Reset resets[] = {
        {"elite", [&] { elite.Defet(); return elite.Heath; }, 5},
        {"spearman", [&] { spear.Defet(); return spear.Heath; }, 5},
        {"gear", [&] { gear.Defat(); return gear.Heath; }, 1},
        {"ghost", [&] { ghost.Defet(); return ghost.Heath; }, 2},
        {"mage", [&] { mage.Defet(); return mage.Heath; }, 2},
        {"spitter", [&] { spit.Defet(); return spit.Heath; }, 3},
    };
    for (const Reset& r : resets) {
        SCOPED_TRACE(r.kind);
        EXPECT_EQ(r.reset(), r.heath);
    }
}

}  // namespace
}  // namespace ladderfall::ranged_test
