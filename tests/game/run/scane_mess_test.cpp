/*
 * Checks the cross-scene record against a real save store in a headless engine: the owned cards
 * and their seals, the three start cards, and the key, gold, best score and time it reads at its
 * start. A test either sets the card list directly and asks at once, or puts files in place and
 * then steps one frame, which is when the record loads. The files have to be ready before that
 * frame. Damaged files, and a second record arriving with a new scene, are covered towards the
 * end.
 */
#include "game/run/scane_mess.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/headless/harness.h"
#include "game/persistence/save.h"

namespace ladderfall {
namespace {

using enum Card_Ctrl;

// A save store and a record in an engine that has not stepped yet, so a test can still prepare
// files or see the record unloaded. Members initialise in declaration order: the harness must come
// before the engine reference taken from it, and both before the two components.
struct Record {
    engine::Harness h;
    engine::Engine& e = h.engine();
    Save& save = e.create("Save").add<Save>();
    Scane_Mess& mess = e.create("Scane_Mess").add<Scane_Mess>();

    /// A collection of `count` kinds from Att_Card on, the first `sealed` of them sealed.
    static std::vector<Cards_Type> collection(int count, int sealed = 0) {
        std::vector<Cards_Type> cards;
        // Kinds start at 1 and wrap after kLastCardKind, so a long collection repeats kinds
        // instead of casting past the last one. With count 12 and sealed 2, entries 0 and 1 are
        // sealed and the other ten are open.
        for (int i = 0; i < count; ++i) cards.push_back({static_cast<Card_Ctrl>(1 + i % kLastCardKind), i < sealed});
        return cards;
    }
};

TEST(Scane_Mess, LockSlotsGrowWithTheCollection) {
    struct Case {
        int owned;
        int slots;
    };
    // The steps are uneven: one slot at 10 cards, then one more at 12, 15, 17, 18 and 20, and 25
    // cards still give 6. Counts such as 11, 14, 16 and 19 pin the places where nothing is gained.
    const Case cases[] = {{0, 0},  {9, 0},  {10, 1}, {11, 1}, {12, 2}, {14, 2}, {15, 3},
                          {16, 3}, {17, 4}, {18, 5}, {19, 5}, {20, 6}, {25, 6}};
    Record r;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.owned);
        r.mess.card_type_list = Record::collection(c.owned);
        EXPECT_EQ(r.mess.FS_NUm(), c.slots);
        EXPECT_EQ(r.mess.Get_Leftover_Fs(), c.slots);
        EXPECT_EQ(r.mess.Get_ALL_Num(), c.owned);
    }
}

TEST(Scane_Mess, LeftoverSlotsGoNegativeWhenTheCollectionShrinksBelowItsSeals) {
    Record r;
    r.mess.card_type_list = Record::collection(12, 2);
    EXPECT_EQ(r.mess.Get_Lock_num(), 2);
    EXPECT_EQ(r.mess.Get_Leftover_Fs(), 0);
    r.mess.card_type_list = Record::collection(10, 2);
    // Ten cards grant one slot while two seals remain, so 1 - 2 = -1. The result is not clamped at
    // 0, and a caller has to expect a negative count.
    EXPECT_EQ(r.mess.Get_Leftover_Fs(), -1);
}

TEST(Scane_Mess, SealingMarksEveryEntryOfTheKindAndStoresTheList) {
    Record r;
    // Two entries of one kind with another between them show that sealing does not stop at the
    // first match.
    r.mess.card_type_list = std::vector<Cards_Type>{{Att_Card, false}, {Protect, false}, {Att_Card, false}};
    r.mess.Card_List_Set_Lock(Att_Card, true);
    const std::vector<Cards_Type> sealed{{Att_Card, true}, {Protect, false}, {Att_Card, true}};
    EXPECT_EQ(*r.mess.card_type_list, sealed);
    EXPECT_EQ(r.save.load(), sealed);
    EXPECT_TRUE(r.mess.Get_FS(Att_Card));
    EXPECT_FALSE(r.mess.Get_FS(Protect));
    EXPECT_FALSE(r.mess.Get_FS(Flame));  // not owned

    r.mess.Set_Can_List();
    EXPECT_EQ(r.mess.Can_card_list, (std::vector<Cards_Type>{{Protect, false}}));
    r.mess.Card_List_Set_Lock(Att_Card, false);
    r.mess.Set_Can_List();
    // All three entries are open again. The list is rebuilt by the call: adding to the one entry
    // left from before would give 4.
    EXPECT_EQ(r.mess.Can_card_list.size(), 3u);
}

