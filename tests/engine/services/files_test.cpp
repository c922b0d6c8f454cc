// Atomic writes, preferences and settings: nothing half written, bad values named.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include <sys/stat.h>
#include <stdexcept>

#include "engine/headless/temporary_directory.h"
#include "engine/services/atomic_file.h"
#include "engine/services/prefs.h"
#include "engine/services/settings.h"
#include "engine/services/text_resources.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {
// Counts the direct entries of a directory, hidden ones included, so a temporary file left behind
// raises the number.
std::size_t filesIn(const fs::path& dir) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), fs::directory_iterator{}));
}
}  // namespace

TEST(AtomicFile, AWriteStoppedBeforeItsRenameLeavesTheOldFileAndNoTemporary) {
    TemporaryDirectory dir;
    const fs::path file = dir.path() / "prefs.json";
    writeFileAtomically(file, "old");
    AtomicWriteHooks crash;
    // The hook runs when the new text has been written to a temporary file but has not yet taken
    // the real name. Throwing there imitates a crash at the last moment: the old text must remain,
    // and the single directory entry checked below shows that the temporary was removed as the
    // exception passed.
    crash.beforeRename = [](const fs::path&) { throw std::runtime_error("power cut"); };
    EXPECT_THROW(writeFileAtomically(file, "new and longer", crash), std::runtime_error);
    EXPECT_EQ(readWholeFile(file), "old");
    EXPECT_EQ(filesIn(dir.path()), 1u);
    writeFileAtomically(file, "new");
    EXPECT_EQ(readWholeFile(file), "new");
    // A missing file is an ordinary answer, not an error: it gives no value, while the unreadable
    // things in the next test throw.
    EXPECT_EQ(readWholeFile(dir.path() / "missing"), std::nullopt);
    try {
        // The parent directory is not created on demand; the write fails and the message names the
        // full target, so a player can see which path was meant.
        writeFileAtomically(dir.path() / "no-such-dir" / "x", "y");
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("no-such-dir/x"), std::string::npos);
    }
}

TEST(AtomicFile, ReadsTakeOnlyARegularFileUpToTheLimitAndNeverBlock) {
    TemporaryDirectory dir;
    const fs::path at = dir.path() / "save";
    struct Case {
        const char* what;
        std::function<void()> make;
        const char* reason;
    };
    // Each case puts something at the same path that a careless read would handle badly. Opening a
    // FIFO without a writer normally blocks, and /dev/zero never ends, so the kind of file has to
    // be checked rather than just read. The last case is 1048577 bytes, one more than the limit.
    const std::vector<Case> cases = {
        {"a directory", [&] { fs::create_directory(at); }, "is a directory"},
        {"a FIFO with no writer", [&] { ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); }, "is a FIFO, not a regular file"},
        {"a link to an endless device", [&] { fs::create_symlink("/dev/zero", at); },
         "is a device, not a regular file"},
        {"one byte past the limit", [&] { writeFileAtomically(at, std::string(kMaxReadBytes + 1, 'x')); },
         "is larger than 1048576 bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.make();
        try {
            readWholeFile(at);
            ADD_FAILURE() << "read";
        } catch (const FileError& e) {
            EXPECT_EQ(e.reason(), c.reason);
            // The oversized file shares its kind with the directory, the FIFO and the device, so
            // callers can treat them alike and use the reason for the wording.
            EXPECT_EQ(e.kind(), FileError::Kind::NotAFile);
            EXPECT_EQ(std::string(e.what()), at.string() + ": " + c.reason);
        }
        // Frees the path for the next case. For the link this removes the link itself and not the
        // device it points to.
        fs::remove(at);
    }
    // A file of exactly 1048576 bytes is still accepted; the limit is inclusive.
    writeFileAtomically(at, std::string(kMaxReadBytes, 'x'));
    EXPECT_EQ(readWholeFile(at)->size(), kMaxReadBytes);
    fs::create_symlink(at, dir.path() / "link");  // a link to a regular file is read through
    EXPECT_EQ(readWholeFile(dir.path() / "link")->size(), kMaxReadBytes);
    EXPECT_THROW(readWholeFile(at, 10), FileError);  // a caller may ask for less
}

