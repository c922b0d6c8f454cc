#pragma once
// Whole-file writes that never leave a half-written file: the bytes go to a temporary
// file in the same directory, are flushed to disk, and the temporary is renamed over
// the target. On any failure the old file is as it was and no temporary is left; a
// process killed mid-write can still leave one, which removeStaleTemporaries clears.
//
// Reads are bounded: only a regular file (or a link to one) is read, never more than a
// limit, and opening one never blocks, so a link to a device or a FIFO in place of a file
// is refused instead of filling memory or hanging the game.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The most a read takes in: 1 MiB. Saves are 48 bytes to about 2 KB and the preferences
/// and settings a few KB, so nothing the game writes comes near it.
inline constexpr std::size_t kMaxReadBytes = std::size_t{1} << 20;

/// A file that cannot be read or written. what() is "<path>: <reason>".
class FileError : public std::runtime_error {
public:
    enum class Kind {
        NotAFile,  ///< a directory, FIFO, device or socket where a file should be, or one over the limit
        Failed,    ///< a system call failed on what may be a good file (permissions, I/O, a full disk)
    };
    FileError(std::filesystem::path path, std::string reason, Kind kind = Kind::Failed)
        : std::runtime_error(path.string() + ": " + reason),
          path_(std::move(path)),
          reason_(std::move(reason)),
          kind_(kind) {}
    const std::filesystem::path& path() const { return path_; }
    /// Why, without the path ("is a directory").
    const std::string& reason() const { return reason_; }
    Kind kind() const { return kind_; }

private:
    std::filesystem::path path_;
    std::string reason_;
    Kind kind_;
};

struct AtomicWriteHooks {
    /// Called after the temporary is flushed, just before the rename (tests stop a write here).
    std::function<void(const std::filesystem::path& temporary)> beforeRename;
};

/// Throws FileError naming the file and the reason.
void writeFileAtomically(const std::filesystem::path& path, std::string_view bytes, const AtomicWriteHooks& hooks = {});

/// The whole file, or nothing when it does not exist. Throws FileError when it exists but
/// is not a regular file ("is a directory", "is a FIFO, not a regular file"), is larger
/// than `limit` bytes, or cannot be read.
std::optional<std::string> readWholeFile(const std::filesystem::path& path, std::size_t limit = kMaxReadBytes);

/// Whether `leaf` is a name writeFileAtomically gives its temporary for the file `target`
/// (".<target>.tmp-" and six characters).
bool isTemporaryOf(std::string_view leaf, std::string_view target);

/// Removes from `directory` the temporaries that writes of these files left behind when
/// the process was killed between creating and renaming them. Returns what it removed;
/// a directory that cannot be listed removes nothing.
std::vector<std::filesystem::path> removeStaleTemporaries(const std::filesystem::path& directory,
                                                          const std::vector<std::string>& targets);

}  // namespace engine