TEST(Scane_Mess, AnAbsentListAnswersEmptyAndIsNeverWritten) {
    Record r;  // before its first frame nothing has been loaded
    ASSERT_FALSE(r.mess.card_type_list.has_value());
    // Sealing with no list does nothing: it neither creates a list nor, as the last check
    // confirms, writes a file.
    r.mess.Card_List_Set_Lock(Att_Card, true);
    EXPECT_FALSE(r.mess.card_type_list.has_value());
    EXPECT_FALSE(r.mess.Get_FS(Att_Card));
    EXPECT_EQ(r.mess.Get_Lock_num(), 0);
    EXPECT_EQ(r.mess.Get_ALL_Num(), 0);
    EXPECT_EQ(r.mess.FS_NUm(), 0);
    r.mess.Set_Can_List();
    EXPECT_TRUE(r.mess.Can_card_list.empty());
    EXPECT_FALSE(std::filesystem::exists(r.h.dataDirectory() / "SaveData.dat"));
}

TEST(Scane_Mess, StartCardSlotsOneToThree) {
    Record r;
    r.mess.Set_Card_Type(1, Flame);
    r.mess.Set_Card_Type(2, Protect);
    r.mess.Set_Card_Type(3, cold);
    // Slots outside 1 to 3 are ignored. These calls come last, so a Bow written into a real slot
    // would show below.
    r.mess.Set_Card_Type(0, Bow);
    r.mess.Set_Card_Type(4, Bow);
    EXPECT_EQ(r.mess.card1, Flame);
    EXPECT_EQ(r.mess.card2, Protect);
    EXPECT_EQ(r.mess.card3, cold);
}

TEST(Scane_Mess, TheFirstFrameLoadsTheStoredRecord) {
    Record r;
    r.save.Save_Data_Init_card({Flame, Noon, Protect});
    r.save.save_Key(1);
    r.save.Save_Model_time(95);
    r.save.Save_Data({{Flame, false}, {Protect, true}});
    r.h.frames(1);
    EXPECT_EQ(r.mess.card1, Flame);
    EXPECT_EQ(r.mess.card2, Noon);
    EXPECT_EQ(r.mess.card3, Protect);
    EXPECT_TRUE(r.mess.key);
    EXPECT_FLOAT_EQ(r.mess.Model_Max_Time, 95);
    EXPECT_EQ(r.mess.card_type_list, (std::vector<Cards_Type>{{Flame, false}, {Protect, true}}));
}

TEST(Scane_Mess, AFreshInstallationOwnsOneAttackCard) {
    Record r;
    r.h.frames(1);
    EXPECT_FALSE(r.mess.key);
    EXPECT_FLOAT_EQ(r.mess.Model_Max_Time, 0);
    EXPECT_EQ(r.mess.card_type_list, (std::vector<Cards_Type>{{Att_Card, false}}));
}

TEST(Scane_Mess, ADamagedCollectionFileLeavesTheRunOneAttackCardAndTheRestOfTheRecord) {
    // Without a drop pool no enemy ever dropped a card and the hand stayed empty all run.
    Record r;
    r.save.Save_Data_Gold(120);
    r.save.Save_Data_Init_card({Flame, Noon, Protect});
    const auto file = r.h.dataDirectory() / "SaveData.dat";
    {
        // The inner block closes the stream, so the bytes are in the file before the frame that
        // reads it.
        std::ofstream out(file, std::ios::binary);
        out << "not a save";
    }
    r.h.frames(1);
    EXPECT_EQ(r.mess.card_type_list, (std::vector<Cards_Type>{{Att_Card, false}}));
    EXPECT_EQ(r.mess.Gold, 120);
    EXPECT_EQ(r.mess.card1, Flame);
    r.mess.Set_Can_List();
    EXPECT_EQ(r.mess.Can_card_list.size(), 1u);
    // The damaged bytes are kept whole beside it.
    std::ifstream in(r.h.dataDirectory() / "SaveData.dat.bad", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "not a save");
}