TEST(AtomicFile, OnlyTheTemporariesOfTheNamedFilesAreCleared) {
    TemporaryDirectory dir;
    // Of the four files, only the first is a temporary of prefs.json: a leading dot, the file's
    // name, ".tmp-" and six characters. The second has three characters after the dash, the third
    // belongs to another file and the fourth is the file itself.
    for (const char* name : {".prefs.json.tmp-Ab3dE9", ".prefs.json.tmp-abc", ".other.json.tmp-Ab3dE9", "prefs.json"})
        writeFileAtomically(dir.path() / name, "");
    EXPECT_TRUE(isTemporaryOf(".prefs.json.tmp-Ab3dE9", "prefs.json"));
    EXPECT_FALSE(isTemporaryOf(".prefs.json.tmp-abc", "prefs.json"));
    EXPECT_FALSE(isTemporaryOf("prefs.json.tmp-Ab3dE9", "prefs.json"));
    std::string message;
    // Opening the preferences does the clearing. Reports are appended rather than assigned, so the
    // one about the stale file is found even if others follow it.
    Prefs p(dir.path() / "prefs.json", [&](const std::string& m) { message += m; });
    EXPECT_FALSE(fs::exists(dir.path() / ".prefs.json.tmp-Ab3dE9"));
    EXPECT_NE(message.find(".prefs.json.tmp-Ab3dE9, left by a write that never finished"), std::string::npos);
    EXPECT_EQ(filesIn(dir.path()), 3u);
    // A directory that does not exist has nothing to clear and gives an empty list instead of an
    // error.
    EXPECT_TRUE(removeStaleTemporaries(dir.path() / "missing", {"prefs.json"}).empty());
}

TEST(Prefs, ValuesSurviveAReloadWithTheirKinds) {
    TemporaryDirectory dir;
    const fs::path file = dir.path() / "prefs.json";
    {
        // The inner scope ends this object before the second one opens the file, so the values
        // read below come from disk.
        Prefs p(file);
        p.setInt("yinCoinNum", 12);
        p.setFloat("volume", 0.5f);
        p.setString("Quorvel.AccountName", "小明");
    }
    Prefs p(file);
    EXPECT_EQ(p.getInt("yinCoinNum"), 12);
    EXPECT_FLOAT_EQ(p.getFloat("volume"), 0.5f);
    EXPECT_EQ(p.getString("Quorvel.AccountName"), "小明");
    // Asking for a value as another kind gives the caller's default, just as for an absent key,
    // and does not convert.
    EXPECT_EQ(p.getInt("volume", -1), -1);  // a float is not an int
    EXPECT_EQ(p.getInt("absent", 7), 7);
    p.deleteKey("yinCoinNum");
    // A fresh object reads the file while the first is still alive, so deleteKey must have written
    // its change out already.
    EXPECT_FALSE(Prefs(file).hasKey("yinCoinNum"));
}

TEST(Prefs, AnUnreadableFileIsKeptAsideAndReported) {
    TemporaryDirectory dir;
    const fs::path file = dir.path() / "prefs.json";
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before the preferences open it.
    std::ofstream(file) << "{not json";
    std::string message;
    Prefs p(file, [&](const std::string& m) { message = m; });
    // The broken file gives empty preferences, so the game can go on with defaults, while the
    // original bytes are kept under a name ending in ".unreadable" for later rescue.
    EXPECT_EQ(p.getInt("yinCoinNum", 0), 0);
    EXPECT_NE(message.find("unreadable"), std::string::npos);
    EXPECT_EQ(readWholeFile(fs::path(file.string() + ".unreadable")), "{not json");
}

TEST(Settings, BadValuesAreNamedAndFallBackToTheirDefaults) {
    Settings s;
    s.define({"volume", 1.0, "sound volume", false, Settings::between(0, 1)});
    s.define({"fullscreen", false, "start in full screen", false, {}});
    s.define({"window_width", 1280, "window width", false, Settings::between(320, 7680)});
    s.define({"save_key", std::string("default-key"), "save key", true, Settings::notEmpty()});
    // Five members give four messages, in the order they stand in the text: 3 is above the range,
    // "yes" is not a boolean, colour is undefined and the key is empty. Only window_width is good,
    // and it is applied although its neighbours are refused.
    const auto messages = s.apply(
        R"({"volume": 3, "fullscreen": "yes", "window_width": 1600, "colour": 1, "save_key": ""})", "settings.json");
    ASSERT_EQ(messages.size(), 4u);
    EXPECT_EQ(messages[0], "setting 'volume' must be between 0 and 1; using its default");
    EXPECT_EQ(messages[1], "setting 'fullscreen' must be true or false; using its default");
    EXPECT_EQ(messages[2], "unknown setting 'colour' in settings.json is ignored");
    EXPECT_EQ(messages[3], "setting 'save_key' must not be empty; using its default");
    EXPECT_DOUBLE_EQ(s.getDouble("volume"), 1.0);
    EXPECT_FALSE(s.getBool("fullscreen"));
    EXPECT_EQ(s.getInt("window_width"), 1600);
    EXPECT_EQ(s.getString("save_key"), "default-key");
    // Valid JSON that is not an object, and text that does not parse, each give a single message
    // and no exception.
    EXPECT_EQ(s.apply("[1]", "x.json").size(), 1u);
    EXPECT_EQ(s.apply("{", "x.json").size(), 1u);
}

