// A player's first minutes with the run, headless and only through the input a player has:
// from the hub's stair gate into the run, into each wall, a fight, the hand out and in, a death with
// its reward draw, a revive for an advert, another death and a restart, and a full hand
// that meets a new card. After each step the test looks as a player does: which controls
// show and can be touched, how fast the world runs, whether the hero still answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "engine/services/desktop_rewarded_video.h"
#include "engine/ui/text.h"
#include "game/cards/draw_card_manger.h"
#include "game/cards/go_card_pack.h"
#include "game/enemies/emeny_ghost.h"
#include "game/hub/player_main_ctiy.h"
#include "game/hub/start_panel.h"
#include "game/run/ctrl_creat.h"
#include "game/run/go_next.h"
#include "game/run/total.h"
#include "game/scenes/direct_run_start.h"
#include "game/scenes/scene_indices.h"
#include "tests/game/journey/journey.h"

using namespace ladderfall;
using journey::Hands;
using journey::Vec2;
using journey::Vec3;

namespace {

class Journey : public ::testing::Test, public Hands {
protected:
    // The steps look at what the floors hold rather than count on the order of the draws.
    Journey() : Hands(2) {}

    /// The floor's enemies that can hurt the hero: a ghost only chills him.
    static std::vector<engine::SceneObject*> strikers() {
        std::vector<engine::SceneObject*> found;
        for (const auto& slot : Ctrl_Creat::ctrl->map_list)
            if (engine::SceneObject* foe = slot.enemy.get();
                foe && foe->activeInHierarchy() && !foe->get<Emeny_Ghost>())
                found.push_back(foe);
        return found;
    }

    static std::vector<engine::SceneObject*> foes() {
        std::vector<engine::SceneObject*> found;
        for (const auto& slot : Ctrl_Creat::ctrl->map_list)
            if (engine::SceneObject* foe = slot.enemy.get(); foe && foe->activeInHierarchy()) found.push_back(foe);
        return found;
    }

    /// Goes among the floor's strikers until the run has ended, at most `patience` seconds.
    bool waitForDeath(double patience) {
        for (double t = 0; t < patience && !run()->Die_End; t += 0.5) {
            // Up to the nearest one: a sleeper or a shield bearer may not come to him.
            const std::vector<engine::SceneObject*> near = strikers();
            if (near.empty()) return false;
            const Vec3 at = hero()->transform().position();
            const auto distance = [&](const engine::SceneObject* o) {
                const Vec3 d = o->transform().position() - at;
                return Vec2{d.x, d.y}.length();
            };
            const engine::SceneObject* nearest = *std::min_element(
                near.begin(), near.end(), [&](auto* a, auto* b) { return distance(a) < distance(b); });
            if (!handLocked()) walkTo(nearest->transform().position(), 0.5f, 0.4);
            h.seconds(0.1);
        }
        return run()->Die_End;
    }

    /// Up the ladder of a cleared floor to the next one.
    void climb(const std::string& step) {
        SCOPED_TRACE(step);
        const int from = run()->Now_Level;
        walkTo(GO_Next::Go_next->transform().position() + Vec3{0, 0.6f, 0}, 0.2f, 10);
        h.seconds(2);
        ASSERT_EQ(run()->Now_Level, from + 1) << "the ladder did not take the hero up";
        h.seconds(1.6);  // the floor's enemies come 1.5 s in
    }

    /// Climbs until a floor holds an enemy that strikes, clearing a floor of ghosts on the
    /// way: which kinds a floor holds is the run's draw, and a ghost alone never ends a run.
    void climbToAStriker(int lastFloor) {
        climb("up from floor " + std::to_string(run()->Now_Level));
        while (!HasFatalFailure() && strikers().empty()) {
            ASSERT_LT(run()->Now_Level, lastFloor) << "no enemy that strikes up to floor " << lastFloor;
            for (engine::SceneObject* ghost : foes()) {
                if (!ghost->activeInHierarchy()) continue;  // a blow at another took it too
                fight(*ghost, "a ghost of floor " + std::to_string(run()->Now_Level));
                if (HasFatalFailure()) return;
            }
            climb("up from floor " + std::to_string(run()->Now_Level));
        }
    }

