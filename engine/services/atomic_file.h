#pragma once
// Whole-file writes that never leave a half-written file: the bytes go to a temporary
// file in the same directory, are flushed to disk, and the temporary is renamed over
// the target. On any failure the old file is as it was and no temporary is left.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct AtomicWriteHooks {
    /// Called after the temporary is flushed, just before the rename (tests stop a write here).
    std::function<void(const std::filesystem::path& temporary)> beforeRename;
};

/// Throws std::runtime_error naming the file and the reason.
void writeFileAtomically(const std::filesystem::path& path, std::string_view bytes, const AtomicWriteHooks& hooks = {});

/// The whole file, or nothing when it does not exist; throws std::runtime_error when it
/// exists but cannot be read.
std::optional<std::string> readWholeFile(const std::filesystem::path& path);

}  // namespace engine
