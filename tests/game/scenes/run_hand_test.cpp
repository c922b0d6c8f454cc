// The hand in the real main run, played as a player plays it: taps on the toggle, cards
// dragged with the pointer onto the world, into the bin and out of the overflow choice.
// After each play the run must come back to its normal state: the toggle, the sticks, the
// attack and sprint buttons on screen and both clocks at full speed once rolled in.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/headless/harness.h"
#include "engine/render/art_set.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/cards/card.h"
#include "game/cards/card_manger.h"
#include "game/cards/card_mess_panel.h"
#include "game/cards/drag_ui.h"
#include "game/enemies/enemy.h"
#include "game/enemies/normal_enemy.h"
#include "game/hub/view_manger.h"
#include "game/player/icon_find.h"
#include "game/player/player.h"
#include "game/run/ctrl_creat.h"
#include "game/run/game_manger.h"
#include "game/run/total.h"
#include "game/scenes/direct_run_start.h"
#include "game/scenes/scene_indices.h"
#include "game/scenes/scenes.h"

using namespace ladderfall;
using engine::Vec2;

namespace {

class RunHand : public ::testing::Test {
public:  // the case tables' steps drive the run through these
    static void SetUpTestSuite() {
        engine::ArtSet::publish(std::make_shared<engine::ArtSet>(
            engine::ArtSet::load(std::filesystem::path(LADDERFALL_ASSET_DIR) / "sprites")));
    }

    /// A fresh run with these start cards, the first floor's enemy placed.
    void start(std::array<Card_Ctrl, 3> cards) {
        engine::EngineConfig c;
        c.seed = 11;
        h = std::make_unique<engine::Harness>(c);
        registerScenes(h->engine());
        requestDirectRunStart({std::nullopt, cards});
        h->load(kMainRunScene);
        h->seconds(2.5);  // dealt on the first frame, the enemy placed after 1.5 s
        ASSERT_NE(Card_Manger::Instance, nullptr);
    }
    engine::Engine& e() { return h->engine(); }
    Card_Manger& hand() { return *Card_Manger::Instance; }

    /// Where an interface object is on the screen.
    Vec2 onScreen(engine::SceneObject& o) {
        return engine::Canvas::canvasToScreen(e(), engine::RectTransform::of(o).canvasPosition());
    }
    Vec2 onScreen(engine::Vec3 world) { return engine::Canvas::worldToScreen(e(), world); }
    /// A screen point from reference pixels (from the bottom-left of the 1920 × 1080 screen).
    Vec2 reference(Vec2 r) { return engine::Canvas::canvasToScreen(e(), engine::Canvas::referenceToCanvas(r)); }

    void tapToggle() {
        ASSERT_TRUE(hand().Card_rool_out->object().activeInHierarchy()) << "the toggle is not on screen";
        h->tap(onScreen(hand().Card_rool_out->object()));
    }
    void rollOut() {
        tapToggle();
        h->seconds(1.5);
        ASSERT_TRUE(hand().Now_Roll_Out);
    }
    /// Takes card i a little above its centre, as a thumb does, and drags it to a screen point.
    void play(std::size_t i, Vec2 to, int steps = 8) {
        const Vec2 from = onScreen(*hand().Cards.at(i)) + Vec2{0, 20};
        h->drag(from, to, steps);
    }
    engine::SceneObject& enemy() { return *Ctrl_Creat::ctrl->map_list.at(0).enemy; }

    bool shown(const char* name) {
        engine::SceneObject* o = h->find(name);
        return o && o->activeInHierarchy();
    }
    /// What a player sees when the run goes on: the toggle, the stick of the chosen mode,
    /// attack and sprint, both clocks at full speed and the hand tucked in.
    void expectRunGoesOn(const std::string& what) {
        EXPECT_FALSE(hand().Now_Roll_Out) << what;
        EXPECT_FLOAT_EQ(e().worldClock().timeScale, 1) << what;
        EXPECT_FLOAT_EQ(e().heroClock().timeScale, 1) << what;
        EXPECT_TRUE(hand().Card_rool_out->object().activeInHierarchy()) << what << ": the toggle";
        EXPECT_TRUE(shown(Game_Manger::FixJoy ? "Fix_Joy" : "Joy")) << what << ": the stick";
        EXPECT_TRUE(shown("Att")) << what << ": attack";
        EXPECT_TRUE(shown("Move_Supper")) << what << ": sprint";
    }
    void expectNoErrors() {
        for (const auto& line : h->log()) EXPECT_EQ(line.find("Exception in"), std::string::npos) << line;
    }

