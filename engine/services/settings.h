#pragma once
// Settings: a table of named values with compiled-in defaults, overridden by a JSON file.
// A bad value is reported by name and its default is kept; secret values (keys) are
// never written into a message.

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class Settings {
public:
    using Value = std::variant<bool, int, double, std::string>;
    /// Returns an empty string for a good value, else why it is bad.
    using Check = std::function<std::string(const Value&)>;

    struct Definition {
        std::string name;
        Value fallback;
        std::string meaning;
        bool secret = false;
        Check check;
    };

    void define(Definition definition);
    /// Reads a settings file; returns one message per problem (nothing when the file is absent).
    std::vector<std::string> loadFile(const std::filesystem::path& file);
    /// Applies a JSON object text; returns one message per problem.
    std::vector<std::string> apply(const std::string& jsonText, const std::string& origin);

    bool getBool(const std::string& name) const;
    int getInt(const std::string& name) const;
    double getDouble(const std::string& name) const;
    const std::string& getString(const std::string& name) const;
    /// Sets a value in memory (the window's full-screen toggle, tests); returns why it is bad, or empty.
    std::string set(const std::string& name, Value value);
    /// Writes every value that differs from its default to the file, atomically, keeping
    /// the file's other members. Throws FileError, and leaves the file as it is, when it
    /// exists but cannot be read or is not a JSON object, or when the write fails.
    void saveFile(const std::filesystem::path& file) const;
    const std::vector<Definition>& definitions() const { return definitions_; }

    /// Range checks for definitions.
    static Check between(double min, double max);
    static Check oneOf(std::vector<std::string> choices);
    static Check notEmpty();

private:
    const Value& value(const std::string& name) const;
    const Definition* find(const std::string& name) const;

    std::vector<Definition> definitions_;  // in definition order, for --help and the file
    std::map<std::string, Value> values_;
};

}  // namespace engine
