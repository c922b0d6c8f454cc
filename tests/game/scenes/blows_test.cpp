// Every blow lands and nothing freezes, in the real main run: each kind flinches and walks
// again after a card's blow, a bull struck mid-charge charges again, the hero's swing and
// hurt show, sprints leave afterimages, the camera zooms, enemies of a new floor keep
// their distance, and a mushroom's blast counts as a kill.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>

#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/headless/harness.h"
#include "engine/physics/collider.h"
#include "engine/render/art_set.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/enemies/cow.h"
#include "game/enemies/enemy_life.h"
#include "game/enemies/mushroom_boom.h"
#include "game/enemies/normal_emeny_jingying.h"
#include "game/player/ghost_effect.h"
#include "game/player/player.h"
#include "game/player/pool_manger.h"
#include "game/run/ctrl_creat.h"
#include "game/run/game_manger.h"
#include "game/run/total.h"
#include "game/scenes/direct_run_start.h"
#include "game/scenes/enemy_templates.h"
#include "game/scenes/scene_indices.h"
#include "game/scenes/scenes.h"

using namespace ladderfall;

namespace {

class Blows : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        engine::ArtSet::publish(std::make_shared<engine::ArtSet>(
            engine::ArtSet::load(std::filesystem::path(LADDERFALL_ASSET_DIR) / "sprites")));
    }
    void load(int floor, std::uint64_t seed = 5) {
        engine::EngineConfig c;
        c.seed = seed;
        h = std::make_unique<engine::Harness>(c);
        registerScenes(h->engine());
        requestDirectRunStart({floor, std::nullopt});
        h->load(kMainRunScene);
    }
    /// The floor is built: its traps go, so none strikes what a test places.
    void settle() {
        h->seconds(0.2);
        for (const auto& trap : Ctrl_Creat::ctrl->Device)
            if (trap) trap->setActive(false);
    }
    /// A kind from the floor's pools, reset as the floor generator resets its type.
    EnemyLife& place(const char* kind, engine::Vec3 at) {
        int type = 0;
        for (std::size_t t = 0; t < kEnemyTypes.size(); ++t)
            if (std::string(kEnemyTypes[t]) == kind) type = static_cast<int>(t);
        engine::SceneObject& enemy = PoolManger::Release(kind, at, {});
        Ctrl_Creat::ctrl->Find_Defet(type, enemy);
        return *enemy.get<EnemyLife>();
    }
    void expectNoErrors() {
        for (const auto& line : h->log()) {
            EXPECT_EQ(line.find("Exception in"), std::string::npos) << line;
            EXPECT_EQ(line.find("has no receiver"), std::string::npos) << line;
        }
    }
    std::unique_ptr<engine::Harness> h;
};

struct KindCase {
    const char* label;
    const char* kind;
    bool cardStopsIt;  // a card's blow stands it still until its flinch ends
    bool walks;        // it walks at the hero from where it stands
};
// Test listings name the kind rather than dumping the case's bytes.
void PrintTo(const KindCase& c, std::ostream* out) { *out << c.label; }

class EveryKind : public Blows, public ::testing::WithParamInterface<KindCase> {};

}  // namespace

TEST_P(EveryKind, ACardsBlowStopsItOnlyUntilItsFlinchEnds) {
    const KindCase& c = GetParam();
    load(1);
    settle();
    Player::Instace->Heath = 1000;
    // Far from the hero: nothing within reach, so walking is all it does.
    EnemyLife& enemy = place(c.kind, {3.8f, 1.6f, 0});
    enemy.Heath = 5;
    h->seconds(1);  // up from its spawn
    ASSERT_TRUE(enemy.CanMove) << c.label;

    enemy.Injurd(1, true);
    h->seconds(0.1);
    EXPECT_EQ(enemy.CanMove, !c.cardStopsIt) << c.label;
    EXPECT_EQ(enemy.animator->currentStateName(), "hurt") << c.label;

    h->seconds(0.4);  // the flinch is over
    EXPECT_TRUE(enemy.CanMove) << c.label;
    EXPECT_NE(enemy.animator->currentStateName(), "hurt") << c.label;
    const engine::Vec3 before = enemy.transform().position();
    h->seconds(0.5);
    if (c.walks) {
        EXPECT_GT(engine::distance(before.xy(), enemy.transform().position().xy()), 0.2f) << c.label;
    }
    EXPECT_EQ(enemy.Heath, 4) << c.label;
    expectNoErrors();
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, EveryKind,
    ::testing::Values(KindCase{"imp", kNormalEnemyTemplate, true, true},
                      KindCase{"sleeper", kSleeperTemplate, true, true},
                      KindCase{"small", kSmallEnemyTemplate, false, true},
                      KindCase{"shield", kShieldEnemyTemplate, false, true},
                      KindCase{"elite", kEliteTemplate, true, true},
                      KindCase{"spearman", kSpearmanTemplate, true, true},
                      KindCase{"gear", kGearTemplate, true, true},
                      KindCase{"bull", kBullTemplate, true, true},
                      KindCase{"ghost", kGhostTemplate, true, true},
                      // The mage waits four seconds before it walks, the spitter never walks.
                      KindCase{"mage", kMageTemplate, true, false},
                      KindCase{"spitter", kSpitterTemplate, false, false}),
    [](const ::testing::TestParamInfo<KindCase>& i) { return std::string(i.param.label); });