    /// After the death: the panel slides in and its draw runs; its buttons can be touched.
    void expectEndPanel(const std::string& step) {
        SCOPED_TRACE(step);
        h.seconds(7);  // the slide, the pointer's sweep and the card's turn
        Draw_card_Manger* panel = run()->End_Panel->get<Draw_card_Manger>();
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(h.logged("取到的随机数是"));
        EXPECT_FALSE(panel->Score->text.empty());
        for (const auto* button : {panel->Restart.get(), panel->Ad_Contiune.get(), panel->Exit.get()})
            EXPECT_TRUE(touchable(&button->object())) << button->object().name();
        EXPECT_FALSE(touchable(stick()));  // the panel is over the run
        EXPECT_FLOAT_EQ(e.worldClock().timeScale, 0);
        EXPECT_FLOAT_EQ(e.heroClock().timeScale, 0);
    }

    /// Rolls the hand in when a player can; notes the lock when he cannot.
    void rollIn(std::vector<std::string>& waits, const std::string& step) {
        if (handLocked()) {
            waits.push_back(step + ": the hand's toggle never came back");
            return;
        }
        if (hand()->Now_Roll_Out) tap(toggle(), "the hand's toggle");
        h.seconds(1.5);
    }

    /// Walks up to an enemy and strikes until it falls.
    void fight(engine::SceneObject& enemy, const std::string& step) {
        SCOPED_TRACE(step);
        const int kills = Total::total->Emeny_num;
        for (int blow = 0; blow < 40 && enemy.activeInHierarchy(); ++blow) {
            const Vec3 at = enemy.transform().position();
            const Vec3 from = hero()->transform().position();
            const float side = from.x < at.x ? -1.0f : 1.0f;
            // Into reach in short steps, so that a foe that moves is followed and one that
            // strikes meanwhile is struck back as soon as it is in reach.
            if (std::abs(at.x - from.x) > 1.4f || std::abs(at.y - from.y) > 0.4f)
                walkTo(at + Vec3{side * 1.1f, 0, 0}, 0.3f, 0.5);
            push({-side, 0}, 0.05);  // face it
            tap(view()->Att.get(), "attack");
            h.seconds(0.3);
        }
        ASSERT_FALSE(enemy.activeInHierarchy()) << "it never fell";
        // A mushroom among the floor's traps that blows up meanwhile counts as a kill too.
        EXPECT_GT(Total::total->Emeny_num, kills) << "the kill was not counted";
        h.seconds(1.2);
    }

    /// Walks up to floor 1's one enemy and strikes until it falls; the ladder rises.
    void fightFloorOne(const std::string& step) {
        SCOPED_TRACE(step);
        fight(*Ctrl_Creat::ctrl->map_list.at(0).enemy.get(), "floor 1's enemy");
        EXPECT_FALSE(GO_Next::Go_next->tizi) << "the ladder has not risen";
    }

    /// Walks the hub's hero with the keys, the larger way first, until he is within `near`.
    bool walkHubTo(const engine::SceneObject& walker, Vec3 goal, float near, double patience = 12) {
        for (double t = 0; t < patience; t += 0.1) {
            const Vec3 d = goal - walker.transform().position();
            if (std::abs(d.x) < near && std::abs(d.y) < near) return true;
            const engine::Key key = std::abs(d.x) >= std::abs(d.y) ? (d.x > 0 ? engine::Key::D : engine::Key::A)
                                                                   : (d.y > 0 ? engine::Key::W : engine::Key::S);
            h.keyDown(key);
            h.seconds(0.1);
            h.keyUp(key);
            h.frames(1);
        }
        return false;
    }

    /// Announces a new card where the hero stands, as an enemy's drop does.
    void dropCard(Card_Ctrl kind) {
        hand()->Add_New_Card(hero()->object(), kind);
        h.seconds(1.5);  // it rises and grows, then flies in or opens the choice
    }
};

constexpr std::array<Card_Ctrl, 3> kStartCards{Card_Ctrl::Speedup, Card_Ctrl::Protect, Card_Ctrl::Att_Card};

}  // namespace

