#pragma once
// The debug log: every line the game writes, kept for tests to read and optionally
// echoed to standard error.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class DebugLog {
public:
    void write(std::string_view line);
    /// Every line written since the last clear, oldest first.
    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(std::string_view text) const;
    std::size_t count(std::string_view text) const;
    void clear() { lines_.clear(); }
    /// Echoes each line to standard error as it is written.
    void setEcho(bool echo) { echo_ = echo; }
    /// Also hands each line to a sink (the app writes the log file through one).
    void setSink(std::function<void(std::string_view)> sink) { sink_ = std::move(sink); }
    /// Keeps at most this many lines in memory (oldest dropped); 0 keeps all.
    void setLimit(std::size_t limit) { limit_ = limit; }

private:
    std::vector<std::string> lines_;
    bool echo_ = false;
    std::size_t limit_ = 100000;
    std::function<void(std::string_view)> sink_;
};

}  // namespace engine
