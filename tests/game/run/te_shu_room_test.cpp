// The special encounter as a player meets it: the glide to the arena, the curtain, six
// enemies of one kind, and the glide back with the ladder rising on the way.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "../set_floor_scene.h"
#include "engine/input/input.h"
#include "engine/ui/text.h"
#include "game/cards/card_manger.h"

namespace ladderfall {
namespace {

using set_floor_test::SetFloorScene;

struct EncounterFloor : SetFloorScene {
    EncounterFloor() : SetFloorScene(2) {
        toughHero();
        seconds(1.6);
        Ctrl_Creat::ctrl->Clear_ALL_Emeny();
        // Floor 10, with the roll that chooses the encounter.
        run().Now_Level = 10;
        queue({0});
        Ctrl_Creat::ctrl->Creat_map();
    }
    TeShuRoom& room() { return *TeShuRoom::instance; }
    engine::SceneObject& curtain() { return room().mubu->object(); }
    std::string curtainSays() { return curtain().child(0)->get<engine::Text>()->text; }
    engine::Vec3 heroAt() { return heroObject().transform().position(); }
    engine::Vec3 cameraAt() { return e().find("Main Camera")->transform().position(); }
    /// Holds D for half a second and tells how far the hero went.
    float walkRight() {
        const float x = heroAt().x;
        h().keyDown(engine::Key::D);
        seconds(0.5);
        h().keyUp(engine::Key::D);
        frames(1);
        return heroAt().x - x;
    }
};

TEST(TeShuRoom, TheEncounterTakesTheHeroToTheArenaAndBack) {
    EncounterFloor s;
    EXPECT_TRUE(Ctrl_Creat::isTeshuRoom);
    EXPECT_FALSE(Ctrl_Creat::ctrl->Can_DoIt);
    EXPECT_TRUE(s.h().logged("执行这个了？？"));
    const engine::Vec3 from = s.heroAt();
    const engine::Vec3 arena = s.room().posGame->transform().position();

    s.seconds(0.95);  // it begins 1 s later
    EXPECT_FALSE(TeShuRoom::zhuanyiAnim);
    s.seconds(0.1);
    EXPECT_TRUE(TeShuRoom::zhuanyiAnim);
    EXPECT_EQ(s.highlights().encounters, 1);
    s.seconds(1.0);  // half way through the 2 s glide
    EXPECT_GT(s.heroAt().x, from.x + 1);
    EXPECT_LT(s.heroAt().x, arena.x - 1);
    s.seconds(1.05);
    EXPECT_NEAR(s.heroAt().x, arena.x, 1e-3f);
    EXPECT_NEAR(s.heroAt().y, arena.y, 1e-3f);
    EXPECT_NEAR(s.cameraAt().x, arena.x, 1e-3f);
    EXPECT_NEAR(s.cameraAt().z, -10, 1e-3f);
    EXPECT_EQ(s.curtainSays(), "遭遇战");
    // The curtain is down, and the keys move nobody while it is.
    EXPECT_FLOAT_EQ(s.walkRight(), 0);
    EXPECT_FLOAT_EQ(s.curtain().transform().localPosition().y, TeShuRoom::kBannerShown);
    EXPECT_TRUE(TeShuRoom::zhuanyiAnim);
    s.seconds(1.35);  // down 0.3 s, held 1 s, up 0.5 s
    EXPECT_FLOAT_EQ(s.curtain().transform().localPosition().y, TeShuRoom::kBannerHidden);
    EXPECT_FALSE(TeShuRoom::zhuanyiAnim);
    EXPECT_FALSE(Ctrl_Creat::ctrl->Can_DoIt);

    // 0.5 s after the curtain: six of one kind; points may repeat (0 is the group itself).
    s.queue({1, 0, 0, 5, 5, 2, 3});
    EXPECT_GT(s.walkRight(), 0.5f);  // the hero walks again meanwhile
    EXPECT_TRUE(Ctrl_Creat::ctrl->Can_DoIt);
    const auto& placed = Ctrl_Creat::ctrl->map_list;
    ASSERT_EQ(placed.size(), 6u);
    const engine::SceneObject& points = *Ctrl_Creat::ctrl->teshuPos;
    const engine::SceneObject* expected[] = {&points,         &points,         points.child(4),
                                             points.child(4), points.child(1), points.child(2)};
    std::set<std::string> kinds;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        EXPECT_EQ(placed[i].type, 4) << i;
        EXPECT_EQ(placed[i].Pos.get(), expected[i]) << i;
        kinds.insert(placed[i].enemy->templateName());
    }
    EXPECT_EQ(kinds.size(), 1u);
    EXPECT_EQ(s.run().Now_Level, 10);

    // All six gone: back to the main room, the ladder rising while the hero still glides.
    Ctrl_Creat::ctrl->Clear_ALL_Emeny();
    s.frames(1);
    EXPECT_FALSE(Ctrl_Creat::isTeshuRoom);
    EXPECT_TRUE(TeShuRoom::zhuanyiAnim);
    s.frames(1);
    EXPECT_TRUE(s.ladderRaised());
    EXPECT_TRUE(TeShuRoom::zhuanyiAnim);
    EXPECT_EQ(s.run().Now_Level, 10);
    s.seconds(2.05);
    EXPECT_NEAR(s.heroAt().x, -2.88f, 1e-3f);
    EXPECT_NEAR(s.heroAt().y, -0.47f, 1e-3f);
    EXPECT_NEAR(s.cameraAt().x, s.room().backCamera.x, 1e-3f);
    EXPECT_EQ(s.curtainSays(), "清除完成");
    s.seconds(1.9);
    EXPECT_FALSE(TeShuRoom::zhuanyiAnim);
    EXPECT_EQ(s.run().Now_Level, 10);  // unchanged until he climbs
    s.heroObject().transform().setPosition(s.ladder().transform().position());
    s.frames(3);
    EXPECT_EQ(s.run().Now_Level, 11);
    EXPECT_EQ(s.highlights().encounters, 1);
}

TEST(TeShuRoom, TheHandTuckedInOnTheWayBackLeavesTheGlideWhole) {
    // A card dropped by the last enemy lands in the hand while the hero glides back; the hand
    // tucks in and resets its own zoom, and the hero still arrives and gets his controls back.
    EncounterFloor s;
    s.seconds(4.9);  // 1 s, the 2 s glide there and the 1.8 s curtain
    ASSERT_FALSE(TeShuRoom::zhuanyiAnim);
    s.queue({1, 0, 0, 5, 5, 2, 3});
    s.seconds(0.6);  // the six enemies, 0.5 s after the curtain
    ASSERT_EQ(Ctrl_Creat::ctrl->map_list.size(), 6u);
    Ctrl_Creat::ctrl->Clear_ALL_Emeny();
    s.seconds(0.5);
    ASSERT_TRUE(TeShuRoom::zhuanyiAnim);
    ASSERT_NE(Card_Manger::Instance, nullptr);
    Card_Manger::Instance->Card_GO_Back_No_Anim(0);
    s.seconds(1.6);
    EXPECT_NEAR(s.heroAt().x, -2.88f, 1e-3f);
    EXPECT_NEAR(s.cameraAt().x, s.room().backCamera.x, 1e-3f);
    s.seconds(1.9);  // the curtain: down 0.3 s, held 1 s, up 0.5 s
    EXPECT_FALSE(TeShuRoom::zhuanyiAnim);
    EXPECT_GT(s.walkRight(), 0.5f);
}

}  // namespace
}  // namespace ladderfall