TEST_F(Blows, ABullStruckMidChargeRecoversAndChargesAgain) {
    load(1);
    settle();
    Player::Instace->Heath = 1000;
    const engine::Vec3 hero = Player::Instace->transform().position();
    auto& bull = static_cast<Cow&>(place(kBullTemplate, hero + engine::Vec3{1.6f, 0, 0}));
    bull.Heath = 10;
    h->seconds(1.2);  // a second's wind-up, then the run
    ASSERT_TRUE(bull.boxcoll->isTrigger);

    bull.Injurd(1, false);  // the sword's blow pushes it off its run
    // A second of recovery after the push: solid again and ready to charge.
    int frames = 0;
    while (!bull.CandoAtt && frames < 120) {
        h->frames(1);
        ++frames;
    }
    ASSERT_TRUE(bull.CandoAtt);
    EXPECT_GE(frames, 55);
    EXPECT_FALSE(bull.boxcoll->isTrigger);

    // Still near the hero: it winds up and runs at him again.
    bool chargedAgain = false;
    for (int frame = 0; frame < 240 && !chargedAgain; ++frame) {
        h->frames(1);
        chargedAgain = bull.boxcoll->isTrigger;
    }
    EXPECT_TRUE(chargedAgain);
    expectNoErrors();
}

TEST_F(Blows, TheHerosSwingTurnsHisBladeAndItsArcShowsAsTheBlowLands) {
    load(1);
    settle();
    engine::Engine& e = h->engine();
    engine::SceneObject& blade = Player::Instace->weaspon_rand->object();
    engine::SceneObject* arcFound = Player::Instace->object().findChild("Slash");
    ASSERT_NE(arcFound, nullptr);
    engine::SceneObject& arc = *arcFound;
    ASSERT_FALSE(arc.activeSelf());
    ASSERT_EQ(blade.transform().localEulerAngles().z, 0);

    // The attack button, pressed as a player presses it.
    engine::SceneObject& button = *e.find("Att");
    h->tap(engine::Canvas::canvasToScreen(e, engine::RectTransform::of(button).canvasPosition()));
    float highest = 0, lowest = 0;
    bool arcShown = false;
    for (int frame = 0; frame < 20; ++frame) {
        h->frames(1);
        const float z = blade.transform().localEulerAngles().z;
        highest = std::max(highest, z);
        lowest = std::min(lowest, z);
        arcShown = arcShown || arc.activeSelf();
    }
    EXPECT_GT(highest, 45);  // raised behind him
    EXPECT_LT(lowest, -90);  // and brought down in front
    EXPECT_TRUE(arcShown);

    h->seconds(0.5);  // the swing is over: the blade upright again, the arc gone
    EXPECT_EQ(blade.transform().localEulerAngles().z, 0);
    EXPECT_FALSE(arc.activeSelf());
    expectNoErrors();
}

TEST_F(Blows, AHitOnTheHeroFlashesHimShowsHisFlinchAndShakesTheCamera) {
    load(1);
    settle();
    engine::Engine& e = h->engine();
    Player& hero = *Player::Instace;
    engine::SceneObject& camera = *e.find("Main Camera");
    const engine::Vec3 rest = camera.transform().localPosition();

    hero.Injurd(1);
    h->frames(1);
    const engine::Vec3 shaken = camera.transform().localPosition();
    EXPECT_GT(engine::distance(shaken, rest), 0);
    EXPECT_LE(engine::distance(shaken, rest), 0.09f + 1e-4f);  // a hero's hit shakes at strength 0.09
    float flash = 0;
    bool flinched = false;
    for (int frame = 0; frame < 20; ++frame) {
        h->frames(1);
        flash = std::max(flash, hero.material->get(engine::material_param::kFlashAmount));
        flinched = flinched || hero.Player_Anim->currentStateName() == "knight/hurt";
        }
    EXPECT_EQ(flash, 1);
    EXPECT_TRUE(flinched);
    EXPECT_EQ(camera.transform().localPosition(), rest);  // 0.09 s later it is back at rest
    expectNoErrors();
}

