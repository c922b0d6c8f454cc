/*
 * Fixes the JSON text of the structured saves and the rules for reading it back. The writer is
 * compared character by character, so member order, spacing and numeric enumeration values are
 * part of the format. The reader is looser about layout, accepting another member order, blanks
 * and unknown members, but strict about content: a missing member, a wrong type or a value out of
 * range raises SaveFormatError.
 */
#include "game/persistence/save_records.h"

#include <gtest/gtest.h>

#include <functional>

#include "game/persistence/save_error.h"

namespace ladderfall {
namespace {

// Enumerations are written as their numbers, so renumbering Card_Ctrl would change the meaning of
// existing saves. The rows use both ends of the accepted range, Noon as 0 and BuWen_Shiji as 26.
TEST(SaveRecords, WriterIsCompactInDeclarationOrder) {
    using enum Card_Ctrl;
    EXPECT_EQ(toJson(std::vector<Cards_Type>{{Att_Card, false}}), R"([{"card_type":1,"locking":false}])");
    EXPECT_EQ(toJson(std::vector<Cards_Type>{{BuWen_Shiji, true}, {Noon, false}}),
              R"([{"card_type":26,"locking":true},{"card_type":0,"locking":false}])");
    EXPECT_EQ(toJson(std::vector<Cards_Type>{}), "[]");
    EXPECT_EQ(toJson(Init_Card_Save{Att_Card, Noon, Bow}), R"({"card1":1,"card2":0,"card3":17})");
    EXPECT_EQ(toJson(Save_Game{3, 12, 40, 7, 1, {Flame, Protect}}),
              R"({"Heath":3,"Level":12,"Emeny_num":40,"Card_num":7,"Weapon_type":1,"allCard":[9,7]})");
    // Negative health is written as it stands, and an empty hand stays in the text as [] instead
    // of being left out.
    EXPECT_EQ(toJson(Save_Game{-1, 0, 0, 0, 0, {}}),
              R"({"Heath":-1,"Level":0,"Emeny_num":0,"Card_num":0,"Weapon_type":0,"allCard":[]})");
    EXPECT_EQ(toJson(BeatBosses{}), R"({"duoluoQS":false,"tiyinXC":false})");
    EXPECT_EQ(toJson(BeatBosses{true, false}), R"({"duoluoQS":true,"tiyinXC":false})");
    EXPECT_EQ(toJson(std::vector<int>{0}), "[0]");
    EXPECT_EQ(toJson(std::vector<int>{0, 1}), "[0,1]");
}

TEST(SaveRecords, ReaderMatchesMembersByNameInAnyOrder) {
    using enum Card_Ctrl;
    EXPECT_EQ(cardListFromJson(R"([{"locking":true,"card_type":3},{"card_type":26,"locking":false}])"),
              (std::vector<Cards_Type>{{Add_Heath_Card, true}, {BuWen_Shiji, false}}));
    // The text lists card3 first, yet the result is card1 = 5, card2 = 0 and card3 = 2. A reader
    // that went by position would put 2 into card1.
    EXPECT_EQ(initCardSaveFromJson(R"({"card3":2,"card1":5,"card2":0})"), (Init_Card_Save{Gold_Sword, Noon, Att_Super}));
    EXPECT_EQ(saveGameFromJson(R"({"allCard":[1,1],"Weapon_type":2,"Card_num":4,"Emeny_num":9,"Level":31,"Heath":-2})"),
              (Save_Game{-2, 31, 9, 4, 2, {Att_Card, Att_Card}}));
    EXPECT_EQ(beatBossesFromJson(R"({"tiyinXC":true,"duoluoQS":false})"), (BeatBosses{false, true}));
    // Blanks and members the game does not know are no reason to refuse a save.
    EXPECT_EQ(beatBossesFromJson(" {\n\"duoluoQS\" : true, \"extra\":[1], \"tiyinXC\":false }\n"), (BeatBosses{true, false}));
    EXPECT_EQ(integerListFromJson("[0,1]"), (std::vector<int>{0, 1}));
}

TEST(SaveRecords, ReaderRejectsTextsThatDoNotFitTheRecord) {
    using Read = std::function<void(std::string_view)>;
    // The wrappers drop the differing return types, so that one table can hold readers of every
    // record; here it matters only whether the call throws.
    const Read cards = [](std::string_view t) { cardListFromJson(t); };
    const Read init = [](std::string_view t) { initCardSaveFromJson(t); };
    const Read run = [](std::string_view t) { saveGameFromJson(t); };
    const Read bosses = [](std::string_view t) { beatBossesFromJson(t); };
    const Read ints = [](std::string_view t) { integerListFromJson(t); };
    // Several rows sit just outside a limit: card kind 27 follows the last one, 26, and 2147483648
    // is one more than a 32-bit int holds. Others are valid JSON of the wrong shape, such as null
    // or a 0 where a bool belongs. The last row holds two complete lists, so the reader must also
    // look past the first value.
    const std::vector<std::tuple<const char*, Read, const char*>> cases = {
        {"not JSON", cards, R"([{"card_type":1,)"},
        {"empty text", cards, ""},
        {"an object for a list", cards, R"({"card_type":1,"locking":false})"},
        {"a number for an entry", cards, "[1]"},
        {"a text for an enumeration", cards, R"([{"card_type":"Att_Card","locking":false}])"},
        {"a card kind past the last", cards, R"([{"card_type":27,"locking":false}])"},
        {"a negative card kind", cards, R"([{"card_type":-1,"locking":false}])"},
        {"a fraction for an enumeration", cards, R"([{"card_type":1.5,"locking":false}])"},
        {"a number for a bool", cards, R"([{"card_type":1,"locking":0}])"},
        {"a missing member", cards, R"([{"card_type":1}])"},
        {"null", init, "null"},
        {"a missing start card", init, R"({"card1":1,"card2":2})"},
        {"an integer past 32 bits", run, R"({"Heath":2147483648,"Level":1,"Emeny_num":0,"Card_num":0,"Weapon_type":0,"allCard":[]})"},
        {"a hand that is not a list", run, R"({"Heath":3,"Level":1,"Emeny_num":0,"Card_num":0,"Weapon_type":0,"allCard":1})"},
        {"a hand card past the last", run, R"({"Heath":3,"Level":1,"Emeny_num":0,"Card_num":0,"Weapon_type":0,"allCard":[99]})"},
        {"a text for a bool", bosses, R"({"duoluoQS":"true","tiyinXC":false})"},
        {"a text in the character list", ints, R"(["0"])"},
        {"two values", ints, "[0] [1]"},
    };
    for (const auto& [what, read, text] : cases) {
        SCOPED_TRACE(what);
        EXPECT_THROW(read(text), SaveFormatError);
    }
}

}  // namespace
}  // namespace ladderfall
