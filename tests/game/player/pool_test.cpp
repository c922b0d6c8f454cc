// The object pools, the dash shadow queue and the afterimage trail.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/headless/harness.h"
#include "engine/render/sprite_renderer.h"
#include "engine/services/debug_log.h"
#include "game/player/ghost_effect.h"
#include "game/player/object_pool_for_dash.h"
#include "game/player/pool_manger.h"

namespace ladderfall {
namespace {

/// Counts the times its object woke up.
struct Wakes : engine::Component {
    // created rises once in a copy's life, at its first activation, while enabled rises at each
    // activation. Together they tell a reused copy from a new one.
    int created = 0;
    int enabled = 0;
    void onCreate() override { ++created; }
    void onEnable() override { ++enabled; }
};

class PoolTest : public ::testing::Test {
protected:
    engine::Harness h;
    engine::Engine& e = h.engine();

    // Templates are registered here without any pool; each test decides which of them get one.
    PoolTest() {
        e.addTemplate("Slime", [](engine::SceneObject& root) { root.add<Wakes>(); });
        e.addTemplate("Arrow", [](engine::SceneObject& root) { root.add<Wakes>(); });
    }

    PoolManger& makePools(std::vector<Pool> pools) {
        auto& manager = e.create("Pools").add<PoolManger>();
        // The pools are handed over before the first frame, because the manager builds its copies
        // when it starts.
        manager.playerProjectilePools = std::move(pools);
        h.frames(1);
        return manager;
    }

