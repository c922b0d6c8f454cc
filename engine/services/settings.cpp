/*
 * Keeps a table of typed settings, takes overrides from JSON and writes changed values back.
 * define fills both the definition list and the value map, so it must come before a name is
 * loaded, set or read. loadFile hands the file's text to apply, which converts each member to the
 * kind of its default, runs the definition's check and stores either the value or the default. set
 * runs the same check but converts nothing. saveFile merges the values into the JSON already on
 * disk, using the same conversion and check to decide what may be removed.
 */
#include "engine/services/settings.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "engine/services/atomic_file.h"

namespace engine {

namespace {
// The case numbers are positions in the Value variant, so reordering its types means changing this
// switch and the one in convert.
const char* kindName(const Settings::Value& v) {
    switch (v.index()) {
        case 0: return "true or false";
        case 1: return "a whole number";
        case 2: return "a number";
        default: return "a text";
    }
}

// Converts JSON into the kind of the default, or reports why it cannot.
bool convert(const nlohmann::ordered_json& j, const Settings::Value& like, Settings::Value& out) {
    switch (like.index()) {
        case 0:
            if (!j.is_boolean()) return false;
            out = j.get<bool>();
            return true;
        case 1:
            if (j.is_number_integer()) {
                const auto v = j.get<long long>();
                if (v < INT32_MIN || v > INT32_MAX) return false;
                out = static_cast<int>(v);
                return true;
            }
            // A whole number written as a float is accepted: 3.0 becomes 3, while 3.5 fails the
            // floor test. The range is tested before the cast, because casting a double that does
            // not fit an int is undefined.
            if (j.is_number_float()) {
                const double d = j.get<double>();
                if (std::floor(d) != d || d < INT32_MIN || d > INT32_MAX) return false;
                out = static_cast<int>(d);
                return true;
            }
            return false;
        case 2:
            // Integers pass too, so 5 in the file becomes 5.0 for a setting whose default is a
            // double.
            if (!j.is_number()) return false;
            out = j.get<double>();
            return std::isfinite(std::get<double>(out));
        default:
            if (!j.is_string()) return false;
            out = j.get<std::string>();
            return true;
    }
}

nlohmann::json toJson(const Settings::Value& v) {
    return std::visit([](const auto& x) { return nlohmann::json(x); }, v);
}
}  // namespace

void Settings::define(Definition definition) {
    // Copied before the definition is moved from below. Defining a name again replaces its
    // definition in place and resets its value to the new default.
    values_[definition.name] = definition.fallback;
    for (auto& d : definitions_)
        if (d.name == definition.name) {
            d = std::move(definition);
            return;
        }
    definitions_.push_back(std::move(definition));
}

// The pointer goes into the vector, so it must not be kept across a define, which may move the
// elements.
const Settings::Definition* Settings::find(const std::string& name) const {
    for (const auto& d : definitions_)
        if (d.name == name) return &d;
    return nullptr;
}

std::vector<std::string> Settings::loadFile(const std::filesystem::path& file) {
    std::optional<std::string> text;
    try {
        text = readWholeFile(file);
    } catch (const std::exception& e) {
        return {std::string("settings file not read, using defaults: ") + e.what()};
    }
    // An absent file is a normal case and gives no message.
    if (!text) return {};
    return apply(*text, file.string());
}

std::vector<std::string> Settings::apply(const std::string& jsonText, const std::string& origin) {
    std::vector<std::string> messages;
    nlohmann::ordered_json json;  // file order, so messages follow the file
    try {
        json = nlohmann::ordered_json::parse(jsonText);
    } catch (const std::exception& e) {
        return {origin + " is not valid JSON (" + e.what() + "); using every default"};
    }
    if (!json.is_object()) return {origin + " must hold a JSON object; using every default"};
    for (const auto& [name, j] : json.items()) {
        const Definition* d = find(name);
        if (!d) {
            messages.push_back("unknown setting '" + name + "' in " + origin + " is ignored");
            continue;
        }
        Value v;
        if (!convert(j, d->fallback, v)) {
            messages.push_back("setting '" + name + "' must be " + kindName(d->fallback) + "; using its default");
            // An earlier apply or set may have stored another value, so the default is written
            // back.
            values_[name] = d->fallback;
            continue;
        }
        // The check runs after the conversion, so it sees a value of the default's kind.
        if (d->check) {
            if (const std::string why = d->check(v); !why.empty()) {
                messages.push_back("setting '" + name + "' " + why + "; using its default");
                values_[name] = d->fallback;
                continue;
            }
        }
        values_[name] = std::move(v);
    }
    return messages;
}

std::string Settings::set(const std::string& name, Value value) {
    const Definition* d = find(name);
    if (!d) return "unknown setting '" + name + "'";
    // An int given for a double setting is refused here, not converted. The typed getters rely on
    // each stored value keeping its default's kind.
    if (value.index() != d->fallback.index()) return "setting '" + name + "' must be " + kindName(d->fallback);
    if (d->check)
        if (std::string why = d->check(value); !why.empty()) return "setting '" + name + "' " + why;
    values_[name] = std::move(value);
    return {};
}

void Settings::saveFile(const std::filesystem::path& file) const {
    // Keep whatever the player wrote, and set only what differs from the defaults. A file
    // that cannot be read or is not a JSON object is the player's too: it is never replaced.
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    // Reading and parsing come before any writing, so a failure in either leaves by exception with
    // the file untouched.
    if (auto text = readWholeFile(file)) {
        try {
            json = nlohmann::ordered_json::parse(*text);
        } catch (const std::exception& e) {
            throw FileError(file, std::string("is not valid JSON (") + e.what() + "), so it is left as it is");
        }
        if (!json.is_object()) throw FileError(file, "does not hold a JSON object, so it is left as it is");
    }
    for (const auto& d : definitions_) {
        const Value& v = value(d.name);
        if (v != d.fallback) {
            json[d.name] = toJson(v);
            continue;
        }
        // A value the game could not use reads as the default; it stays as the player wrote
        // it, for him to mend. A good one back at its default goes.
        Value stored;
        // With a default of 5 and 5 in memory, a stored 7 is erased, but a stored "abc" fails
        // convert and stays.
        if (json.contains(d.name) && convert(json[d.name], d.fallback, stored) && (!d.check || d.check(stored).empty()))
            json.erase(d.name);
    }
    std::filesystem::create_directories(file.parent_path());
    writeFileAtomically(file, json.dump(2) + "\n");
}

// A name that was never defined throws here.
const Settings::Value& Settings::value(const std::string& name) const {
    const auto it = values_.find(name);
    if (it == values_.end()) throw std::invalid_argument("unknown setting '" + name + "'");
    return it->second;
}

// std::get throws std::bad_variant_access when the getter does not match the setting's kind:
// getInt on a double setting does not round.
bool Settings::getBool(const std::string& name) const { return std::get<bool>(value(name)); }
int Settings::getInt(const std::string& name) const { return std::get<int>(value(name)); }
double Settings::getDouble(const std::string& name) const { return std::get<double>(value(name)); }
const std::string& Settings::getString(const std::string& name) const { return std::get<std::string>(value(name)); }

// Both bounds are allowed: between(0, 1) accepts 1 and answers 1.5 with "must be between 0 and 1".
// A bool or a text passes.
Settings::Check Settings::between(double min, double max) {
    return [min, max](const Value& v) -> std::string {
        double d = 0;
        if (const int* i = std::get_if<int>(&v)) d = *i;
        else if (const double* x = std::get_if<double>(&v)) d = *x;
        else return {};
        if (d < min || d > max) {
            std::ostringstream s;
            s << "must be between " << min << " and " << max;
            return s.str();
        }
        return {};
    };
}

Settings::Check Settings::oneOf(std::vector<std::string> choices) {
    return [choices = std::move(choices)](const Value& v) -> std::string {
        const auto* s = std::get_if<std::string>(&v);
        if (!s) return {};
        for (const auto& c : choices)
            if (c == *s) return {};
        std::string list;
        for (const auto& c : choices) list += (list.empty() ? "" : ", ") + c;
        return "must be one of: " + list;
    };
}

Settings::Check Settings::notEmpty() {
    return [](const Value& v) -> std::string {
        const auto* s = std::get_if<std::string>(&v);
        return (s && s->empty()) ? "must not be empty" : "";
    };
}

}  // namespace engine
