/*
 * Keeps typed preferences in a map that is filled from the file once, at construction, and serves
 * every read from memory. Each change goes through the map first and then rewrites the whole file.
 * File trouble is caught and passed to the reporter, so the game carries on with what is in
 * memory. There is no lock, so callers must not change and read one object from several threads at
 * once.
 */
#include "engine/services/prefs.h"

#include <nlohmann/json.hpp>

#include "engine/services/atomic_file.h"

namespace engine {

// File layout: {"key": {"int": 3}, "other": {"string": "x"}} so that the kind of each
// value survives (an int and a float of the same number read back differently).

Prefs::Prefs(std::filesystem::path file, Reporter report) : file_(std::move(file)), report_(std::move(report)) {
    if (!file_.empty()) load();
}

void Prefs::load() {
    // A write killed before its rename leaves its temporary beside the file.
    for (const auto& stale : removeStaleTemporaries(file_.parent_path(), {file_.filename().string()}))
        if (report_) report_("removed " + stale.string() + ", left by a write that never finished");
    std::optional<std::string> text;
    try {
        text = readWholeFile(file_);
    } catch (const std::exception& e) {
        if (report_) report_(std::string("preferences not loaded: ") + e.what());
        // A file that cannot be read stays where it is; only one whose content fails to parse is
        // moved aside below.
        return;
    }
    if (!text) return;
    try {
        const auto json = nlohmann::json::parse(*text);
        for (const auto& [key, entry] : json.items()) {
            // An entry with none of the three kinds is skipped, but a kind holding the wrong type,
            // such as text under "int", throws and discards the whole file.
            if (entry.contains("int"))
                values_[key] = entry.at("int").get<int>();
            else if (entry.contains("float"))
                values_[key] = entry.at("float").get<float>();
            else if (entry.contains("string"))
                values_[key] = entry.at("string").get<std::string>();
        }
    } catch (const std::exception& e) {
        // Keep the unreadable file for the player or support to look at, and start afresh.
        values_.clear();
        std::filesystem::path aside = file_;
        aside += ".unreadable";
        std::error_code ec;
        // The error code keeps a failed rename from throwing out of the constructor.
        std::filesystem::rename(file_, aside, ec);
        if (report_)
            report_("preferences file " + file_.string() + " is unreadable (" + e.what() + "); kept as " +
                    aside.string() + ", starting with defaults");
    }
}

void Prefs::save() {
    if (file_.empty()) return;
    // Starts as an object so that an empty map is written as {} and not as null.
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [key, value] : values_) {
        if (const int* i = std::get_if<int>(&value))
            json[key] = {{"int", *i}};
        else if (const float* f = std::get_if<float>(&value))
            json[key] = {{"float", *f}};
        else
            json[key] = {{"string", std::get<std::string>(value)}};
    }
    try {
        std::filesystem::create_directories(file_.parent_path());
        writeFileAtomically(file_, json.dump());
    } catch (const std::exception& e) {
        if (report_) report_(std::string("preferences not saved: ") + e.what());
    }
}

int Prefs::getInt(const std::string& key, int fallback) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    // Kinds are not converted: a key stored as the float 3 gives the fallback here, and the other
    // getters do likewise.
    if (const int* i = std::get_if<int>(&it->second)) return *i;
    return fallback;
}

float Prefs::getFloat(const std::string& key, float fallback) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (const float* f = std::get_if<float>(&it->second)) return *f;
    return fallback;
}

std::string Prefs::getString(const std::string& key, const std::string& fallback) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (const auto* s = std::get_if<std::string>(&it->second)) return *s;
    return fallback;
}

void Prefs::set(const std::string& key, Value value) {
    const auto it = values_.find(key);
    // Skips the disk write when nothing changes. The comparison includes the kind, so the int 3
    // replaced by the float 3 is still saved.
    if (it != values_.end() && it->second == value) return;
    values_[key] = std::move(value);
    save();
}

void Prefs::setInt(const std::string& key, int value) { set(key, value); }
void Prefs::setFloat(const std::string& key, float value) { set(key, value); }
void Prefs::setString(const std::string& key, const std::string& value) { set(key, value); }

void Prefs::deleteKey(const std::string& key) {
    if (values_.erase(key) != 0) save();
}

void Prefs::deleteAll() {
    values_.clear();
    save();
}

}  // namespace engine