    std::unique_ptr<engine::Harness> h;
};

}  // namespace

TEST_F(RunHand, AfterEveryPlayTheToggleRollsTheHandInAndTheRunGoesOn) {
    struct Case {
        const char* what;
        std::array<Card_Ctrl, 3> cards;
        std::function<void(RunHand&)> act;
        int cardsUsed;
    };
    const std::vector<Case> cases{
        {"heal",
         {Card_Ctrl::Add_Heath_Card, Card_Ctrl::Att_Card, Card_Ctrl::Att_Card},
         [](RunHand& t) {
             t.play(0, t.reference({1300, 800}));
         },
         1},
        {"clearing sword",
         {Card_Ctrl::Die_all, Card_Ctrl::Att_Card, Card_Ctrl::Att_Card},
         [](RunHand& t) {
             t.play(0, t.reference({1300, 800}));
         },
         1},
        {"flame",
         {Card_Ctrl::Flame, Card_Ctrl::Att_Card, Card_Ctrl::Att_Card},
         [](RunHand& t) {
             t.play(0, t.onScreen(engine::Vec3{-2, 0, 0}));
         },
         1},
        {"attack",
         {Card_Ctrl::Att_Card, Card_Ctrl::Att_Card, Card_Ctrl::Protect},
         [](RunHand& t) { t.play(0, t.onScreen(t.enemy().transform().position())); },
         1},
        {"bin",
         {Card_Ctrl::Att_Card, Card_Ctrl::Att_Card, Card_Ctrl::Protect},
         [](RunHand& t) {
             t.play(2, t.reference({150, 250}));
         },
         1},
        // The middle card's cancel line is the highest: the bin's picture must lie above it.
        {"onto the bin's picture",
         {Card_Ctrl::Att_Card, Card_Ctrl::Protect, Card_Ctrl::Att_Card},
         [](RunHand& t) { t.play(1, t.onScreen(t.hand().Delete_obj->object())); },
         1},
        {"two cards one after the other",
         {Card_Ctrl::Add_Heath_Card, Card_Ctrl::Speedup, Card_Ctrl::Att_Card},
         [](RunHand& t) {
             t.play(1, t.reference({1300, 800}));
             t.h->seconds(1.5);
             t.play(0, t.reference({1300, 800}));
         },
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start(c.cards);
        rollOut();
        c.act(*this);
        h->seconds(1.5);
        EXPECT_EQ(Total::total->Card_num, c.cardsUsed);
        // Still fanned out for the next card, with the clocks nearly stopped, until the toggle is pressed.
        EXPECT_TRUE(hand().Now_Roll_Out);
        EXPECT_FLOAT_EQ(e().worldClock().timeScale, 0.035f);
        tapToggle();
        h->seconds(1.5);
        expectRunGoesOn(c.what);
        expectNoErrors();
    }
}

TEST_F(RunHand, PlayingTheLastCardRollsTheEmptyHandInByItself) {
    start({Card_Ctrl::Add_Heath_Card, Card_Ctrl::Noon, Card_Ctrl::Noon});
    rollOut();
    play(0, reference({1300, 800}));
    h->seconds(2);
    EXPECT_EQ(hand().cardCount(), 0);
    expectRunGoesOn("the last card");
    expectNoErrors();
}

TEST_F(RunHand, ATappedCardsInformationOpensLargeEnoughToRead) {
    // The panel opens to 0.4291 of its laid size: laid out at a plain 900 points it showed
    // its rules at some 15 points, too small to read.
    start({Card_Ctrl::Att_Card, Card_Ctrl::Add_Heath_Card, Card_Ctrl::Protect});
    rollOut();
    h->tap(onScreen(*hand().Cards.at(1)) + Vec2{0, 20});
    h->seconds(1);
    engine::SceneObject& info = *hand().Card_Mess_game;
    const auto corners = engine::RectTransform::of(info).canvasCorners();
    EXPECT_GT(corners[2].x - corners[0].x, 800);  // about half the screen across
    const engine::Text& rules = *info.get<Card_Mess_Panel>()->Card_mess;
    const auto rulesCorners = engine::RectTransform::of(rules.object()).canvasCorners();
    const float shown = static_cast<float>(rules.fontSize) * (rulesCorners[2].x - rulesCorners[0].x) /
                        engine::RectTransform::of(rules.object()).size.x;
    EXPECT_GE(shown, 30) << "points on the screen";
    EXPECT_EQ(rules.text, "为自己恢复一点生命");
}

TEST_F(RunHand, TheOverflowChoiceEndsWithTheHandBackInThePlayersControl) {
    struct Case {
        const char* what;
        bool throwAway;
    };
    for (const Case c : {Case{"a held card makes room", false}, Case{"the new card is thrown away", true}}) {
        SCOPED_TRACE(c.what);
        start({Card_Ctrl::Att_Card, Card_Ctrl::Att_Card, Card_Ctrl::Protect});
        hand().Add_Card(Card_Ctrl::Speedup, false);
        h->seconds(1);
        // A fifth card drops where the enemy stands.
        hand().Add_New_Card(enemy(), Card_Ctrl::Add_Heath_Card);
        h->seconds(1.5);
        ASSERT_TRUE(hand().Beyond);
        ASSERT_TRUE(hand().Now_Roll_Out);
        if (c.throwAway) {
            engine::SceneObject* thrower = h->find("Throw");
            ASSERT_NE(thrower, nullptr);
            h->tap(onScreen(*thrower));
        } else {
            play(3, reference({1300, 800}));
        }
        h->seconds(2);
        EXPECT_FALSE(hand().Beyond);
        EXPECT_EQ(hand().cardCount(), 4);
        tapToggle();
        h->seconds(1.5);
        expectRunGoesOn(c.what);
        expectNoErrors();
    }
}

TEST_F(RunHand, AnAttackCardDroppedStraightOntoTheEnemyStrikesIt) {
    // However the card is taken and however fast it is let go, the marker is under the
    // pointer and finds the enemy there.
    struct Case {
        const char* what;
        Vec2 grab;  // from the card's centre, screen pixels
        int steps;  // frames from the hand to the enemy
    };
    for (const Case c : {Case{"in one move", {0, 0}, 1}, Case{"taken by its top, in one move", {0, 60}, 1},
                         Case{"taken by its corner, in three moves", {-40, 70}, 3}}) {
        SCOPED_TRACE(c.what);
        start({Card_Ctrl::Att_Card, Card_Ctrl::Att_Card, Card_Ctrl::Protect});
        rollOut();
        Normal_Enemy& target = *enemy().get<Normal_Enemy>();
        const int health = target.Heath;
        DragUI& drag = *hand().Cards.at(0)->get<DragUI>();
        engine::SceneObject& marker = *drag.Icon;
        const Vec2 from = onScreen(*hand().Cards.at(0)) + c.grab;
        const Vec2 to = onScreen(enemy().transform().position());
        e().input().pointerDown(3, from);
        h->frames(1);
        for (int i = 1; i <= c.steps; ++i) {
            e().input().pointerMove(3, from + (to - from) * (static_cast<float>(i) / static_cast<float>(c.steps)));
            h->frames(1);
        }
        // While held there the marker shows over the enemy and the enemy lights up under it.
        EXPECT_TRUE(marker.activeInHierarchy());
        EXPECT_TRUE(marker.get<Icon_Find>()->Find_emeny);
        EXPECT_EQ(marker.get<Icon_Find>()->target.get(), &enemy());
        e().input().pointerUp(3, to);
        h->seconds(0.5);
        EXPECT_EQ(Total::total->Card_num, 1);
        EXPECT_LT(target.Heath, health);
        EXPECT_FALSE(hand().No_find->activeSelf());
        expectNoErrors();
    }
}

TEST_F(RunHand, ACardHeldOverItsTargetGoesWholeSoTheMarkerShowsAndComesBackWholeOffIt) {
    start({Card_Ctrl::Att_Card, Card_Ctrl::Att_Card, Card_Ctrl::Protect});
    rollOut();
    engine::SceneObject& card = *hand().Cards.at(0);
    Card& face = *card.get<Card>();
    engine::Image& frame = *card.get<engine::Image>();
    const Vec2 from = onScreen(card) + Vec2{0, 20};
    const Vec2 over = onScreen(enemy().transform().position());
    const Vec2 floor = onScreen(engine::Vec3{-4, -2, 0});
    e().input().pointerDown(3, from);
    h->frames(1);
    for (int i = 1; i <= 4; ++i) {
        e().input().pointerMove(3, from + (over - from) * (static_cast<float>(i) / 4));
        h->frames(1);
    }
    h->seconds(0.8);
    // No empty frame over the enemy: the picture, its frame and its words are all gone.
    EXPECT_NEAR(face.Card_Image->color.a, 0, 0.02f);
    EXPECT_NEAR(frame.color.a, 0, 0.02f);
    EXPECT_NEAR(face.Name_text->color.a, 0, 0.02f);
    EXPECT_NEAR(face.Tile_text->color.a, 0, 0.02f);

    e().input().pointerMove(3, floor);
    h->seconds(0.8);
    EXPECT_NEAR(face.Card_Image->color.a, 0.7f, 0.02f);
    EXPECT_NEAR(frame.color.a, 1, 0.02f);
    EXPECT_NEAR(face.Name_text->color.a, 1, 0.02f);

    // Back over the enemy and then let go over the floor: the card goes back to the hand whole.
    e().input().pointerMove(3, over);
    h->seconds(0.8);
    e().input().pointerMove(3, floor);
    h->frames(1);
    e().input().pointerUp(3, floor);
    h->seconds(1.0);
    EXPECT_EQ(hand().cardCount(), 3);
    EXPECT_NEAR(frame.color.a, 1, 0.02f);
    EXPECT_NEAR(face.Card_Image->color.a, 1, 0.02f);
    expectNoErrors();
}

TEST_F(RunHand, TheNoTargetNoticeShowsForAMissAndGoesAgain) {
    start({Card_Ctrl::Att_Card, Card_Ctrl::Att_Card, Card_Ctrl::Protect});
    rollOut();
    engine::SceneObject& notice = *hand().No_find;
    EXPECT_FALSE(notice.activeInHierarchy());
    // Let go over the empty floor, far from the enemy.
    play(0, onScreen(engine::Vec3{-4, -2, 0}));
    h->frames(2);
    EXPECT_EQ(hand().cardCount(), 3);
    EXPECT_TRUE(notice.activeInHierarchy());
    h->seconds(1.5);
    EXPECT_FALSE(notice.activeInHierarchy());
    // A second miss shows it again.
    play(0, onScreen(engine::Vec3{-4, -2, 0}));
    h->frames(2);
    EXPECT_TRUE(notice.activeInHierarchy());
    expectNoErrors();
}

TEST_F(RunHand, TheTintedMarksAreDrawnInLightInkSoTheirTintShows) {
    // A tint multiplies the picture: art in near-black ink stays a black blob whatever colour
    // it is given. The marks the interface tints must be drawn light.
    start({Card_Ctrl::Att_Card, Card_Ctrl::Flame, Card_Ctrl::Protect});
    const engine::ArtSet& art = *engine::ArtSet::shared();
    const auto meanBrightness = [&](const engine::SpriteRef& sprite) {
        const engine::ArtSprite* s = sprite ? art.find(sprite->name) : nullptr;
        if (!s) return -1.0;
        double sum = 0;
        int n = 0;
        for (engine::ArtColor px : s->image.pixels()) {
            if (engine::artAlpha(px) == 0) continue;
            sum += (engine::artRed(px) + engine::artGreen(px) + engine::artBlue(px)) / 3.0;
            ++n;
        }
        return n ? sum / n : -1.0;
    };
    std::vector<std::pair<std::string, engine::SpriteRef>> marks{
        {"the no-target notice", hand().No_find->getInChildren<engine::Image>(true)->sprite},
        {"the music-off mark", View_manger::Instace->zt->get<engine::Image>()->sprite},
    };
    for (const auto& card : hand().Cards) {
        DragUI* drag = card->get<DragUI>();
        if (drag && drag->Icon)
            marks.emplace_back("a card's marker", drag->Icon->get<engine::SpriteRenderer>()->sprite);
    }
    ASSERT_EQ(marks.size(), 4u);
    for (const auto& [what, sprite] : marks) EXPECT_GT(meanBrightness(sprite), 160) << what;
}

TEST_F(RunHand, TheMysteryPotionTurnsItsBottleOverOnScreenAndItsOutcomeHolds) {
    start({Card_Ctrl::BuWen_Shiji, Card_Ctrl::Att_Card, Card_Ctrl::Att_Card});
    Player& hero = *Player::Instace;
    const int health = hero.Heath;
    rollOut();
    play(0, reference({1300, 800}));
    h->seconds(1);
    engine::SceneObject* banner = View_manger::Instace->Card_Buff_UI.get();
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->activeInHierarchy());
    const std::string said = banner->getInChildren<engine::Text>()->text;
    if (said == "恢复2点生命") {
        EXPECT_EQ(hero.Heath, health + 2);
    } else if (said == "移动速度增加") {
        EXPECT_FLOAT_EQ(Game_Manger::game_Manger->Speed, 5.5f);
        EXPECT_FLOAT_EQ(Game_Manger::game_Manger->Add_Speed, 7);
    } else if (said == "受到1点伤害") {
        EXPECT_EQ(hero.Heath, health - 1);
    } else {
        ADD_FAILURE() << "the banner says \"" << said << "\"";
    }
    // A second after the outcome it fades for two seconds and goes.
    h->seconds(3.5);
    EXPECT_FALSE(banner->activeInHierarchy());
    expectNoErrors();
}

