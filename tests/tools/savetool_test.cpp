/*
 * Drives the savetool command line in process, with string streams in place of the console and a
 * temporary directory as the data directory. Tests prepare files with encodeSaveFile or with the
 * tool's own encode, call the fixture's run, then check the exit status, the streams and sometimes
 * the bytes on disk. Status 1 stands for a file or value that cannot be used, 2 for a refused
 * command line.
 */
#include "tools/savetool/savetool.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/headless/temporary_directory.h"
#include "engine/services/atomic_file.h"
#include "game/persistence/save_codec.h"
#include "game/persistence/save_settings.h"

namespace ladderfall {
namespace {

const std::string kKey(kDefaultSaveKey);
// Must have exactly kSaveKeyBytes bytes, or parse refuses it before a file is touched.
const std::string kOtherKey = "Another key text, 32 bytes long!";

class SavetoolTest : public ::testing::Test {
protected:
    engine::TemporaryDirectory dir;
    std::ostringstream out;
    std::ostringstream err;

    std::string file(const std::string& name) const { return (dir.path() / name).string(); }
    // Both streams are emptied first, so an expectation sees the output of the latest call only;
    // text needed later must be copied before the next call.
    int run(std::vector<std::string> args) {
        out.str("");
        err.str("");
        return savetool::run(args, out, err);
    }
    // value() throws when the file does not exist, which fails the test instead of comparing with
    // nothing.
    std::string bytesOf(const std::string& name) const { return engine::readWholeFile(file(name)).value(); }
};

TEST_F(SavetoolTest, DecodePrintsTheValueText) {
    engine::writeFileAtomically(file("SaveData_N.dat"), encodeSaveFile("冒险者", kKey));
    EXPECT_EQ(run({"decode", file("SaveData_N.dat")}), 0);
    EXPECT_EQ(out.str(), "冒险者\n");
}

TEST_F(SavetoolTest, DecodeRefusesAFileItCannotReadAndLeavesItUntouched) {
    const std::string zeros(48, '\0');
    engine::writeFileAtomically(file("SaveData_G.dat"), zeros);
    EXPECT_EQ(run({"decode", file("SaveData_G.dat")}), 1);
    EXPECT_NE(err.str().find(file("SaveData_G.dat")), std::string::npos);
    EXPECT_NE(err.str().find("not a save container"), std::string::npos);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(bytesOf("SaveData_G.dat"), zeros);

    EXPECT_EQ(run({"decode", file("missing.dat")}), 1);
    EXPECT_NE(err.str().find("no such file"), std::string::npos);
}

TEST_F(SavetoolTest, EncodeWritesWhatTheGameReadsUnderEitherKey) {
    EXPECT_EQ(run({"encode", "--text", "1500", "--out", file("SaveData_G.dat")}), 0);
    // Comparing whole files works only while encodeSaveFile gives the same bytes for the same text
    // and key.
    EXPECT_EQ(bytesOf("SaveData_G.dat"), encodeSaveFile("1500", kKey));

    EXPECT_EQ(run({"encode", "--key", kOtherKey, "--text", "[0,1]", "--out", file("SaveData_PL.dat")}), 0);
    EXPECT_EQ(run({"decode", file("SaveData_PL.dat")}), 1);  // not under the default key
    EXPECT_EQ(run({"decode", "--key", kOtherKey, file("SaveData_PL.dat")}), 0);
    EXPECT_EQ(out.str(), "[0,1]\n");
    EXPECT_EQ(err.str().find(kOtherKey), std::string::npos);
}

TEST_F(SavetoolTest, EncodeKeepsAKnownFileReadableUnlessForced) {
    // The text check comes before the write, so a refusal leaves no file behind.
    EXPECT_EQ(run({"encode", "--text", "lots", "--out", file("SaveData_G.dat")}), 2);
    EXPECT_NE(err.str().find("--force"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(file("SaveData_G.dat")));
    EXPECT_EQ(run({"encode", "--force", "--text", "lots", "--out", file("SaveData_G.dat")}), 0);
    EXPECT_EQ(run({"encode", "--text", "anything at all", "--out", file("notes.dat")}), 0);
}

TEST_F(SavetoolTest, ListShowsEveryKnownFileWithItsValueOrWhyNot) {
    engine::writeFileAtomically(file("SaveData.dat"), encodeSaveFile(R"([{"card_type":1,"locking":false}])", kKey));
    // Two different failures: this file does not decrypt under the default key, while the next one
    // decrypts but holds a text that is no health value.
    engine::writeFileAtomically(file("SaveData_G.dat"), encodeSaveFile("1500", kOtherKey));
    engine::writeFileAtomically(file("SaveData_H.dat"), encodeSaveFile("many", kKey));
    // The lambda copies the output, because the second list below empties the stream.
    const std::string listed = [&] {
        EXPECT_EQ(run({"list", dir.path().string()}), 1);  // some files cannot be used
        return out.str();
    }();
    EXPECT_NE(listed.find("SaveData.dat  the card kinds the player owns, each with its sealed flag\n"
                          "    [{\"card_type\":1,\"locking\":false}]\n"),
              std::string::npos);
    EXPECT_NE(listed.find("SaveData_G.dat  gold held\n    cannot be read: the ciphertext does not decrypt"),
              std::string::npos);
    EXPECT_NE(listed.find("SaveData_H.dat  the hero's maximum health\n    many\n    the game cannot use this value"),
              std::string::npos);
    EXPECT_NE(listed.find("SaveData_N.dat  the player's name\n    missing: reads as no name yet\n"), std::string::npos);
    EXPECT_NE(listed.find("SaveData_DDa.dat"), std::string::npos);
    EXPECT_EQ(listed.find(kKey), std::string::npos);
    EXPECT_EQ(bytesOf("SaveData_G.dat"), encodeSaveFile("1500", kOtherKey));

    // With the other key the gold file becomes readable and the two files made with kKey do not,
    // so the status stays 1.
    EXPECT_EQ(run({"list", "--key", kOtherKey, dir.path().string()}), 1);
    EXPECT_NE(out.str().find("SaveData_G.dat  gold held\n    1500\n"), std::string::npos);
}

TEST_F(SavetoolTest, WrongCommandLinesExplainThemselves) {
    // The cases fail at different depths: parse refuses the empty line, the 5-byte key, the
    // missing value and the unknown option; run refuses the unknown command; decode and encode
    // refuse a wrong set of arguments.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"frobnicate"},
        {"decode"},
        {"decode", "a", "b"},
        {"encode", "--text", "1"},
        {"encode", "--out", file("x.dat")},
        {"decode", "--key", "short", file("x.dat")},
        {"decode", "--key"},
        {"list", "--verbose", dir.path().string()},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(args.empty() ? "(nothing)" : args[0]);
        EXPECT_EQ(run(args), 2);
        EXPECT_NE(err.str().find("usage:"), std::string::npos);
    }
    // The refusal names the key's length, 16, and not its text.
    EXPECT_EQ(run({"decode", "--key", "not-the-key-7Rk2", file("x.dat")}), 2);
    EXPECT_EQ(err.str().find("not-the-key-7Rk2"), std::string::npos);  // a key given is never echoed
    EXPECT_EQ(run({"--help"}), 0);
    EXPECT_NE(out.str().find("savetool list"), std::string::npos);
}

}  // namespace
}  // namespace ladderfall