TEST(Scane_Mess, TheFirstRecordSurvivesSceneLoadsAndALaterOneDestroysItself) {
    engine::Harness h;
    engine::Engine& e = h.engine();
    e.registerScene(0, "Hub", [](engine::Engine& engine) {
        engine.create("Save").add<Save>();
        engine.create("Scane_Mess").add<Scane_Mess>();
    });
    e.registerScene(1, "Run", [](engine::Engine& engine) {
        engine.create("Save").add<Save>();
        // The 5 marks the later record: had it replaced the first, Gold would not read 120 at the
        // end.
        engine.create("Scane_Mess").add<Scane_Mess>().Gold = 5;
    });
    h.load(0);
    h.frames(1);
    Scane_Mess* first = Scane_Mess::Instate;
    ASSERT_NE(first, nullptr);
    first->Gold = 120;
    e.loadScene(1);
    h.frames(2);
    ASSERT_EQ(Scane_Mess::Instate, first);
    EXPECT_EQ(first->Gold, 120);
    EXPECT_EQ(h.components<Scane_Mess>().size(), 1u);
}

TEST(Scane_Mess, OneDamagedFileCostsOnlyItsOwnValue) {
    // Every file the record reads at its start, damaged in turn, the others stored as a player left them.
    struct Case {
        const char* file;
    };
    const Case cases[] = {{"SaveData_X.dat"}, {"SaveData_K.dat"}, {"SaveData_Model.dat"},
                          {"SaveData.dat"},   {"SaveData_G.dat"}, {"SaveData_M.dat"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Record r;
        r.save.Save_Data_Init_card({Flame, Noon, Protect});
        r.save.save_Key(1);
        r.save.Save_Model_time(95);
        r.save.Save_Data({{Flame, false}, {Protect, true}});
        r.save.Save_Data_Gold(640);
        r.save.Save_Data_Max(1234);
        const auto damaged = r.h.dataDirectory() / c.file;
        std::filesystem::resize_file(damaged, 20);  // cut short, as a crash mid-copy leaves it
        // The capture keeps what the load prints to stderr out of the test output; the text is
        // dropped, not checked.
        testing::internal::CaptureStderr();
        r.h.frames(1);
        testing::internal::GetCapturedStderr();
        const std::string f = c.file;
        // Card 2 is left out: it was stored as Noon, which is also the fallback, so it could not
        // tell a loaded value from a lost one.
        EXPECT_EQ(r.mess.card1, f == "SaveData_X.dat" ? Noon : Flame);
        EXPECT_EQ(r.mess.card3, f == "SaveData_X.dat" ? Noon : Protect);
        EXPECT_EQ(r.mess.key, f != "SaveData_K.dat");
        EXPECT_FLOAT_EQ(r.mess.Model_Max_Time, f == "SaveData_Model.dat" ? 0 : 95);
        const std::vector<Cards_Type> owned =
            f == "SaveData.dat" ? std::vector<Cards_Type>{{Att_Card, false}}
                                : std::vector<Cards_Type>{{Flame, false}, {Protect, true}};
        EXPECT_EQ(r.mess.card_type_list, owned);
        EXPECT_EQ(r.mess.Gold, f == "SaveData_G.dat" ? 0 : 640);
        EXPECT_EQ(r.mess.MaxScore, f == "SaveData_M.dat" ? 0 : 1234);
        EXPECT_TRUE(std::filesystem::exists(damaged.string() + ".bad"));
    }
}

}  // namespace
}  // namespace ladderfall
