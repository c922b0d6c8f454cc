// Floor 40 as a player meets it: the Violin Clown's arrival speech with the world stopped,
// its three musical attacks and their notes, and its defeat and farewell.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "../set_floor_scene.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "game/bosses/bass_boss.h"
#include "game/bosses/move_yinfu.h"
#include "game/bosses/tyxc_dotake.h"
#include "game/hub/ui_view_cotrl.h"
#include "game/run/total.h"
#include "game/scenes/set_floors.h"

namespace ladderfall {
namespace {

using set_floor_test::SetFloorScene;

const std::vector<std::string> kArrival{"这座城堡还会认同我吗?",  "但我再也没有资格拿起那把提琴了",
                                        "不！不！我讨厌那琴声！", "我讨厌这座无法让我安身的城堡！",
                                        "这座城堡只属于小丑",     "不属于一个自作高清的提琴手",
                                        "现在请看好我的表演吧！", "这会是我献给这座城堡最后的乐谱"};
const std::vector<std::string> kFarewell{"从前有把孤独的提琴陪伴着你...",
                                         "但你却抛弃了他",
                                         "...",
                                         "我的提琴？我的提琴在哪...",
                                         "...我听到了这座城堡哭泣的声音",
                                         "...答应我，你会让这座城堡再次响起悠扬的琴声",
                                         "..."};

struct ClownFloor : SetFloorScene {
    ClownFloor() : SetFloorScene(40) {
        toughHero();
        parkHero();
    }
    Bass_Boss& clown() { return *floors().TYXC->get<Bass_Boss>(); }
    TYXC_Dotake& speech() { return *TYXC_Dotake::Instance; }
    std::string line() { return speech().TYXC_Take_Text->text; }
    /// Steps until `until` seconds from now, noting every frame's line and clock scales.
    struct Frame {
        std::string text;
        float world, hero;
    };
    std::vector<Frame> watch(double seconds) {
        std::vector<Frame> out;
        const int n = static_cast<int>(std::lround(seconds * 60));
        for (int i = 0; i < n; ++i) {
            frames(1);
            out.push_back({line(), worldScale(), heroScale()});
        }
        return out;
    }
    /// The lines as they stood when each was done: the text just before it gives way to
    /// something that does not go on from it.
    static std::vector<std::string> wholeLines(const std::vector<Frame>& frames) {
        std::vector<std::string> done;
        for (std::size_t i = 0; i + 1 < frames.size(); ++i) {
            const std::string& now = frames[i].text;
            const std::string& next = frames[i + 1].text;
            if (!now.empty() && next.rfind(now, 0) != 0) done.push_back(now);
        }
        return done;
    }
    /// Past the arrival: bar 0.8 s, panel 0.3 s, 20.5 s of lines, panel 0.3 s.
    void waitForFight() { seconds(22.1); }
    std::vector<Move_Yinfu*> notes() { return e().findObjectsOfType<Move_Yinfu>(); }
};

TEST(ViolinClown, ItsArrivalStopsBothClocksTypesEachLineAndThenTheFightBegins) {
    ClownFloor s;
    EXPECT_TRUE(s.run().Is_boos_Do);
    s.seconds(0.85);  // the bar has opened; the speech has begun
    EXPECT_TRUE(s.floors().TYXC->activeSelf());
    EXPECT_FLOAT_EQ(s.worldScale(), 0);
    EXPECT_FLOAT_EQ(s.heroScale(), 0);
    const engine::Vec3 clownAt = s.clown().transform().position();
    const engine::Vec3 heroAt = s.heroObject().transform().position();

    // A hit during the speech: the health and the bars follow, nothing moves.
    s.clown().Injurd(1, false);
    const auto spoken = s.watch(20.6);
    EXPECT_EQ(ClownFloor::wholeLines(spoken), std::vector<std::string>(kArrival.begin(), kArrival.end() - 1));
    for (const auto& f : spoken) {
        EXPECT_FLOAT_EQ(f.world, 0);
        EXPECT_FLOAT_EQ(f.hero, 0);
    }
    EXPECT_EQ(s.clown().Heath, 9);
    EXPECT_FLOAT_EQ(s.clown().XueTiao->transform().localScale().x, 2.475f);  // 9 × 0.275
    EXPECT_EQ(s.clown().transform().position(), clownAt);
    EXPECT_EQ(s.heroObject().transform().position(), heroAt);
    EXPECT_FLOAT_EQ(s.clown().Timee, 0);
    // The fourth line is typed in 2.5 s and held 2.5 s more: whole for the second half.
    const auto held = std::count_if(spoken.begin(), spoken.end(), [](const auto& f) { return f.text == kArrival[3]; });
    EXPECT_NEAR(static_cast<double>(held) / 60, 2.5, 0.05);

    // About 21.6 s: the last line is done, the hand comes back and the panel closes; 0.3 s
    // later time runs.
    int waited = 0;
    while (!UI_View_Cotrl::Instace->Show_Card_UI->activeSelf() && waited < 40) {
        s.frames(1);
        ++waited;
    }
    EXPECT_LT(waited, 30);
    EXPECT_EQ(s.line(), kArrival.back());
    EXPECT_FLOAT_EQ(s.worldScale(), 0);
    s.seconds(0.25);
    EXPECT_FLOAT_EQ(s.worldScale(), 0);
    s.seconds(0.1);
    EXPECT_FLOAT_EQ(s.worldScale(), 1);
    EXPECT_FLOAT_EQ(s.heroScale(), 1);
    s.seconds(0.5);
    EXPECT_NE(s.clown().transform().position(), clownAt);  // it walks at the hero
    EXPECT_GT(s.clown().Timee, 0.4f);
}

TEST(ViolinClown, EveryThreeSecondsItPlaysOneOfItsThreeAttacks) {
    struct Case {
        int draw;
        int type;       // the notes' flight
        bool parented;  // a ring circles the clown; the volley flies free
        std::size_t count;
    };
    for (const Case c : {Case{0, 1, true, 4}, Case{2, 1, true, 4}, Case{3, 2, true, 4}, Case{5, 2, true, 4},
                         Case{6, 3, false, 3}, Case{9, 3, false, 3}}) {
        SCOPED_TRACE(c.draw);
        ClownFloor s;
        s.waitForFight();
        s.heroObject().setTag("Untagged");  // no note may end on him while they are counted
        Bass_Boss& clown = s.clown();
        clown.Timee = Bass_Boss::kAttackEvery - 0.001f;
        s.queue({c.draw});
        s.frames(1);
        EXPECT_FALSE(clown.Canmove);
        EXPECT_LT(clown.Timee, 0.1f);
        // A ring is there at once; a volley's three notes leave a second apart.
        s.seconds(c.parented ? 0.1 : 2.5);
        const auto notes = s.notes();
        ASSERT_EQ(notes.size(), c.count);
        for (const Move_Yinfu* n : notes) {
            EXPECT_EQ(n->type, c.type);
            EXPECT_EQ(n->object().parent() == &clown.object(), c.parented);
        }
        s.seconds(1.2);
        EXPECT_TRUE(clown.Canmove);  // its clip's end freed it
    }
}

TEST(ViolinClown, RingNotesCircleAtAHundredDegreesASecondAndTheFirstKindFliesOut) {
    for (int type : {1, 2}) {
        SCOPED_TRACE(type);
        ClownFloor s;
        s.waitForFight();
        Bass_Boss& clown = s.clown();
        clown.Atting = true;  // it stands still for the measure
        s.frames(1);
        const engine::Vec3 centre = clown.transform().position();
        clown.Att_Two(type);
        s.frames(1);
        // The note set off at +1.4 on x: 0.9 s later it is 90° round.
        Move_Yinfu* first = nullptr;
        for (Move_Yinfu* n : s.notes())
            if (std::abs(n->transform().position().x - (centre.x + 1.4f)) < 0.1f) first = n;
        ASSERT_NE(first, nullptr);
        engine::Ref<Move_Yinfu> note = first;
        const float start = note->time;
        s.seconds(0.9 - start);
        const engine::Vec3 at = note->transform().position() - centre;
        EXPECT_NEAR(std::atan2(at.y, at.x) * 180 / 3.14159265f, 90, 2);
        EXPECT_NEAR(std::hypot(at.x, at.y), 1.4f, 0.02f);
        if (type == 2) {
            s.seconds(2.7);  // 3.6 s a turn: back where it started
            const engine::Vec3 round = note->transform().position() - centre;
            EXPECT_NEAR(round.x, 1.4f, 0.05f);
            EXPECT_NEAR(round.y, 0, 0.05f);
            s.seconds(1.5);  // gone 5 s after it came
            EXPECT_FALSE(note);
            continue;
        }
        s.seconds(0.2);  // past its second of circling it flies along its own up axis at 7
        const engine::Vec3 from = note->transform().position();
        s.seconds(0.5);
        const engine::Vec3 flown = note->transform().position() - from;
        EXPECT_NEAR(flown.length(), 3.5f, 0.05f);
        const float a = note->transform().rotationZ() * 3.14159265f / 180;
        EXPECT_NEAR(flown.x / flown.length(), -std::sin(a), 0.01f);
        EXPECT_NEAR(flown.y / flown.length(), std::cos(a), 0.01f);
        s.seconds(3);
        EXPECT_FALSE(note);  // a wall stopped it
    }
}

TEST(ViolinClown, NotesHomeFlyStraightCostOneOnTouchAndAnyHitCutsThemDown) {
    ClownFloor s;
    s.waitForFight();
    Bass_Boss& clown = s.clown();
    clown.Atting = true;
    s.toughHero(10);

    // A homing note follows the hero and is gone after 3 s.
    clown.Att_Do();
    s.frames(1);
    ASSERT_EQ(s.notes().size(), 1u);
    engine::Ref<Move_Yinfu> homing = s.notes()[0];
    EXPECT_EQ(homing->object().parent(), nullptr);
    const float before = engine::distance(homing->transform().position(), s.heroObject().transform().position());
    s.seconds(0.5);
    EXPECT_LT(engine::distance(homing->transform().position(), s.heroObject().transform().position()), before);
    s.seconds(2.6);
    EXPECT_FALSE(homing);

    // A note left at its first kind flies at three times where the hero stood, for 2 s.
    s.heroObject().transform().setPosition({-1, -0.5f, 0});
    engine::SceneObject& straight = s.e().instantiate(kNoteTemplates[1], {2, 1, 0});
    engine::Ref<Move_Yinfu> plain = straight.get<Move_Yinfu>();
    s.frames(1);
    s.parkHero();
    s.seconds(0.5);
    const engine::Vec3 way = engine::Vec3{-3, -1.5f, 0} - engine::Vec3{2, 1, 0};
    const engine::Vec3 gone = plain->transform().position() - engine::Vec3{2, 1, 0};
    EXPECT_NEAR(gone.length(), 1.5f + 3.0f / 60, 0.06f);  // 3 a second
    EXPECT_NEAR(gone.x / gone.length(), way.x / way.length(), 0.01f);
    s.seconds(1.6);
    EXPECT_FALSE(plain);

    // The hero's touch costs him 1 and ends the note; his blade, or any hit, cuts one down.
    s.toughHero(10);
    engine::Ref<Move_Yinfu> touching =
        s.e().instantiate(kNoteTemplates[2], s.heroObject().transform().position()).get<Move_Yinfu>();
    touching->type = 2;
    s.frames(3);
    EXPECT_FALSE(touching);
    EXPECT_EQ(s.hero().Heath, 9);
    engine::Ref<Move_Yinfu> cut = s.e().instantiate(kNoteTemplates[3], {1, 1, 0}).get<Move_Yinfu>();
    cut->type = 2;
    s.frames(1);
    cut->Injurd(1, false);
    s.frames(1);
    EXPECT_FALSE(cut);
    EXPECT_EQ(s.hero().Heath, 9);
}

TEST(ViolinClown, ItsDefeatIsRecordedOnceItsFarewellSpokenAndItLiesFallen) {
    struct Case {
        const char* label;
        bool beatenBefore;
    };
    for (const Case c : {Case{"first win", false}, Case{"beaten in an earlier run", true}}) {
        SCOPED_TRACE(c.label);
        ClownFloor s;
        s.waitForFight();
        const auto file = s.h().dataDirectory() / "SaveData_BeatBoss.dat";
        const auto longAgo = std::filesystem::file_time_type(std::chrono::hours(24 * 365 * 30));
        if (c.beatenBefore) {
            s.save().Save_BeatBoos({false, true});
            std::filesystem::last_write_time(file, longAgo);
        }
        const int kills = Total::total->Emeny_num;
        Bass_Boss& clown = s.clown();
        clown.Injurd(10, false);
        s.frames(3);
        EXPECT_FALSE(clown.isDie);  // it dies after its 0.09 s flash
        s.seconds(0.06);
        EXPECT_TRUE(clown.isDie);
        EXPECT_TRUE(s.ladderRaised());
        EXPECT_TRUE(s.ladder().istyxc);
        EXPECT_EQ(Total::total->Emeny_num, kills + 1);
        if (c.beatenBefore) {
            EXPECT_EQ(std::filesystem::last_write_time(file), longAgo);
        }
        EXPECT_TRUE(s.save().load_BeatBosses().tiyinXC);
        EXPECT_FALSE(s.save().load_BeatBosses().duoluoQS);
        ASSERT_EQ(s.highlights().bossesBeaten.size(), 1u);
        EXPECT_EQ(s.highlights().bossesBeaten[0], "提音小丑");
        // Hits after its death touch only the bars.
        clown.Injurd(1, true);
        s.seconds(0.2);
        EXPECT_EQ(Total::total->Emeny_num, kills + 1);

        // The farewell: the world stands still while its seven lines are typed.
        EXPECT_FALSE(s.speech().touxiang->activeSelf());
        auto spoken = s.watch(18.3);
        while (clown.enabled() && spoken.size() < 18 * 60 + 60) {
            const auto more = s.watch(1.0 / 60);
            spoken.push_back(more.back());
        }
        auto said = ClownFloor::wholeLines(spoken);
        if (!said.empty() && said.front() == kArrival.back()) said.erase(said.begin());  // still there as it began
        said.push_back(spoken.back().text);  // the last line stays until the panel has closed
        EXPECT_EQ(said, kFarewell);
        EXPECT_TRUE(s.speech().touxiang->activeSelf());
        EXPECT_FLOAT_EQ(s.worldScale(), 0);
        s.seconds(0.4);
        EXPECT_FLOAT_EQ(s.worldScale(), 1);
        EXPECT_FALSE(clown.enabled());
        EXPECT_FALSE(clown.object().get<engine::Animator>()->enabled());
        EXPECT_EQ(clown.object().get<engine::SpriteRenderer>()->sprite, s.speech().die);
        EXPECT_TRUE(clown.object().activeSelf());  // it stays in the room, fallen
        const engine::Vec3 lies = clown.transform().position();
        s.seconds(4);
        EXPECT_EQ(clown.transform().position(), lies);
        EXPECT_TRUE(s.notes().empty());

        // Leaving by the ladder takes the fallen figure away.
        s.heroObject().transform().setPosition(s.ladder().transform().position());
        s.frames(3);
        EXPECT_EQ(s.run().Now_Level, 41);
        EXPECT_FALSE(clown.object().activeSelf());
    }
}

}  // namespace
}  // namespace ladderfall