TEST_F(RunHand, TheLuckCardLightsItsClover) {
    start({Card_Ctrl::Luck_sanye, Card_Ctrl::Att_Card, Card_Ctrl::Att_Card});
    engine::SceneObject* clover = View_manger::Instace->Lucking.get();
    ASSERT_NE(clover, nullptr);
    EXPECT_FALSE(clover->activeInHierarchy());
    rollOut();
    play(0, reference({1300, 800}));
    h->seconds(1);
    EXPECT_TRUE(clover->activeInHierarchy());
    EXPECT_TRUE(Game_Manger::game_Manger->Luck_Sanyecao);
}

namespace {

/// The words a card or popup face prints: its texts that show something.
std::vector<engine::Text*> wordsOn(engine::SceneObject& face) {
    std::vector<engine::Text*> words;
    for (engine::SceneObject* child : face.children())
        if (auto* t = child->get<engine::Text>(); t && child->activeInHierarchy() && !t->text.empty())
            words.push_back(t);
    return words;
}

/// Every word lies inside the face's rectangle, clear of its rim, and the category word is
/// printed at one place (a shadow under it is the same place).
void expectFaceReadsOnce(engine::SceneObject& face, const std::string& category, const std::string& what) {
    const engine::Vec2 half = engine::RectTransform::of(face).size * 0.5f;
    constexpr float kRim = 2;
    std::vector<engine::Vec2> wordPlaces;
    for (engine::Text* t : wordsOn(face)) {
        const engine::Vec3 at = t->object().transform().localPosition();
        const engine::Vec2 size = engine::RectTransform::of(t->object()).size;
        EXPECT_LE(std::abs(at.x) + size.x / 2, half.x - kRim) << what << ": \"" << t->text << "\" runs over the side";
        EXPECT_LE(std::abs(at.y) + size.y / 2, half.y - kRim)
            << what << ": \"" << t->text << "\" runs over the top or bottom";
        if (t->text == category) wordPlaces.push_back({at.x, at.y});
    }
    ASSERT_FALSE(wordPlaces.empty()) << what;
    for (const engine::Vec2 p : wordPlaces)
        EXPECT_LT(engine::distance(p, wordPlaces[0]), 1.5f) << what << ": \"" << category << "\" twice";
}

}  // namespace