TEST_F(Blows, ASprintLeavesFadingAfterimagesAndWalkingLeavesNone) {
    load(1);
    settle();
    engine::Engine& e = h->engine();
    auto* trail = Player::Instace->object().get<GhostEffect>();
    ASSERT_NE(trail, nullptr);
    h->seconds(1);
    EXPECT_TRUE(trail->ghostList.empty());

    engine::SceneObject& sprint = *e.find("Move_Supper");
    h->tap(engine::Canvas::canvasToScreen(e, engine::RectTransform::of(sprint).canvasPosition()));
    h->seconds(0.3);
    ASSERT_GE(trail->ghostList.size(), 2u);
    const engine::SceneObject& ghost = *trail->ghostList.front();
    EXPECT_EQ(ghost.name(), "ghost");
    const auto* look = ghost.get<engine::SpriteRenderer>();
    ASSERT_NE(look, nullptr);
    EXPECT_NE(look->sprite, nullptr);
    EXPECT_LT(look->color.a, 1);

    h->seconds(1);  // the sprint ended 0.5 s in; the last afterimages have faded away
    EXPECT_TRUE(trail->ghostList.empty());
    expectNoErrors();
}

TEST_F(Blows, TheZoomButtonWidensTheViewAndTheNextPressBringsItBack) {
    load(1);
    settle();
    engine::Engine& e = h->engine();
    const auto& camera = *e.find("Main Camera")->get<engine::Camera>();
    EXPECT_FLOAT_EQ(camera.orthographicSize, 6);
    engine::SceneObject* zoom = e.find("Zoom_button");
    ASSERT_NE(zoom, nullptr);
    const engine::Vec2 at = engine::Canvas::canvasToScreen(e, engine::RectTransform::of(*zoom).canvasPosition());

    h->tap(at);
    h->seconds(0.3);
    EXPECT_FLOAT_EQ(camera.orthographicSize, 8);
    h->tap(at);
    h->seconds(0.3);
    EXPECT_FLOAT_EQ(camera.orthographicSize, 6);
    expectNoErrors();
}

TEST_F(Blows, EnemiesOfANewFloorAppearAtLeastTwoUnitsFromTheHero) {
    // Where the ladder leaves him, and where the run starts him; the crowded floor 21 fills
    // most of the nine slots.
    const engine::Vec3 spots[] = {{-2.4f, 1.4f, 0}, {2.4f, 1.4f, 0}, {-4.4f, -1.2f, 0}, {4.4f, -1.2f, 0}, {0, -1, 0}};
    for (const engine::Vec3 spot : spots) {
        for (std::uint64_t seed = 1; seed <= 3; ++seed) {
            load(21, seed);
            settle();
            Player::Instace->transform().setPosition(spot);
            h->seconds(1.4);  // the floor fills 1.5 s after it was built
            ASSERT_GE(Ctrl_Creat::ctrl->map_list.size(), 3u);
            for (const Map_Games& placed : Ctrl_Creat::ctrl->map_list) {
                const engine::Vec3 at = placed.Pos->transform().position();
                EXPECT_GE(engine::distance(at.xy(), spot.xy()), 2.0f)
                    << "hero at " << spot.x << "," << spot.y << " seed " << seed;
            }
        }
    }
}

TEST_F(Blows, AMushroomBlownUpCountsAsOneKill) {
    load(1);  // the lone enemy of floor 1 cannot die by itself
    settle();
    Player::Instace->Heath = 1000;
    // The mushroom places stand at the room's edges; one is switched on here.
    engine::SceneObject& place = *Ctrl_Creat::ctrl->Device[13];
    place.setActive(true);
    h->frames(1);
    auto* mushroom = place.getInChildren<MushroomBoom>();
    ASSERT_NE(mushroom, nullptr);
    const int before = Total::total->Emeny_num;

    // Two blows light two fuses; the first blast takes it away, so it dies once.
    mushroom->Injurd(1, false);
    h->frames(5);
    mushroom->Injurd(1, false);
    h->seconds(4);
    EXPECT_EQ(place.getInChildren<MushroomBoom>(true), nullptr);
    EXPECT_EQ(Total::total->Emeny_num, before + 1);
    expectNoErrors();
}

