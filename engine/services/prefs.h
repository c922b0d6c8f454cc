#pragma once
// Key-value preferences in one JSON file of the data directory, rewritten atomically on
// every change so that a crash never leaves it half written.

#include <filesystem>
#include <functional>
#include <string>
#include <variant>
#include <map>

namespace engine {

class Prefs {
public:
    using Value = std::variant<int, float, std::string>;
    /// Messages (a bad file, a failed write) go to the reporter, usually the debug log.
    using Reporter = std::function<void(const std::string&)>;

    /// An empty path keeps the preferences in memory only.
    explicit Prefs(std::filesystem::path file = {}, Reporter report = {});

    int getInt(const std::string& key, int fallback = 0) const;
    float getFloat(const std::string& key, float fallback = 0) const;
    std::string getString(const std::string& key, const std::string& fallback = "") const;
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void setString(const std::string& key, const std::string& value);
    bool hasKey(const std::string& key) const { return values_.count(key) != 0; }
    void deleteKey(const std::string& key);
    void deleteAll();
    const std::filesystem::path& file() const { return file_; }

private:
    void set(const std::string& key, Value value);
    void load();
    void save();

    std::filesystem::path file_;
    Reporter report_;
    std::map<std::string, Value> values_;
};

}  // namespace engine