TEST_F(RunHand, CardFacesPrintTheirWordsOnceInsideTheFrameAndTheTuckedHandShowsNone) {
    start({Card_Ctrl::Att_Card, Card_Ctrl::Add_Heath_Card, Card_Ctrl::Nojurct});
    // Tucked at the edge the cards lie on their side: no sideways words.
    for (const auto& card : hand().Cards)
        for (engine::Text* t : wordsOn(*card)) EXPECT_FLOAT_EQ(t->color.a, 0) << "tucked: " << t->text;

    rollOut();
    const std::array<const char*, 3> category{"Attack", "Buff", "Buff"};
    for (std::size_t i = 0; i < 3; ++i) {
        engine::SceneObject& card = *hand().Cards.at(i);
        for (engine::Text* t : wordsOn(card)) EXPECT_FLOAT_EQ(t->color.a, 1) << "fanned: " << t->text;
        expectFaceReadsOnce(card, category[i], "card " + std::to_string(i));
    }

    // A new card's popup reads the same way.
    hand().Add_New_Card(enemy(), Card_Ctrl::Flame);
    h->frames(2);
    engine::SceneObject* popup = h->find("New_Card");
    ASSERT_NE(popup, nullptr);
    expectFaceReadsOnce(*popup, "Attack", "the popup");
}

