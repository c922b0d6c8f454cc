/*
 * Keeps log lines in memory for searching, and passes each new one on to standard error and a sink
 * when these are set.
 */
#include "engine/services/debug_log.h"

#include <algorithm>
#include <cstdio>

namespace engine {

void DebugLog::write(std::string_view line) {
    // Dropping half at once keeps the costly front erase rare: at the default limit of 100000 the
    // oldest 50000 go, and the new line makes 50001.
    if (limit_ != 0 && lines_.size() >= limit_) lines_.erase(lines_.begin(), lines_.begin() + static_cast<long>(limit_ / 2));
    lines_.emplace_back(line);
    if (echo_) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    if (sink_) sink_(line);
}

bool DebugLog::contains(std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

std::size_t DebugLog::count(std::string_view text) const {
    return static_cast<std::size_t>(
        std::count_if(lines_.begin(), lines_.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; }));
}

}  // namespace engine
