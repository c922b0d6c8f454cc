// Activation, hooks, handles, templates, destruction and containment.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/services/debug_log.h"

using namespace engine;

namespace {

// Appends one word per hook to a log it does not own. The log must outlive the component, because
// onDestroy writes to it too; a null log records nothing.
struct Recorder : Component {
    explicit Recorder(std::vector<std::string>* log) : events(log) {}
    std::vector<std::string>* events;
    void note(const std::string& e) {
        if (events) events->push_back(e);
    }
    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onDisable() override { note("disable"); }
    void onStart() override { note("start"); }
    void update() override { note("update"); }
    void onDestroy() override { note("destroy"); }
};

struct Counter : Component {
    int updates = 0;
    void update() override { ++updates; }
};

// Fails in every update; the logged text is made from this type's name, the hook's name and the
// exception's message.
struct Thrower : Component {
    void update() override { throw std::runtime_error("boom"); }
};

struct Looper : Component {
    int ticks = 0;
    bool finished = false;
    // Counts before it suspends, so ticks is one at the start and grows by one with each resume.
    // The finished flag is reached only after all 100 waits, which shows whether a loop ran to its
    // end or was cut off.
    Sequence loop() {
        for (int i = 0; i < 100; ++i) {
            ++ticks;
            co_await nextFrame();
        }
        finished = true;
    }
    // Started from onEnable so that each reactivation begins a new loop, with i back at 0.
    void onEnable() override { start(loop()); }
};

// Writes its label on each update, so the log shows the order in which components ran. The log
// pointer is used unchecked and must not be null.
struct Named : Component {
    Named(std::string label, std::vector<std::string>* log) : name(std::move(label)), events(log) {}
    std::string name;
    std::vector<std::string>* events;
    void update() override { events->push_back(name); }
};

struct Quiet : Component {};  // no per-frame hooks at all

}  // namespace

TEST(Lifecycle, UpdatesRunInObjectThenComponentOrderWhenEverEachStarted) {
    std::vector<std::string> log;
    Engine e;
    SceneObject& a = e.create("a");
    SceneObject& b = e.create("b");
    SceneObject& c = e.create("c");
    // Turned off before it gets its component, so that b1 starts a frame later than c1, although b
    // comes before c.
    b.setActive(false);
    c.add<Named>("c1", &log);
    // A component without an update sits ahead of a1, to show that it neither appears in the order
    // nor disturbs it.
    a.add<Quiet>();
    a.add<Named>("a1", &log);
    b.add<Named>("b1", &log);
    e.step(1.0f / 60);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "c1"}));

    // Started a frame later, yet each runs in its object's place and after a1 on its own object.
    log.clear();
    b.setActive(true);
    a.add<Named>("a2", &log);
    e.step(1.0f / 60);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "a2", "b1", "c1"}));

    // Going this frame: neither runs again, and the rest keep their order.
    log.clear();
    // The lookup returns the first Named on the object, which is a1; a2 stays. Both removals are
    // asked for before the step, so a1 and c1 must already be silent in that frame.
    e.destroy(*a.get<Named>());
    e.destroy(c);
    e.step(1.0f / 60);
    // The second step runs after the destroyed ones are really gone, so the order is checked both
    // while they are pending and after their removal.
    e.step(1.0f / 60);
    EXPECT_EQ(log, (std::vector<std::string>{"a2", "b1", "a2", "b1"}));
}

TEST(Lifecycle, HooksRunInOrderAndStartWaitsForTheFirstFrame) {
    std::vector<std::string> events;  // outlives the engine, whose end calls hooks
    Engine e;
    SceneObject& o = e.create("o");
    o.add<Recorder>(&events);
    EXPECT_EQ(events, (std::vector<std::string>{"create", "enable"}));
    e.step(1.0f / 60);
    EXPECT_EQ(events, (std::vector<std::string>{"create", "enable", "start", "update"}));
    // The object is turned off first, so its disable must be the entry just before destroy.
    o.setActive(false);
    e.destroy(o);
    e.step(1.0f / 60);
    EXPECT_EQ(events.back(), "destroy");
    EXPECT_EQ(events[events.size() - 2], "disable");
}

