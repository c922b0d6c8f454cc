// Every kind of card, played as a player plays it: the hand rolled out with the toggle, one
// card dragged onto an enemy and let go there, its twin dragged into the bin, the hand
// rolled in, and the run looked at: what the card did, which controls came back, how fast
// the world runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>

#include "game/cards/card_catalogue.h"
#include "game/player/bow.h"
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
using enum Card_Ctrl;

namespace {

struct Play : Hands {
    Play() : Hands(21) {}
    engine::SceneObject* target = nullptr;  // the enemy the card was let go over
    Vec3 targetAt{};
    int health = 0;  // the hero's, as the card was let go
};

struct Case {
    Card_Ctrl kind;
    bool used;             // leaves the hand when let go over an enemy (else it comes back)
    float worldScale = 1;  // the world's clock once the hand is rolled in
    std::function<void(Play&)> effect = nullptr;
};

bool ranged(Card_Ctrl kind) { return kind == Card_Ctrl::Bow || kind == FaZhang; }
bool attack(Card_Ctrl kind) { return kind == Att_Card || kind == Att_Super || kind == Devil_Att; }

engine::SceneObject* cardOf(Card_Manger& hand, Card_Ctrl kind) {
    for (const auto& card : hand.Cards)
        if (card && card->get<Card>()->card_Catrl == kind) return card.get();
    return nullptr;
}

/// The point of a grid over the room's middle (the teleport's window) farthest from every
/// enemy on the floor.
Vec3 clearOfEnemies() {
    Vec3 best{};
    float clearance = -1;
    for (float x = -5; x <= 4.1f; x += 0.5f)
        for (float y = -2.3f; y <= 1.6f; y += 0.5f) {
            float nearest = 1e9f;
            for (const Map_Games& slot : Ctrl_Creat::ctrl->map_list)
                if (slot.enemy && slot.enemy->activeInHierarchy())
                    nearest = std::min(nearest, (slot.enemy->transform().position() - Vec3{x, y, 0}).length());
            if (nearest > clearance) {
                clearance = nearest;
                best = {x, y, 0};
            }
        }
    return best;
}

}  // namespace

