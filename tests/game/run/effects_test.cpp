/*
 * Checks the small timed effects of a run, mostly in a bare engine with just the objects a
 * component needs. A test places the component, sets it off by a position, a call, an animation
 * event or a button press, and lets time pass up to or beyond the expected moment. The result is
 * read from visibility, opacity, position or the object's absence. The room's edges are the
 * exception: a plain static call answers for them without an engine.
 */
#include <gtest/gtest.h>

#include "engine/headless/harness.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/run/amend_false.h"
#include "game/run/end_animtor.h"
#include "game/run/find_scance.h"
#include "game/run/loading.h"
#include "game/run/log.h"
#include "game/run/move_camin.h"
#include "game/run/move_ip_text.h"
#include "game/run/set_anim_false.h"
#include "game/run/slm_z.h"
#include "game/run/time_des.h"

namespace ladderfall {
namespace {

TEST(Find_Scance, TheRoomsEdges) {
    struct Case {
        float x, y;
        bool inside;
    };
    // The edges are not symmetric: in steps of 0.01, x = 5.18 is still inside but -5.18 is already
    // outside, with -5.17 inside; y is inside from -2.83 up to 2.13.
    const Case cases[] = {{0, 0, true},        {5.18f, 0, true},  {5.19f, 0, false},  {-5.17f, 0, true},
                          {-5.18f, 0, false},  {0, 2.13f, true},  {0, 2.14f, false},  {0, -2.83f, true},
                          {0, -2.84f, false}};
    for (const Case& c : cases) EXPECT_EQ(Find_Scance::insideRoom({c.x, c.y, 0}), c.inside) << c.x << ", " << c.y;
}

TEST(Find_Scance, TheMarkerFadesInInsideTheRoomAndOutOutsideIt) {
    engine::Harness h;
    engine::SceneObject& marker = h.engine().create("Marker");
    engine::SpriteRenderer& ring = h.engine().create("Ring", &marker).add<engine::SpriteRenderer>();
    ring.color.a = 0;
    Find_Scance& find = marker.add<Find_Scance>();
    find.games.emplace_back(&ring);
    // At 2.13 the marker is just within the top edge; 0.6 s is enough for the fade in and 0.2 s
    // for the fade out.
    marker.transform().setPosition({0, 2.13f, 0});
    h.seconds(0.6);
    EXPECT_TRUE(find.NowCanSee);
    EXPECT_FLOAT_EQ(ring.color.a, 1);
    marker.transform().setPosition({5.19f, 0, 0});
    h.seconds(0.2);
    EXPECT_FALSE(find.NowCanSee);
    EXPECT_FLOAT_EQ(ring.color.a, 0);
}

TEST(Find_Scance, TheFlameGoesOffAtTheMarkerWhichGoesASecondLater) {
    engine::Harness h;
    int flames = 0;
    // Boome names a template, so a spawn is counted when the template builds its object.
    h.engine().addTemplate("Flame", [&flames](engine::SceneObject&) { ++flames; });
    engine::SceneObject& marker = h.engine().create("Marker");
    marker.transform().setPosition({1, 1, 0});
    Find_Scance& find = marker.add<Find_Scance>();
    find.Boome = "Flame";
    find.Boom_Do_This();
    EXPECT_EQ(flames, 1);
    ASSERT_NE(h.find("Flame"), nullptr);
    EXPECT_EQ(h.find("Flame")->transform().position(), engine::Vec3(1, 1, 0));
    h.seconds(0.9);
    EXPECT_NE(h.find("Marker"), nullptr);
    h.seconds(0.2);
    EXPECT_EQ(h.find("Marker"), nullptr);
}

TEST(Effects, OneShotEffectsHideThemselvesWhenTheirClipEnds) {
    engine::Harness h;
    engine::SceneObject& a = h.engine().create("a");
    a.add<Amend_false>();
    engine::SceneObject& b = h.engine().create("b");
    b.add<Set_Anim_False>();
    engine::SceneObject& c = h.engine().create("c");
    c.add<end_animtor>();
    // Each component answers to its own event name, the last two differing only in one capital
    // letter. No frame runs afterwards, so the hiding takes effect in the event itself.
    a.get<Amend_false>()->fireAnimationEvent("End_false");
    b.get<Set_Anim_False>()->fireAnimationEvent("Set_False");
    c.get<end_animtor>()->fireAnimationEvent("Set_false");
    EXPECT_FALSE(a.activeSelf());
    EXPECT_FALSE(b.activeSelf());
    EXPECT_FALSE(c.activeSelf());
}

TEST(Effects, AShortLivedEffectHidesASecondAfterItAppears) {
    engine::Harness h;
    engine::SceneObject& spark = h.engine().create("Spark");
    spark.add<Time_Des>();
    h.seconds(0.9);
    EXPECT_TRUE(spark.activeSelf());
    h.seconds(0.2);
    EXPECT_FALSE(spark.activeSelf());
    // A pooled effect is shown again and again: each showing hides a second later.
    spark.setActive(true);
    h.seconds(0.9);
    EXPECT_TRUE(spark.activeSelf());
    h.seconds(0.2);
    EXPECT_FALSE(spark.activeSelf());
}

TEST(Effects, AFloatingNumberRisesFadesAndGoes) {
    engine::Harness h;
    engine::SceneObject& number = h.engine().create("Number");
    number.transform().setLocalPosition({10, 20, 0});
    engine::Text& text = number.add<engine::Text>();
    number.add<Move_Ip_Text>();
    h.seconds(0.5);
    EXPECT_GT(number.transform().localPosition().y, 20);
    EXPECT_GT(text.color.a, 0);
    // About 1.1 s after it appeared the number is gone from the scene altogether, not just hidden,
    // so the references above must not be used from here on.
    h.seconds(0.6);
    EXPECT_EQ(h.find("Number"), nullptr);
}

TEST(Effects, FadeInCloseAndShowAfterTheTexts) {
    engine::Harness h;
    engine::Engine& e = h.engine();
    engine::SceneObject& glow = e.create("Glow");
    engine::SpriteRenderer& sprite = glow.add<engine::SpriteRenderer>();
    sprite.color.a = 0;
    glow.add<SLM_Z>();

    engine::SceneObject& notice = e.create("Notice");
    engine::Button& close = e.create("Close", &notice).add<engine::Button>();
    notice.add<loading>().close = &close;

    engine::SceneObject& lines = e.create("Lines");
    engine::Text& one = e.create("One", &lines).add<engine::Text>();
    engine::Text& two = e.create("Two", &lines).add<engine::Text>();
    engine::SceneObject& next = e.create("Next");
    // Hidden beforehand, so that it can be visible at the end only because the fader showed it.
    next.setActive(false);
    log& fader = e.create("Fader").add<log>();
    // game and Game are two separate fields: the first is the parent whose texts fade out, the
    // second the object shown after them.
    fader.game = &lines;
    fader.Game = &next;

    h.seconds(0.5);
    EXPECT_GT(sprite.color.a, 0);
    close.press();
    EXPECT_FALSE(notice.activeSelf());
    fader.DoThis();
    h.seconds(1.1);
    EXPECT_FLOAT_EQ(sprite.color.a, 1);
    EXPECT_FLOAT_EQ(one.color.a, 0);
    EXPECT_FLOAT_EQ(two.color.a, 0);
    EXPECT_TRUE(next.activeSelf());
}

TEST(Move_Camin, EachCrossingSlidesTheCameraToTheOtherScreen) {
    engine::Harness h;
    engine::Engine& e = h.engine();
    engine::SceneObject& cam = e.create("Main Camera");
    cam.transform().setPosition({0, 0, -10});
    cam.add<engine::Camera>();
    engine::SceneObject& gate = e.create("Gate");
    gate.transform().setPosition({10, 0, 0});
    gate.add<engine::BoxCollider>().isTrigger = true;
    Move_Camin& slide = gate.add<Move_Camin>();
    engine::SceneObject& hero = e.create("Hero");
    hero.setTag("Player");
    hero.add<engine::Rigidbody>(engine::BodyType::Kinematic);
    hero.add<engine::BoxCollider>();
    hero.transform().setPosition({5, 0, 0});
    // Gives the physics some frames with the hero clear of the gate, so that the move to x = 10
    // counts as an entry.
    h.frames(3);

    hero.transform().setPosition({10, 0, 0});
    h.seconds(0.6);
    EXPECT_TRUE(slide.Is_NOW_Right);
    EXPECT_EQ(cam.transform().position(), engine::Vec3(20, 0, -10));
    // The hero has to leave and come in again, because a new crossing needs a new entry. The
    // second one flips Is_NOW_Right back and brings the camera from x = 20 to 0.
    hero.transform().setPosition({5, 0, 0});
    h.frames(3);
    hero.transform().setPosition({10, 0, 0});
    h.seconds(0.6);
    EXPECT_FALSE(slide.Is_NOW_Right);
    EXPECT_EQ(cam.transform().position(), engine::Vec3(0, 0, -10));
}

}  // namespace
}  // namespace ladderfall
