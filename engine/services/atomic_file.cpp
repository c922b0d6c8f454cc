/*
 * Makes a write appear as a single switch: the bytes go into a uniquely named sibling, which gets
 * its permissions, is flushed and is then renamed over the target, so a reader finds either the
 * old content or the new. Reads work on an open descriptor, whose type and size are checked before
 * the first byte and whose length is checked again while reading. The writer, the name test and
 * the cleanup depend on one naming pattern, so they must change together.
 */
#include "engine/services/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

namespace {
constexpr std::string_view kTemporaryTail = ".tmp-";
constexpr std::size_t kTemporaryRandomChars = 6;  // mkstemp's XXXXXX

FileError writeFailure(const std::filesystem::path& path, const std::string& what, int err) {
    return FileError(path, "cannot be written: " + what + (err ? std::string(": ") + std::strerror(err) : ""));
}

// A rename is recorded in the directory, not in the file, so the directory needs a flush of its
// own. An empty `dir`, the parent of a bare file name, means the current directory.
void syncDirectory(const std::filesystem::path& dir) {
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);  // best effort: the rename is already visible, this makes it durable
        ::close(fd);
    }
}

std::string notRegular(mode_t mode) {
    if (S_ISDIR(mode)) return "is a directory";
    if (S_ISFIFO(mode)) return "is a FIFO, not a regular file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device, not a regular file";
    if (S_ISSOCK(mode)) return "is a socket, not a regular file";
    return "is not a regular file";
}

std::string tooLarge(std::size_t limit) { return "is larger than " + std::to_string(limit) + " bytes"; }

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};
}  // namespace

void writeFileAtomically(const std::filesystem::path& path, std::string_view bytes, const AtomicWriteHooks& hooks) {
    const std::filesystem::path dir = path.parent_path();
    // Built piece by piece: g++ 12 at -O3 misreads the one-expression form (-Wrestrict).
    std::string leaf = ".";
    leaf += path.filename().string();
    leaf += kTemporaryTail;
    leaf += "XXXXXX";
    // For the target saves/a.json this gives saves/.a.json.tmp-XXXXXX. Staying in the target's
    // directory keeps both names on one file system, which rename requires.
    const std::string pattern = (dir / leaf).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0) throw writeFailure(path, "cannot create a temporary file", errno);
    const std::filesystem::path temporary(name.data());
    // Cleans up and returns the error for the caller to throw. The errno value comes in as an
    // argument, taken before close and unlink can change it.
    auto abandon = [&](const std::string& what, int err) {
        ::close(fd);
        ::unlink(temporary.c_str());
        return writeFailure(path, what, err);
    };
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw abandon("write failed", errno);
        }
        done += static_cast<std::size_t>(n);
    }
    // mkstemp creates the file with mode 0600, and the rename would carry that over to the target.
    if (::fchmod(fd, 0644) != 0) throw abandon("cannot set permissions", errno);
    // The data must reach the disk before the rename does, or a crash could leave the target's
    // name on an empty or partial file.
    if (::fsync(fd) != 0) throw abandon("flush failed", errno);
    // From here on abandon no longer fits: it would close the descriptor a second time, and that
    // number may by then belong to a file opened by another thread.
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(temporary.c_str());
        throw writeFailure(path, "close failed", err);
    }
    try {
        if (hooks.beforeRename) hooks.beforeRename(temporary);
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int err = errno;
        ::unlink(temporary.c_str());
        if (err == EISDIR) throw FileError(path, "is a directory", FileError::Kind::NotAFile);
        throw writeFailure(path, "rename failed", err);
    }
    syncDirectory(dir);
#ifdef __EMSCRIPTEN__
    // A page's files live in memory: the replaced file is kept in the browser's storage.
    emscripten_run_script("if (Module.storeFiles) Module.storeFiles();");
#endif
}

std::optional<std::string> readWholeFile(const std::filesystem::path& path, std::size_t limit) {
    // Non-blocking, so that opening a FIFO returns at once instead of waiting for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        // ENOTDIR: a part of the path is a file, so this file cannot exist either.
        if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
        throw FileError(path, std::string("cannot be opened: ") + std::strerror(errno));
    }
    const Descriptor file(fd);
    struct stat info {};
    // Examining the open descriptor rather than the path makes the checks hold for the very file
    // that is read, even if the path is replaced meanwhile.
    if (::fstat(fd, &info) != 0) throw FileError(path, std::string("cannot be examined: ") + std::strerror(errno));
    if (!S_ISREG(info.st_mode)) throw FileError(path, notRegular(info.st_mode), FileError::Kind::NotAFile);
    if (info.st_size < 0 || static_cast<unsigned long long>(info.st_size) > limit)
        throw FileError(path, tooLarge(limit), FileError::Kind::NotAFile);

    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw FileError(path, std::string("cannot be read: ") + std::strerror(errno));
        }
        if (n == 0) break;
        // The file may grow while it is read: the limit holds for what is taken in.
        if (bytes.size() + static_cast<std::size_t>(n) > limit)
            throw FileError(path, tooLarge(limit), FileError::Kind::NotAFile);
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    // An empty file gives an empty string, which callers can tell from the nullopt of an absent
    // one.
    return bytes;
}

bool isTemporaryOf(std::string_view leaf, std::string_view target) {
    const std::size_t head = 1 + target.size() + kTemporaryTail.size();
    // The length test comes first so that front and the substr calls stay in range. For a.json,
    // head is 1 + 6 + 5 = 12, so .a.json.tmp-Ab12Cd with its 18 characters matches.
    return leaf.size() == head + kTemporaryRandomChars && leaf.front() == '.' &&
           leaf.substr(1, target.size()) == target &&
           leaf.substr(1 + target.size(), kTemporaryTail.size()) == kTemporaryTail;
}

// The temporary of a write still in progress matches as well, so call this when no write to these
// targets is running.
std::vector<std::filesystem::path> removeStaleTemporaries(const std::filesystem::path& directory,
                                                          const std::vector<std::string>& targets) {
    std::vector<std::filesystem::path> removed;
    std::error_code ec;
    std::filesystem::directory_iterator it(directory, ec);
    if (ec) return removed;
    for (const auto& entry : it) {
        const std::string leaf = entry.path().filename().string();
        bool ours = false;
        for (const auto& target : targets) ours = ours || isTemporaryOf(leaf, target);
        // Only plain files: a directory or a link under such a name is not one of ours.
        std::error_code kind;
        // is_regular_file follows links, so the separate link test is needed to pass over a link
        // to a plain file.
        if (!ours || !entry.is_regular_file(kind) || entry.is_symlink(kind)) continue;
        if (std::filesystem::remove(entry.path(), kind)) removed.push_back(entry.path());
    }
    return removed;
}

}  // namespace engine