    // The dictionary is static and keyed by template name; at() throws for a name without a pool
    // instead of adding an empty entry.
    Pool& poolOf(const std::string& name) { return *PoolManger::dictionary.at(name); }
};

TEST_F(PoolTest, StartMakesSleepingCopiesUnderAHolderPerTemplate) {
    // Two entries give two holders directly under the manager, with the three and the one copies
    // one level further down.
    PoolManger& manager = makePools({Pool{"Slime", 3, {}, {}}, Pool{"Arrow", 1, {}, {}}});
    ASSERT_EQ(manager.object().children().size(), 2u);
    engine::SceneObject& holder = *manager.object().child(0);
    EXPECT_EQ(holder.name(), "Pool:Slime");
    EXPECT_EQ(poolOf("Slime").RunTimeSize(), 3);
    EXPECT_EQ(poolOf("Arrow").RunTimeSize(), 1);
    for (const auto& copy : poolOf("Slime").queue) {
        EXPECT_EQ(copy->parent(), &holder);
        EXPECT_FALSE(copy->activeSelf());
        EXPECT_EQ(copy->get<Wakes>()->created, 0) << "a copy wakes when first handed out";
    }
}

TEST_F(PoolTest, ReleaseReusesAFreedCopyAndGrowsOnlyWhenAllAreInUse) {
    makePools({Pool{"Slime", 3, {}, {}}});
    std::vector<engine::SceneObject*> out;
    for (int i = 0; i < 3; ++i) out.push_back(&PoolManger::Release("Slime"));
    EXPECT_EQ(poolOf("Slime").RunTimeSize(), 3);

    // With all three copies active nothing is free, so the pool makes exactly one more and goes
    // from 3 to 4.
    engine::SceneObject& fourth = PoolManger::Release("Slime");
    EXPECT_EQ(poolOf("Slime").RunTimeSize(), 4);
    EXPECT_TRUE(fourth.activeSelf());
    EXPECT_EQ(fourth.templateName(), "Slime");

    // Switching an object off is all it takes to return it; there is no separate call, because a
    // release looks for an inactive copy.
    out[1]->setActive(false);
    EXPECT_EQ(&PoolManger::Release("Slime"), out[1]);
    EXPECT_EQ(poolOf("Slime").RunTimeSize(), 4);
    EXPECT_EQ(out[1]->get<Wakes>()->created, 1);
    // The copy was activated by its first release and again by its second, but created only once.
    EXPECT_EQ(out[1]->get<Wakes>()->enabled, 2);
}

TEST_F(PoolTest, TheLaterMadeFreeCopyComesFirst) {
    makePools({Pool{"Slime", 3, {}, {}}});
    // This is a copy of the queue, so the indexes keep their meaning even if a release reorders
    // the live one.
    const auto queue = poolOf("Slime").queue;
    EXPECT_EQ(&PoolManger::Release("Slime"), queue[2].get());
    EXPECT_EQ(&PoolManger::Release("Slime"), queue[1].get());
    // The copies are freed in the order 2, 1. Handing out the most recently freed one would give
    // queue[1], so expecting queue[2] shows that the order of creation counts.
    queue[2]->setActive(false);
    queue[1]->setActive(false);
    EXPECT_EQ(&PoolManger::Release("Slime"), queue[2].get());
}

TEST_F(PoolTest, ReleasePlacesTurnsAndScalesTheCopy) {
    makePools({Pool{"Slime", 1, {}, {}}});
    engine::SceneObject& placed = PoolManger::Release("Slime", {2, -1, 0}, {0, 0, 45});
    EXPECT_EQ(placed.transform().position(), (engine::Vec3{2, -1, 0}));
    EXPECT_NEAR(placed.transform().rotationZ(), 45, 1e-4f);
    placed.setActive(false);
    // The pool holds a single copy, so this release gets the object used above and has to
    // overwrite the placement left on it.
    engine::SceneObject& scaled = PoolManger::Release("Slime", {0, 1, 0}, {}, {-1, 1, 1});
    EXPECT_EQ(&scaled, &placed);
    EXPECT_EQ(scaled.transform().localScale(), (engine::Vec3{-1, 1, 1}));
}

TEST_F(PoolTest, OnlyRegisteredTemplatesCanBeReleased) {
    makePools({Pool{"Slime", 1, {}, {}}});
    // Arrow is a registered template but has no pool here, and knowing the template is not enough
    // for a release.
    EXPECT_THROW(PoolManger::Release("Arrow"), std::out_of_range);
}

TEST_F(PoolTest, TemplateListedTwiceFailsAndKeepsTheFirstPool) {
    // The sizes differ so that the check for 1 can tell which pool was kept.
    makePools({Pool{"Slime", 1, {}, {}}, Pool{"Slime", 2, {}, {}}});
    EXPECT_TRUE(h.logged("the template 'Slime' has two pools"));
    EXPECT_EQ(poolOf("Slime").Size(), 1);
    EXPECT_NO_THROW(PoolManger::Release("Slime"));
}

TEST_F(PoolTest, CopiesDestroyedElsewhereAreReplaced) {
    makePools({Pool{"Slime", 2, {}, {}}});
    // Both copies are destroyed behind the pool's back, and the frame that follows lets the
    // destruction take effect.
    e.destroy(*poolOf("Slime").queue[1]);
    e.destroy(*poolOf("Slime").queue[0]);
    h.frames(1);
    engine::SceneObject& copy = PoolManger::Release("Slime");
    EXPECT_TRUE(copy.activeSelf());
    // The two dead entries are dropped and one new copy is added: 2 - 2 + 1 = 1.
    EXPECT_EQ(poolOf("Slime").RunTimeSize(), 1);
}

TEST_F(PoolTest, AGoneManagerTakesItsPoolsWithIt) {
    PoolManger& manager = makePools({Pool{"Slime", 1, {}, {}}});
    // The dictionary is static and outlives the manager, so its entries must be removed with him
    // or later lookups would reach pools that are gone.
    e.destroy(manager.object());
    h.frames(1);
    EXPECT_TRUE(PoolManger::dictionary.empty());
    EXPECT_THROW(PoolManger::Release("Slime"), std::out_of_range);
}

// ---------------------------------------------------------------- dash shadows

class DashShadows : public PoolTest {
protected:
    // The base class constructor has already registered the Slime template when this initialiser
    // runs, and the shadow pool needs it to make its copies.
    ObjectPoolForDash& shadows = makeShadows();

private:
    ObjectPoolForDash& makeShadows() {
        auto& pool = e.create("Shadows").add<ObjectPoolForDash>();
        pool.shadowPrefab = "Slime";
        pool.poolCount = 3;
        h.frames(1);
        return pool;
    }
};

TEST_F(DashShadows, ShadowsComeOutInTurnAndAnEmptyQueueIsFilledAgain) {
    EXPECT_EQ(ObjectPoolForDash::instance, &shadows);
    EXPECT_EQ(shadows.objectPool.size(), 3u);
    std::vector<engine::SceneObject*> out;
    // Shadows leave in the order they were made, the reverse of what PoolManger does.
    for (int i = 0; i < 3; ++i) out.push_back(&shadows.ExitPool());
    EXPECT_EQ(out[0], shadows.shadows[0].get());
    EXPECT_EQ(out[2], shadows.shadows[2].get());
    EXPECT_EQ(shadows.output.get(), out[2]);
    EXPECT_TRUE(out[0]->activeSelf());

    // The queue is empty now, so the pool makes another batch of three: 3 + 3 = 6 children, of
    // which one is handed out at once and two stay queued.
    engine::SceneObject& fourth = shadows.ExitPool();
    EXPECT_EQ(shadows.object().children().size(), 6u) << "another three were made";
    EXPECT_EQ(shadows.objectPool.size(), 2u);
    EXPECT_TRUE(fourth.activeSelf());
    EXPECT_EQ(fourth.parent(), &shadows.object());

    // Unlike the other pools, a shadow comes back through an explicit call, which also switches it
    // off. Two shadows are waiting ahead of it, so it comes out on the third request.
    shadows.BackToPool(*out[0]);
    EXPECT_FALSE(out[0]->activeSelf());
    shadows.ExitPool();
    shadows.ExitPool();
    EXPECT_EQ(&shadows.ExitPool(), out[0]) << "a returned shadow queues at the back";
}

// ---------------------------------------------------------------- afterimages

struct GhostCase {
    const char* label;
    bool fade;
};

class Afterimages : public ::testing::TestWithParam<GhostCase> {
protected:
    engine::Harness h;
    engine::Engine& e = h.engine();