TEST(Lifecycle, ComponentsOfAnInactiveObjectAreCreatedOnlyWhenItBecomesActive) {
    std::vector<std::string> events;  // outlives the engine, whose end calls hooks
    Engine e;
    SceneObject& parent = e.create("parent");
    // The child is itself never turned off: an inactive ancestor is enough to hold back even its
    // create hook.
    parent.setActive(false);
    SceneObject& child = e.create("child", &parent);
    child.add<Recorder>(&events);
    e.step(1.0f / 60);
    EXPECT_TRUE(events.empty());
    parent.setActive(true);
    e.step(1.0f / 60);
    // All four hooks come within the activation and one step, in the same order as for an object
    // that was active from the start.
    EXPECT_EQ(events, (std::vector<std::string>{"create", "enable", "start", "update"}));
}

TEST(Lifecycle, DeactivationEndsSequencesAndAReactivatedCopyStartsClean) {
    Engine e;
    SceneObject& o = e.create("pooled");
    auto& looper = o.add<Looper>();
    for (int i = 0; i < 5; ++i) e.step(1.0f / 60);
    EXPECT_EQ(looper.ticks, 6);  // the first step runs at once, then one a frame
    o.setActive(false);
    for (int i = 0; i < 5; ++i) e.step(1.0f / 60);
    EXPECT_EQ(looper.ticks, 6);
    // Reset so that the next count covers the new loop alone: one tick when onEnable starts it and
    // one from the step make 2. An old loop still running would add a third.
    looper.ticks = 0;
    o.setActive(true);  // onEnable starts a fresh loop; the old one is gone
    e.step(1.0f / 60);
    EXPECT_EQ(looper.ticks, 2);
    EXPECT_FALSE(looper.finished);
}

TEST(Lifecycle, HandlesReadEmptyOnceTheTargetIsDestroyedAtTheEndOfTheFrame) {
    Engine e;
    SceneObject& o = e.create("o");
    SceneObject& child = e.create("child", &o);
    Ref<SceneObject> ref(o);
    Ref<Counter> counter(child.add<Counter>());
    e.destroy(o);
    EXPECT_TRUE(ref);  // destruction is deferred to the end of the frame
    // A lookup by name skips an object as soon as its destruction is asked for, while a Ref to it
    // still reads as set until the frame ends.
    EXPECT_EQ(e.find("o"), nullptr);
    e.step(1.0f / 60);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(counter);
    // Only the parent was destroyed by call; the child and its component went with it.
    EXPECT_EQ(e.objectCount(), 0u);
}

TEST(Lifecycle, AnExceptionInOneComponentIsLoggedAndTheOthersKeepRunning) {
    Engine e;
    SceneObject& bad = e.create("Broken");
    bad.add<Thrower>();
    // Added after the Thrower on the same object, so its count shows that the exception does not
    // cut short the rest of that object's components.
    auto& before = bad.add<Counter>();
    auto& other = e.create("Fine").add<Counter>();
    for (int i = 0; i < 3; ++i) e.step(1.0f / 60);
    EXPECT_EQ(before.updates, 3);
    EXPECT_EQ(other.updates, 3);
    // The message is built as object/component.hook: text. It is logged once per failing frame,
    // and the component is called again in the next one, hence 3.
    EXPECT_EQ(e.log().count("Exception in Broken/Thrower.update: boom"), 3u);
}