TEST_F(RunHand, EveryButtonOfTheTopBarIsAButtonWithItsOwnPicture) {
    start({Card_Ctrl::Att_Card, Card_Ctrl::Att_Card, Card_Ctrl::Protect});
    std::vector<std::string> faces;
    for (const char* name : {"Joy_button", "Main_button", "Music_button", "Stop_Button"}) {
        engine::SceneObject* o = h->find(name);
        ASSERT_NE(o, nullptr) << name;
        EXPECT_TRUE(o->activeInHierarchy()) << name;
        const engine::Image* face = o->get<engine::Image>();
        ASSERT_TRUE(face && face->sprite) << name;
        // A bare ring up there reads as a hole in the bar, not as a button.
        EXPECT_EQ(face->sprite->name.rfind("ui/button/", 0), 0u) << name << " shows " << face->sprite->name;
    }
}

TEST_F(RunHand, ANewCardLandingInTheFannedHandTucksItAndGivesTheControlsBack) {
    start({Card_Ctrl::Att_Card, Card_Ctrl::Protect, Card_Ctrl::Noon});
    rollOut();
    // The enemy drops a card, as it does when a card slays it.
    hand().Add_New_Card(enemy(), Card_Ctrl::Add_Heath_Card);
    h->seconds(2);
    EXPECT_EQ(hand().cardCount(), 3);
    expectRunGoesOn("a new card landed");
    expectNoErrors();
}

