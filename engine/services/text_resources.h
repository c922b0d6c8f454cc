#pragma once
// Named text resources: files "<name>" or "<name>.txt" in the text directory, or texts
// registered in memory (tests, built-in defaults).

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace engine {

class TextResources {
public:
    explicit TextResources(std::filesystem::path directory = {}) : directory_(std::move(directory)) {}
    /// The text, or nothing when no such resource exists.
    std::optional<std::string> load(const std::string& name) const;
    void add(const std::string& name, std::string text) { memory_[name] = std::move(text); }
    const std::filesystem::path& directory() const { return directory_; }

private:
    std::filesystem::path directory_;
    std::map<std::string, std::string> memory_;
};

}  // namespace engine
