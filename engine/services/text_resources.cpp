#include "engine/services/text_resources.h"

#include "engine/services/atomic_file.h"

namespace engine {

std::optional<std::string> TextResources::load(const std::string& name) const {
    if (const auto it = memory_.find(name); it != memory_.end()) return it->second;
    // Names are resource names, never paths: anything that could leave the directory is refused.
    if (directory_.empty() || name.empty() || name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
        name == "." || name == "..")
        return std::nullopt;
    for (const auto& candidate : {directory_ / name, directory_ / (name + ".txt")}) {
        try {
            if (auto text = readWholeFile(candidate)) return text;
        } catch (const std::exception&) {
            return std::nullopt;  // an unreadable resource reads as missing; callers fall back to defaults
        }
    }
    return std::nullopt;
}

}  // namespace engine