    // Destruction is deferred, so an afterimage already marked for removal is still in the object
    // list and has to be skipped.
    std::vector<engine::SceneObject*> ghosts() const {
        std::vector<engine::SceneObject*> out;
        for (const auto& o : e.objects())
            if (o->name() == "ghost" && !o->destroyPending()) out.push_back(o.get());
        return out;
    }
};

TEST_P(Afterimages, OneAfterimageLastsItsDuration) {
    engine::SceneObject& knight = e.create("Knight");
    knight.transform().setPosition({1, 2, 0});
    knight.transform().setLocalScale({-1, 1, 1});
    auto& look = knight.add<engine::SpriteRenderer>();
    look.sprite = engine::makeSprite("knight/run/1");
    auto& trail = knight.add<GhostEffect>();
    trail.openFade = GetParam().fade;
    trail.durationTime = 0.25f;
    trail.ghostColor = {0.4f, 0.6f, 1, 0.5f};
    trail.ghostSortingOrder = -1;
    trail.openGhoseEffect = true;
    h.frames(1);  // spawnTimeval 0: one afterimage this frame
    // The trail is switched off right after one afterimage; with an interval of 0 each further
    // frame would add another.
    trail.openGhoseEffect = false;

    ASSERT_EQ(ghosts().size(), 1u);
    engine::SceneObject& ghost = *ghosts()[0];
    const auto& ghostLook = *ghost.get<engine::SpriteRenderer>();
    EXPECT_EQ(ghost.transform().position(), (engine::Vec3{1, 2, 0}));
    EXPECT_EQ(ghost.transform().localScale(), (engine::Vec3{-1, 1, 1}));
    EXPECT_EQ(ghostLook.sprite->name, "knight/run/1");
    EXPECT_EQ(ghostLook.sortingOrder, -1);

    h.frames(7);  // it has faded for eight frames, its first included
    // Fading 0.5 alpha over 0.25 s gives 2 per second. Eight frames take off 2 * 8 / 60 = 0.267,
    // leaving about 0.233; without fading the alpha stays at 0.5.
    const float expected = GetParam().fade ? 0.5f - 2.0f * 8 / 60 : 0.5f;
    EXPECT_NEAR(ghostLook.color.a, expected, 1e-4f) << "2 alpha per second, even with the trail off";
    // Together with the eight frames before, this makes about 0.33 s, past the 0.25 s lifetime.
    // The trail's own list must then be empty too, or it would keep entries for objects that are
    // gone.
    h.seconds(0.2);
    EXPECT_TRUE(ghosts().empty());
    EXPECT_TRUE(trail.ghostList.empty());
}

INSTANTIATE_TEST_SUITE_P(Modes, Afterimages, ::testing::Values(GhostCase{"Fading", true}, GhostCase{"Whole", false}),
                         [](const ::testing::TestParamInfo<GhostCase>& c) { return std::string(c.param.label); });

TEST(AfterimageTrail, OneAfterimagePerIntervalWhileOn) {
    engine::Harness h;
    engine::SceneObject& knight = h.engine().create("Knight");
    knight.add<engine::SpriteRenderer>();
    auto& trail = knight.add<GhostEffect>();
    trail.openGhoseEffect = true;
    trail.openFade = true;
    // Ten seconds outlast the one-second run, so no afterimage expires and the list counts all
    // that were made.
    trail.durationTime = 10;
    // At 60 frames per second 0.105 s is 6.3 frames, so the interval is passed on the seventh.
    trail.spawnTimeval = 0.105f;
    trail.ghostColor = {1, 1, 1, 1};
    h.frames(60);
    // Seven frames to pass the interval and one to make the afterimage: frames 8, 16 … 56.
    EXPECT_EQ(trail.ghostList.size(), 7u);
}

}  // namespace
}  // namespace ladderfall