TEST(Lifecycle, TemplatesMakeCopiesThatRememberTheirTemplate) {
    Engine e;
    e.addTemplate("Enemy", [](SceneObject& root) {
        root.setTag("Emeny");
        root.add<Counter>();
    });
    // The third argument is a rotation in degrees about x, y and z, so the copy's rotationZ reads
    // 90.
    SceneObject& copy = e.instantiate("Enemy", Vec3{1, 2, 0}, Vec3{0, 0, 90});
    EXPECT_EQ(copy.templateName(), "Enemy");
    EXPECT_EQ(copy.tag(), "Emeny");
    EXPECT_EQ(copy.transform().position(), (Vec3{1, 2, 0}));
    EXPECT_FLOAT_EQ(copy.transform().rotationZ(), 90);
    EXPECT_NE(copy.get<Counter>(), nullptr);
    // Proves that the call throws. The try block after it checks only the wording, and would pass
    // in silence if nothing were thrown.
    EXPECT_THROW(e.instantiate("Nope"), std::invalid_argument);
    try {
        e.instantiate("Nope");
    } catch (const std::invalid_argument& err) {
        EXPECT_STREQ(err.what(), "unknown template 'Nope'");
    }
}

TEST(Lifecycle, CreatedHooksOfATemplateRunAfterTheWholeTreeExists) {
    struct NeedsSibling : Component {
        bool sawSibling = false;
        // The template adds this component before it creates the part, so the flag is true only if
        // onCreate is held back until the builder has returned.
        void onCreate() override { sawSibling = object().findChild("part") != nullptr; }
    };
    Engine e;
    e.addTemplate("T", [&](SceneObject& root) {
        root.add<NeedsSibling>();
        e.create("part", &root);
    });
    EXPECT_TRUE(e.instantiate("T").get<NeedsSibling>()->sawSibling);
}

TEST(Lifecycle, ScenesLoadAtTheEndOfTheFrameAndOneObjectSurvives) {
    Engine e;
    e.registerScene(0, "Hub", [](Engine& en) { en.create("hub-thing"); });
    e.registerScene(1, "Run", [](Engine& en) { en.create("run-thing"); });
    // Builds the scene within the call, so the kept object is created beside it; loadScene only
    // asks for a change that the next step carries out.
    e.loadSceneNow(0);
    SceneObject& kept = e.create("Scane_Mess");
    e.keepAcrossLoads(kept);
    Ref<SceneObject> keptRef(kept);
    e.loadScene("Run");
    // The old scene is still there after the request and goes at the end of the step.
    EXPECT_NE(e.find("hub-thing"), nullptr);
    e.step(1.0f / 60);
    EXPECT_EQ(e.sceneIndex(), 1);
    EXPECT_EQ(e.sceneName(), "Run");
    EXPECT_EQ(e.find("hub-thing"), nullptr);
    EXPECT_NE(e.find("run-thing"), nullptr);
    EXPECT_TRUE(keptRef);
    // A scene left with its clocks stopped (a run's end, a pause) does not freeze the next.
    e.worldClock().timeScale = 0;
    e.heroClock().timeScale = 0.035f;
    e.loadScene("Hub");
    e.step(1.0f / 60);
    EXPECT_FLOAT_EQ(e.worldClock().timeScale, 1);
    EXPECT_FLOAT_EQ(e.heroClock().timeScale, 1);
    // An unknown index or name is refused at the call itself, not when the frame ends.
    EXPECT_THROW(e.loadScene(7), std::invalid_argument);
    EXPECT_THROW(e.loadScene("Nowhere"), std::invalid_argument);
}

TEST(Lifecycle, ReparentingKeepsTheWorldPlaceAndFollowsActivation) {
    std::vector<std::string> events;  // outlives the engine, whose end calls hooks
    Engine e;
    SceneObject& a = e.create("a");
    a.transform().setLocalPosition({10, 0, 0});
    a.transform().setLocalScale({2, 2, 1});
    SceneObject& b = e.create("b");
    b.transform().setLocalPosition({12, 4, 0});
    // Keeps the world place by default, so the local one is worked out anew: (12 - 10) / 2 = 1 and
    // (4 - 0) / 2 = 2.
    b.setParent(&a);
    EXPECT_FLOAT_EQ(b.transform().localPosition().x, 1);
    EXPECT_FLOAT_EQ(b.transform().localPosition().y, 2);
    EXPECT_FLOAT_EQ(b.transform().position().x, 12);
    a.transform().setLocalEulerAngles({0, 0, 90});
    // The local (1, 2) is scaled to (2, 4), turned by 90 degrees to (-4, 2) and moved by 10 along
    // x, giving (6, 2).
    EXPECT_NEAR(b.transform().position().x, 10 - 4, 1e-5);
    EXPECT_NEAR(b.transform().position().y, 2, 1e-5);
    // b already hangs under a, so this would close a loop in the tree and is refused.
    EXPECT_THROW(a.setParent(&b), std::invalid_argument);
    b.add<Recorder>(&events);
    SceneObject& off = e.create("off");
    off.setActive(false);
    // b is never turned off itself; moving it under an inactive parent disables its components
    // within the call.
    b.setParent(&off);
    EXPECT_EQ(events.back(), "disable");
}