TEST(Settings, SavingKeepsOnlyWhatDiffersFromTheDefaults) {
    TemporaryDirectory dir;
    Settings s;
    s.define({"fullscreen", false, "", false, {}});
    s.define({"window_width", 1280, "", false, {}});
    // Setting a value returns an empty string on success and a message on refusal. The number
    // offered next for a boolean is refused and leaves the earlier true in place, as the saved
    // file shows.
    ASSERT_EQ(s.set("fullscreen", true), "");
    EXPECT_NE(s.set("fullscreen", 3), "");
    s.saveFile(dir.path() / "settings.json");
    Settings t;
    // The second object needs the same definitions, since a member without one would be reported
    // and the list would not be empty.
    t.define({"fullscreen", false, "", false, {}});
    t.define({"window_width", 1280, "", false, {}});
    EXPECT_TRUE(t.loadFile(dir.path() / "settings.json").empty());
    EXPECT_TRUE(t.getBool("fullscreen"));
    // The width still equals its default of 1280 and is left out. The exact text also pins the
    // two-space indent and the final newline.
    EXPECT_EQ(readWholeFile(dir.path() / "settings.json"), "{\n  \"fullscreen\": true\n}\n");
}

TEST(Settings, AFileThatDoesNotParseIsNeverReplacedAndAGoodOneKeepsWhatThePlayerWrote) {
    TemporaryDirectory dir;
    const fs::path file = dir.path() / "settings.json";
    auto define = [](Settings& s) {
        s.define({"fullscreen", false, "", false, {}});
        s.define({"volume", 1.0, "", false, Settings::between(0, 1)});
    };
    struct Case {
        const char* what;
        const char* text;
        const char* says;
    };
    const Case broken[] = {
        {"a comma too many", "{\"volume\": 0.5, \"window_width\": 1600,}\n", "is not valid JSON"},
        {"cut short", "{\"volume\": 0.", "is not valid JSON"},
        {"a list", "[true]", "does not hold a JSON object"},
    };
    for (const Case& c : broken) {
        SCOPED_TRACE(c.what);
        writeFileAtomically(file, c.text);
        // A new object per case, so that no broken load is remembered from the case before.
        Settings s;
        define(s);
        EXPECT_EQ(s.loadFile(file).size(), 1u);
        // Changing a setting after a failed load works in memory; what is refused is the save,
        // which would overwrite text the player may want to repair.
        ASSERT_EQ(s.set("fullscreen", true), "");
        try {
            s.saveFile(file);
            ADD_FAILURE() << "the file was replaced";
        } catch (const FileError& e) {
            EXPECT_EQ(e.path(), file);
            EXPECT_NE(e.reason().find(c.says), std::string::npos) << e.what();
        }
        EXPECT_EQ(readWholeFile(file), c.text);
        EXPECT_TRUE(s.getBool("fullscreen"));  // the change holds for this run
    }
    // A file that parses keeps every member, even one with a bad value or one the game does not know.
    writeFileAtomically(file, R"({"volume": 7, "colour": "red"})");
    Settings s;
    define(s);
    // One message is for volume, as 7 lies outside 0 to 1, and one for the unknown colour.
    EXPECT_EQ(s.loadFile(file).size(), 2u);
    ASSERT_EQ(s.set("fullscreen", true), "");
    s.saveFile(file);
    // The file keeps the player's 7 although the game ran with the default, and the changed
    // setting is added after the members already there.
    EXPECT_EQ(readWholeFile(file), "{\n  \"volume\": 7,\n  \"colour\": \"red\",\n  \"fullscreen\": true\n}\n");
}

TEST(TextResources, NamesNeverLeaveTheirDirectory) {
    TemporaryDirectory dir;
    fs::create_directories(dir.path() / "text");
    std::ofstream(dir.path() / "text" / "QuorvelBackend.txt") << "{}";
    std::ofstream(dir.path() / "secret") << "x";
    TextResources t(dir.path() / "text");
    // Names are given without the ".txt" ending that the file on disk has.
    EXPECT_EQ(t.load("QuorvelBackend"), "{}");
    EXPECT_EQ(t.load("../secret"), std::nullopt);
    EXPECT_EQ(t.load("missing"), std::nullopt);
    // Text can also be added from code under a name for which no file exists, and it is then
    // loaded in the same way.
    t.add("QuorvelTap.local", "a=b");
    EXPECT_EQ(t.load("QuorvelTap.local"), "a=b");
}
