/*
 * Turns an argument list into one of three operations on save files and a process exit status. run
 * answers a request for help, lets parse fill an Options, settles the key and hands both to
 * decode, encode or list, which check for themselves that they got the arguments they need.
 * Results go to out and errors to err, except that list reports a file's trouble inside the
 * listing. encode (through knownFile) and list share the catalogue, which ties a file name to its
 * meaning and to the kind of value it must hold.
 */
#include "tools/savetool/savetool.h"

#include <filesystem>
#include <optional>
#include <ostream>
#include <stdexcept>

#include "engine/services/atomic_file.h"
#include "game/persistence/save_catalogue.h"
#include "game/persistence/save_codec.h"
#include "game/persistence/save_error.h"
#include "game/persistence/save_settings.h"

namespace ladderfall::savetool {

namespace {

constexpr int kDone = 0;
// list also returns this for a value that decodes but that the game cannot use.
constexpr int kFileFailed = 1;
// encode also returns this when it refuses the text, because the text came from the command line.
constexpr int kUsage = 2;

constexpr const char* kUsageText =
    "usage:\n"
    "  savetool decode [--key KEY] FILE\n"
    "      prints the value text a save file holds\n"
    "  savetool encode --text TEXT --out FILE [--key KEY] [--force]\n"
    "      writes a save file holding TEXT; a known save file's name must get a value the\n"
    "      game can read, unless --force\n"
    "  savetool list [--key KEY] DIR\n"
    "      lists every known save file of a data directory with its meaning and value\n"
    "The key defaults to the game's own save key.\n";

// The optionals keep an option that was not given apart from one given an empty value: --text ""
// counts as given.
struct Options {
    std::string command;
    std::vector<std::string> positional;
    std::optional<std::string> key;
    std::optional<std::string> text;
    std::optional<std::string> out;
    bool force = false;
};

// Returns an empty string when the command line is good, else what is wrong with it.
std::string parse(const std::vector<std::string>& args, Options& o) {
    if (args.empty()) return "no command";
    o.command = args[0];
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as it stands, even one that starts with '-', so --text -5 works;
        // advancing i keeps the loop from reading it again. A repeated option overwrites the
        // earlier value.
        auto value = [&](std::optional<std::string>& into) -> std::string {
            if (i + 1 >= args.size()) return a + " needs a value";
            into = args[++i];
            return {};
        };
        std::string problem;
        if (a == "--key") problem = value(o.key);
        else if (a == "--text") problem = value(o.text);
        else if (a == "--out") problem = value(o.out);
        else if (a == "--force") o.force = true;
        else if (a.size() > 1 && a[0] == '-') problem = "unknown option " + a;
        else o.positional.push_back(a);
        if (!problem.empty()) return problem;
    }
    if (o.key && o.key->size() != kSaveKeyBytes)
        return "--key must be " + std::to_string(kSaveKeyBytes) + " bytes long, not " + std::to_string(o.key->size());
    return {};
}

// Looks at the last path component only, so a known name in any directory gets the game's check;
// the match is exact. The result points into the catalogue, and null means an unknown name.
const SaveFileEntry* knownFile(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    for (const auto& entry : kSaveCatalogue)
        if (entry.literal.substr(1) == name) return &entry;  // the literal without its leading "/"
    return nullptr;
}

int decode(const Options& o, const std::string& key, std::ostream& out, std::ostream& err) {
    if (o.positional.size() != 1 || o.text || o.out) {
        err << "savetool decode: give one FILE (and at most --key)\n" << kUsageText;
        return kUsage;
    }
    const std::filesystem::path file = o.positional[0];
    try {
        const std::optional<std::string> bytes = engine::readWholeFile(file);
        if (!bytes) {
            err << "savetool: " << file.string() << ": no such file\n";
            return kFileFailed;
        }
        // decodeSaveFile throws before anything reaches out, so a failed decode prints no partial
        // value.
        out << decodeSaveFile(*bytes, key) << '\n';
        return kDone;
    } catch (const std::runtime_error& e) {  // SaveFormatError, or the file could not be read
        err << "savetool: " << file.string() << " cannot be read: " << e.what() << '\n';
        return kFileFailed;
    }
}

int encode(const Options& o, const std::string& key, std::ostream& err) {
    if (!o.text || !o.out || !o.positional.empty()) {
        err << "savetool encode: give --text TEXT and --out FILE\n" << kUsageText;
        return kUsage;
    }
    const std::filesystem::path file = *o.out;
    if (const SaveFileEntry* entry = knownFile(file); entry && !o.force) {
        // Only this check yields to --force; a text that encodeSaveFile rejects is refused either
        // way.
        if (const std::string why = checkValueText(entry->kind, *o.text); !why.empty()) {
            err << "savetool: the game could not read this text from " << file.filename().string() << " ("
                << entry->meaning << "): " << why << "; use --force to write it anyway\n";
            return kUsage;
        }
    }
    // The bytes are complete before the file is touched, so an encoding failure leaves an existing
    // file as it was.
    std::string bytes;
    try {
        bytes = encodeSaveFile(*o.text, key);
    } catch (const std::invalid_argument& e) {
        err << "savetool: " << e.what() << '\n';
        return kUsage;
    }
    try {
        engine::writeFileAtomically(file, bytes);
    } catch (const std::exception& e) {
        err << "savetool: " << e.what() << '\n';
        return kFileFailed;
    }
    return kDone;
}

int list(const Options& o, const std::string& key, std::ostream& out, std::ostream& err) {
    if (o.positional.size() != 1 || o.text || o.out) {
        err << "savetool list: give one DIR (and at most --key)\n" << kUsageText;
        return kUsage;
    }
    const std::string dir = o.positional[0];
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) {
        err << "savetool: " << dir << " is not a directory\n";
        return kFileFailed;
    }
    int status = kDone;
    for (const auto& entry : kSaveCatalogue) {
        // The game's own rule: the directory's text followed by the literal.
        const std::string file = dir + std::string(entry.literal);
        out << entry.literal.substr(1) << "  " << entry.meaning << '\n';
        // Exceptions are caught per file, so one damaged file does not end the listing; the status
        // keeps the failure.
        try {
            const std::optional<std::string> bytes = engine::readWholeFile(file);
            // A missing file leaves the status alone, so a directory without any saves yet lists
            // with 0.
            if (!bytes) {
                out << "    missing: reads as " << entry.whenMissing << '\n';
                continue;
            }
            const std::string text = decodeSaveFile(*bytes, key);
            // Printed before the check, so the reader also sees a value the game would refuse.
            out << "    " << text << '\n';
            if (const std::string why = checkValueText(entry.kind, text); !why.empty()) {
                out << "    the game cannot use this value: " << why << '\n';
                status = kFileFailed;
            }
        } catch (const std::runtime_error& e) {
            out << "    cannot be read: " << e.what() << '\n';
            status = kFileFailed;
        }
    }
    return status;
}

}  // namespace

int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (!args.empty() && (args[0] == "--help" || args[0] == "-h" || args[0] == "help")) {
        out << kUsageText;
        return kDone;
    }
    Options o;
    // Parsing comes before the command is looked up, so a bad option is reported even when the
    // command is unknown too.
    if (const std::string problem = parse(args, o); !problem.empty()) {
        err << "savetool: " << problem << '\n' << kUsageText;
        return kUsage;
    }
    const std::string key = o.key ? *o.key : std::string(kDefaultSaveKey);
    if (o.command == "decode") return decode(o, key, out, err);
    if (o.command == "encode") return encode(o, key, err);
    if (o.command == "list") return list(o, key, out, err);
    err << "savetool: unknown command " << o.command << '\n' << kUsageText;
    return kUsage;
}

}  // namespace ladderfall::savetool