TEST(Lifecycle, ADelayedDestroyWaitsForItsGameTime) {
    Engine e;
    Ref<SceneObject> ghost(e.create("ghost"));
    e.destroy(*ghost, 0.25f);
    // 14 frames are about 0.233 s, still short of the 0.25 s delay.
    for (int i = 0; i < 14; ++i) e.step(1.0f / 60);
    EXPECT_TRUE(ghost);
    e.step(1.0f / 60);  // 15 frames make a quarter second
    EXPECT_FALSE(ghost);
}

TEST(Lifecycle, AMovedAncestorMovesEveryDescendantItsWorldPlaceIsCachedFor) {
    Engine e;
    SceneObject& a = e.create("a");
    SceneObject& b = e.create("b", &a);
    SceneObject& c = e.create("c", &b);
    c.transform().setLocalPosition({1, 0, 0});
    EXPECT_FLOAT_EQ(c.transform().position().x, 1);  // caches the chain
    a.transform().setLocalPosition({0, 5, 0});
    EXPECT_FLOAT_EQ(c.transform().position().y, 5);
    // c sits at local x 1, so doubling the scale of its parent moves it to 2 without any change to
    // c itself.
    b.transform().setLocalScale({2, 2, 1});
    EXPECT_FLOAT_EQ(c.transform().position().x, 2);
    SceneObject& d = e.create("d");
    d.transform().setLocalPosition({10, 0, 0});
    // With false the local values are kept instead of the world place. b lands on d at x 10 with
    // its scale of 2, so c is at 10 + 2 * 1 = 12, and the 5 in y that came from a is gone.
    b.setParent(&d, false);
    EXPECT_FLOAT_EQ(c.transform().position().x, 12);
    EXPECT_FLOAT_EQ(c.transform().position().y, 0);
}

namespace {
struct Base : Component {};
struct Derived : Base {};
}  // namespace

// Lookups are remembered between calls; each change to the component list must show at once.
TEST(ComponentLookup, FollowsAddsAndDestroysOfTheSameType) {
    Engine e;
    SceneObject& o = e.create("o");
    EXPECT_EQ(o.get<Counter>(), nullptr);  // a remembered miss
    Counter& first = o.add<Counter>();
    // The miss remembered a moment ago must not outlive the add.
    EXPECT_EQ(o.get<Counter>(), &first);
    Derived& derived = o.add<Derived>();
    EXPECT_EQ(o.get<Base>(), &derived);  // found through its base type
    Counter& second = o.add<Counter>();
    EXPECT_EQ(o.get<Counter>(), &first);  // the first one still answers

    e.destroy(first);  // pending until the frame ends: the next one stands in at once
    EXPECT_EQ(o.get<Counter>(), &second);
    e.step(1.0f / 60);
    EXPECT_EQ(o.get<Counter>(), &second);
    e.destroy(second);
    // One component answers to two lookups, Base and Derived, and its removal must empty both.
    e.destroy(derived);
    e.step(1.0f / 60);
    EXPECT_EQ(o.get<Counter>(), nullptr);
    EXPECT_EQ(o.get<Base>(), nullptr);
    EXPECT_EQ(o.get<Derived>(), nullptr);
}