TEST_F(Blows, TheElitesLabelTurnsFaintWhereItWouldCoverTheHero) {
    load(1);
    settle();
    Player::Instace->Heath = 1000;
    auto& elite = static_cast<NormalEmenyJingying&>(place(kEliteTemplate, {3.5f, -1.0f, 0}));
    h->frames(2);
    ASSERT_NE(elite.name, nullptr);
    EXPECT_FLOAT_EQ(elite.name->color.a, 1);

    // The hero walks up behind it, under its label.
    Player& hero = *Player::Instace;
    hero.transform().setPosition(elite.name->object().transform().position() + engine::Vec3{0.2f, 0.3f, 0});
    h->frames(2);
    EXPECT_LT(elite.name->color.a, 0.5f);

    hero.transform().setPosition({-3.5f, -1.0f, 0});
    h->frames(2);
    EXPECT_FLOAT_EQ(elite.name->color.a, 1);
    expectNoErrors();
}

TEST_F(Blows, AnImpsDamageNumberRisesAtTheSizeOfTheCanvasItStandsOn) {
    load(1);
    settle();
    EnemyLife& imp = place(kNormalEnemyTemplate, {3.5f, 1.0f, 0});
    imp.Heath = 5;
    h->frames(2);
    engine::SceneObject& canvas = *h->find(kDamageCanvasName);
    const std::size_t before = canvas.children().size();
    imp.Injurd(1, false);
    ASSERT_EQ(canvas.children().size(), before + 1);
    const engine::SceneObject& number = *canvas.children().back();
    EXPECT_EQ(number.get<engine::Text>()->text, "-1");
    // Sized in the canvas's points like every widget on it, where the blow landed.
    EXPECT_EQ(number.transform().lossyScale(), canvas.transform().lossyScale());
    EXPECT_NEAR(number.transform().position().x, imp.transform().position().x, 0.05f);
    expectNoErrors();
}

// The swing strikes the way the hero faces, and he faces the way he last stepped, however
// short the step and whether he then lets go of the stick.
TEST_F(Blows, TheSwingStrikesTheSideTheHeroLastTurnedTo) {
    struct Case {
        const char* what;
        engine::Key step;  // a short step before letting go
        bool byStick;      // the step is a flick of the on-screen stick instead
        bool left;         // the side the struck enemy stands on
    };
    for (const Case c :
         {Case{"a step left", engine::Key::A, false, true}, Case{"a step right", engine::Key::D, false, false},
          Case{"a flick of the stick left", engine::Key::A, true, true},
          Case{"a flick of the stick right", engine::Key::D, true, false}}) {
        SCOPED_TRACE(c.what);
        load(1);
        settle();
        engine::Engine& e = h->engine();
        Player::Instace->Heath = 1000;
        const engine::Vec3 at = Player::Instace->transform().position();
        for (EnemyLife* old : e.findObjectsOfType<EnemyLife>()) old->object().setActive(false);
        EnemyLife& leftOne = place(kSleeperTemplate, {at.x - 0.9f, at.y, 0});
        EnemyLife& rightOne = place(kSleeperTemplate, {at.x + 0.9f, at.y, 0});
        leftOne.Heath = rightOne.Heath = 50;
        h->frames(2);
        if (c.byStick) {
            engine::SceneObject& stick = *e.find(Game_Manger::FixJoy ? "Fix_Joy" : "Joy");
            const engine::Vec2 middle =
                engine::Canvas::canvasToScreen(e, engine::RectTransform::of(stick).canvasPosition());
            const float reach = c.left ? -40.0f : 40.0f;
            h->drag(middle, middle + engine::Vec2{reach, 8}, 3);  // up a little too, and let go
        } else {
            h->press(c.step, 3);
        }
        h->frames(2);
        EXPECT_EQ(Player::Instace->transform().localScale().x, c.left ? -1 : 1);
        engine::SceneObject& button = *e.find("Att");
        h->tap(engine::Canvas::canvasToScreen(e, engine::RectTransform::of(button).canvasPosition()));
        h->seconds(0.4);
        EXPECT_EQ(leftOne.Heath < 50, c.left);
        EXPECT_EQ(rightOne.Heath < 50, !c.left);
        expectNoErrors();
    }
}