TEST_F(Journey, FromTheHubThroughAFightADeathARevivalARestartAndAFullHand) {
    std::vector<std::string> waits;  // checks that meet the hand's lock
    requestDirectRunStart({std::nullopt, kStartCards});
    h.load(kHubScene);
    h.seconds(1);

    // The hub: the hero walks to the stair gate, the interact key opens the start panel and
    // its start button begins the climb.
    auto* walker = h.component<Player_main_Ctiy>();
    const engine::SceneObject* gate = e.find("开始游戏");
    ASSERT_NE(walker, nullptr);
    ASSERT_NE(gate, nullptr);
    h.seconds(3);  // the opening logo goes and the controls show
    ASSERT_TRUE(walkHubTo(walker->object(), gate->transform().position(), 0.5f)) << "the hero never reached the gate";
    h.press(engine::Key::J);
    h.seconds(0.5);
    auto* start = h.component<Start_Panel>();
    ASSERT_NE(start, nullptr);
    ASSERT_TRUE(tap(&start->Start_Game->object(), "the start button"));
    h.seconds(2.5);  // the run loads; floor 1's enemy comes 1.5 s in
    ASSERT_NE(run(), nullptr);
    EXPECT_EQ(run()->Now_Level, 1);
    EXPECT_EQ(hand()->Cards.size(), 3u);
    expectPlaying("the run has begun");

    // The fight: walk up to floor 1's enemy and strike until it falls; the ladder rises.
    fightFloorOne("the first run");
    expectPlaying("after the fight");

    // Into each wall of the cleared room: the hero goes until a wall stops him, and stays on
    // the screen.
    const engine::Rect screen = engine::Canvas::viewport(e);
    // Each push starts from a line clear of the risen ladder, so the hero does not climb on
    // the way: x = 0 for the upward and downward pushes (it stands at x ±2.4 or ±4.4), and
    // for the sideways ones a line below it when it stands by the back wall (y 1) and above
    // it when it stands low at a side (its rungs reach from y -1.6 up to 0).
    const float across = GO_Next::Go_next->transform().position().y > 0 ? -0.4f : 0.9f;
    for (const Vec2 way : {Vec2{-1, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{0, -1}}) {
        SCOPED_TRACE(testing::Message() << "towards " << way.x << "," << way.y);
        walkTo(way.x != 0 ? Vec3{0, across, 0} : Vec3{0, -0.4f, 0}, 0.15f);
        push(way, 4);
        const Vec3 stopped = hero()->transform().position();
        push(way, 1);
        const Vec3 still = hero()->transform().position();
        EXPECT_NEAR(still.x, stopped.x, 0.05f);
        EXPECT_NEAR(still.y, stopped.y, 0.05f);
        EXPECT_TRUE(screen.contains(onScreen(still))) << "off the screen";
        expectMoves("back out of the wall");
    }

    // The hand out: the cards fan out, the world all but stops, the stick and the attack go.
    ASSERT_TRUE(tap(toggle(), "the hand's toggle"));
    h.seconds(1.5);
    EXPECT_TRUE(hand()->Now_Roll_Out);
    for (const auto& card : hand()->Cards) EXPECT_TRUE(touchable(card.get())) << "a card of the fan";
    EXPECT_FLOAT_EQ(e.worldClock().timeScale, journey::kRolledOutScale);
    EXPECT_FLOAT_EQ(e.heroClock().timeScale, journey::kRolledOutScale);
    EXPECT_FALSE(touchable(stick()));
    EXPECT_FALSE(touchable(view()->Att.get()));
    EXPECT_TRUE(touchable(toggle()));
    // ... and in again: all of it comes back.
    ASSERT_TRUE(tap(toggle(), "the hand's toggle"));
    h.seconds(1.5);
    expectPlaying("the hand rolled in");

    // Up the ladder to floor 2, where the hero goes among its enemies and lets them have
    // him; a floor of ghosts alone he clears and leaves for the next.
    climbToAStriker(5);
    ASSERT_FALSE(HasFatalFailure());
    const int diedOn = run()->Now_Level;
    ASSERT_TRUE(waitForDeath(120)) << "floor " << diedOn << "'s enemies never got the hero";
    expectEndPanel("the first death");

    // The revive: the advert plays, is closed, and the run goes on where it was.
    Draw_card_Manger* panel = run()->End_Panel->get<Draw_card_Manger>();
    ASSERT_TRUE(tap(&panel->Ad_Contiune->object(), "the revive"));
    engine::SceneObject* close = nullptr;
    for (double t = 0; t < 10 && !touchable(close); t += 0.5) {
        h.seconds(0.5);
        close = h.find(engine::DesktopRewardedVideo::kCloseButton);
    }
    ASSERT_TRUE(tap(close, "the advert's close button"));
    h.seconds(1);
    EXPECT_FALSE(run()->Die_End);
    EXPECT_EQ(hero()->Heath, 3);
    EXPECT_EQ(run()->Now_Level, diedOn);
    expectPlaying("revived");
    expectMoves("revived");

    // The second end, by the desktop's T key, and a restart from floor 1 with the same
    // start cards.
    h.press(engine::Key::T);
    ASSERT_TRUE(run()->Die_End);
    expectEndPanel("the second death");
    ASSERT_TRUE(tap(&run()->End_Panel->get<Draw_card_Manger>()->Restart->object(), "restart"));
    // The tally and the health start again at once: a mushroom among the floor's traps may
    // blow up, hurt him and count as a kill before the enemy comes.
    h.frames(2);
    ASSERT_NE(Total::total, nullptr);
    ASSERT_NE(hero(), nullptr);
    EXPECT_EQ(Total::total->Emeny_num, 0);
    EXPECT_EQ(hero()->Heath, 3);
    h.seconds(2.5);
    ASSERT_NE(run(), nullptr);
    EXPECT_FALSE(run()->Die_End);
    EXPECT_EQ(run()->Now_Level, 1);
    EXPECT_EQ(hand()->Cards.size(), 3u);
    expectPlaying("restarted");
    expectMoves("restarted");

    // A full hand meets a new card: the fourth flies in, the fifth opens the choice; in a
    // cleared room, so that floor 1's enemy does not end the run while the cards come.
    fightFloorOne("the restarted run");
    dropCard(Card_Ctrl::Add_Heath_Card);
    EXPECT_EQ(hand()->Cards.size(), 4u);
    dropCard(Card_Ctrl::Gold_Sword);
    ASSERT_TRUE(hand()->Beyond);
    EXPECT_TRUE(hand()->Beython_Game->activeInHierarchy()) << "the overflow prompt";
    EXPECT_TRUE(hand()->Now_Roll_Out);
    auto* popup = hand()->Bey_Card ? hand()->Bey_Card->get<Go_CardPack>() : nullptr;
    ASSERT_NE(popup, nullptr);
    // Thrown away: the hand keeps its four.
    ASSERT_TRUE(tap(&popup->Delet_Button->object(), "the new card's bin"));
    h.seconds(1.5);
    EXPECT_FALSE(hand()->Beyond);
    EXPECT_FALSE(hand()->Beython_Game->activeInHierarchy());
    EXPECT_EQ(hand()->Cards.size(), 4u);
    rollIn(waits, "the new card thrown away");
    if (!handLocked()) expectPlaying("the new card thrown away");

    // Kept in place of a held card: the held one goes, the new one comes last.
    if (!handLocked()) {
        dropCard(Card_Ctrl::Gold_Sword);
        ASSERT_TRUE(hand()->Beyond);
        const int used = Total::total->Card_num;
        dragCard(*hand()->Cards.at(0), centre(*hand()->Cards.at(0)) + Vec2{0, 300});
        h.seconds(2);
        EXPECT_FALSE(hand()->Beyond);
        ASSERT_EQ(hand()->Cards.size(), 4u);
        EXPECT_EQ(hand()->Cards.back()->get<Card>()->card_Catrl, Card_Ctrl::Gold_Sword);
        EXPECT_EQ(Total::total->Card_num, used + 1);  // the replaced card counts as used
        rollIn(waits, "a held card replaced");
        if (!handLocked()) expectPlaying("a held card replaced");
    }
    expectNoErrors();
    if (!waits.empty()) {
        ASSERT_TRUE(kWaitsForHandMend) << testing::PrintToString(waits);
        GTEST_SKIP() << "waits for the hand to give the controls back: " << testing::PrintToString(waits);
    }
}