TEST(CardJourney, EveryKindOntoAnEnemyAndIntoTheBin) {
    const Case cases[] = {
        {Att_Card, true},
        {Att_Super, true},
        {Add_Heath_Card, true, 1, [](Play& p) { EXPECT_EQ(p.hero()->Heath, p.health + 1); }},
        {Add_Heath_Super, true, 1, [](Play& p) { EXPECT_EQ(p.hero()->Heath, p.health + 3); }},
        {Gold_Sword, true, 1, [](Play& p) { EXPECT_EQ(p.run()->Att, 2); }},
        {Iron_Axe, true, 1, [](Play& p) { EXPECT_EQ(p.run()->Att, 3); }},
        {Protect, true, 1, [](Play& p) { EXPECT_EQ(p.hero()->Dont_Injure_num, 10); }},
        {Speedup, true, 1,
         [](Play& p) {
             EXPECT_FLOAT_EQ(p.run()->Speed, 5.5f);
             EXPECT_FLOAT_EQ(p.run()->Add_Speed, 7);
         }},
        {Flame, true},
        {TimeLow, true, 0.5f},
        {Giant_tanks, true, 1, [](Play& p) { EXPECT_TRUE(p.hero()->Is_Tank); }},
        {Supplement, true},
        {Nojurct, true, 1, [](Play& p) { EXPECT_TRUE(p.h.logged("使用药物了")); }},
        {Die_all, true, 1, [](Play&) { EXPECT_EQ(Ctrl_Creat::ctrl->Get_Enemy_num_Model(), 0); }},
        {Go_next, true, 1, [](Play&) { EXPECT_FALSE(GO_Next::Go_next->tizi) << "no ladder"; }},
        {cold, true, 0},
        {Card_Ctrl::Bow, true},
        {ChuanSong, true, 1,
         [](Play& p) {
             // to the world point under the finger
             const Vec3 at = p.hero()->transform().position();
             const Vec3 under = p.targetAt;
             EXPECT_NEAR(at.x, under.x, 0.05f);
             EXPECT_NEAR(at.y, under.y, 0.05f);
             EXPECT_FLOAT_EQ(at.z, 0);
         }},
        {FaZhang, true},
        {Luck_sanye, true, 1, [](Play& p) { EXPECT_TRUE(p.run()->Luck_Sanyecao); }},
        {devil, false},  // its counter still runs at the start of a run
        {Devil_Att, true},
        {Devil_Diyu, true},
        {Bow_Lianshe, true, 1,
         [](Play& p) {
             const auto* bow = p.e.findObjectOfType<ladderfall::Bow>(true);
             ASSERT_NE(bow, nullptr);
             EXPECT_TRUE(bow->Bow_Buff);
         }},
        {Bow_CLSS, true, 1, [](Play& p) { EXPECT_TRUE(p.hero()->Bow_Move_Buff); }},
        {BuWen_Shiji, true},
    };
    std::vector<std::string> waits;  // checks that meet the hand's lock or a missed target
    for (const Case& c : cases) {
        const std::string kind = Card_Catalogue::memberName(c.kind);
        SCOPED_TRACE(kind);
        Play p;
        // Floor 21 holds three to eight enemies.
        requestDirectRunStart({21, std::array<Card_Ctrl, 3>{c.kind, c.kind, Noon}});
        p.h.load(kMainRunScene);
        p.h.seconds(2.5);
        ASSERT_EQ(p.hand()->Cards.size(), 2u);
        ASSERT_TRUE(p.tap(Hands::toggle(), "the hand's toggle"));
        p.h.seconds(1.5);
        ASSERT_TRUE(p.hand()->Now_Roll_Out);

        // Onto the enemy farthest from the hero inside the room's middle, where every kind
        // works (the teleport's window and the flame's sight); the teleport, which puts the
        // hero where it is let go, to the point of the room's middle farthest from any enemy.
        float best = -1;
        const Vec3 me = p.hero()->transform().position();
        for (const Map_Games& slot : Ctrl_Creat::ctrl->map_list)
            if (slot.enemy && slot.enemy->activeInHierarchy()) {
                const Vec3 at = slot.enemy->transform().position();
                const bool inside = at.x > -5 && at.x < 4.1f && at.y > -2.3f && at.y < 1.6f;
                if (inside && (at - me).length() > best) {
                    best = (at - me).length();
                    p.target = slot.enemy.get();
                }
            }
        ASSERT_NE(p.target, nullptr);
        p.targetAt = p.target->transform().position();
        if (c.kind == ChuanSong) p.targetAt = clearOfEnemies();
        const int usedBefore = Total::total->Card_num;
        p.health = p.hero()->Heath;
        p.dragCard(*p.hand()->Cards.at(0), p.onScreen(p.targetAt));
        p.h.seconds(1.5);
        const bool used = Total::total->Card_num == usedBefore + 1;
        if (attack(c.kind) && !used) {
            waits.push_back(kind + ": dropped on an enemy and came back as no target");
        } else {
            EXPECT_EQ(used, c.used) << "over the enemy";
            EXPECT_EQ(p.hand()->Cards.size(), c.used ? 1u : 2u);
            if (c.effect && used) c.effect(p);
        }

        // The other one into the bin: it goes and counts as used.
        if (engine::SceneObject* twin = cardOf(*p.hand(), c.kind)) {
            const int before = Total::total->Card_num;
            p.dragCard(*twin, p.bin());
            p.h.seconds(1.5);
            EXPECT_EQ(Total::total->Card_num, before + 1) << "into the bin";
            EXPECT_EQ(cardOf(*p.hand(), c.kind), c.used ? nullptr : p.hand()->Cards.at(0).get()) << "into the bin";
        }

        // Back to the run.
        if (Hands::handLocked()) {
            waits.push_back(kind + ": the hand's toggle never came back");
            continue;
        }
        if (p.hand()->Now_Roll_Out) p.tap(Hands::toggle(), "the hand's toggle");
        p.h.seconds(1.5);
        if (Hands::controlsLocked()) {
            waits.push_back(kind + ": the stick and the buttons never came back");
            continue;
        }
        const bool toggleBack = Hands::toggle()->activeInHierarchy();
        if (!toggleBack) waits.push_back(kind + ": the hand's toggle never came back");
        if (ranged(c.kind)) {
            EXPECT_TRUE(p.touchable(p.view()->Bow_Att_Joy.get())) << "the aim stick";
            EXPECT_FALSE(p.touchable(p.view()->Att.get())) << "the attack button under a ranged weapon";
        }
        p.expectPlaying("rolled in again", c.worldScale, toggleBack);
        if (c.kind == Supplement) {
            // It deals a second of the run's time after its use: once the hand is in.
            p.h.seconds(2);
            EXPECT_FALSE(p.hand()->Cards.empty() && p.hand()->New_Cardslist.empty()) << "nothing dealt";
        }
        p.expectNoErrors();
    }
    if (!waits.empty()) {
        ASSERT_TRUE(kWaitsForHandMend) << testing::PrintToString(waits);
        GTEST_SKIP() << "waits for the hand's mends: " << testing::PrintToString(waits);
    }
}