TEST_F(RunHand, TheTeleportScrollNeverPutsTheHeroInsideTheLeftWall) {
    // The scroll's window reaches x = -6.2, a unit past the room's left side at -5.2.
    start({Card_Ctrl::ChuanSong, Card_Ctrl::Att_Card, Card_Ctrl::Att_Card});
    rollOut();
    play(0, onScreen({-6.0f, 0, 0}));
    h->seconds(1);
    EXPECT_EQ(hand().cardCount(), 2);  // the scroll is spent
    const float x = Player::Instace->transform().position().x;
    EXPECT_GE(x - 0.3f, -5.2f);  // his body, 0.6 wide, stays in the room
    EXPECT_LT(x, -4.0f);         // as far as the wall lets him
    expectNoErrors();
}

TEST_F(RunHand, TheTeleportScrollSendsTheHeroWhereThePlayerPoints) {
    start({Card_Ctrl::ChuanSong, Card_Ctrl::Att_Card, Card_Ctrl::Att_Card});
    rollOut();
    const engine::Vec3 there{2, 1, 0};
    play(0, onScreen(there));  // taken above its centre, as a thumb takes it
    h->seconds(1);
    EXPECT_EQ(hand().cardCount(), 2);
    EXPECT_NEAR(Player::Instace->transform().position().x, there.x, 0.05);
    EXPECT_NEAR(Player::Instace->transform().position().y, there.y, 0.05);
    expectNoErrors();
}
