#include "engine/services/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace engine {

namespace {
std::runtime_error failure(const std::filesystem::path& path, const std::string& what, int err) {
    return std::runtime_error("cannot write " + path.string() + ": " + what + (err ? std::string(": ") + std::strerror(err) : ""));
}

void syncDirectory(const std::filesystem::path& dir) {
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);  // best effort: the rename is already visible, this makes it durable
        ::close(fd);
    }
}
}  // namespace

void writeFileAtomically(const std::filesystem::path& path, std::string_view bytes, const AtomicWriteHooks& hooks) {
    const std::filesystem::path dir = path.parent_path();
    // Built piece by piece: g++ 12 at -O3 misreads the one-expression form (-Wrestrict).
    std::string leaf = ".";
    leaf += path.filename().string();
    leaf += ".tmp-XXXXXX";
    const std::string pattern = (dir / leaf).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0) throw failure(path, "cannot create a temporary file", errno);
    const std::filesystem::path temporary(name.data());
    auto abandon = [&](const std::string& what, int err) {
        ::close(fd);
        ::unlink(temporary.c_str());
        return failure(path, what, err);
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
    if (::fchmod(fd, 0644) != 0) throw abandon("cannot set permissions", errno);
    if (::fsync(fd) != 0) throw abandon("flush failed", errno);
    if (::close(fd) != 0) {
        ::unlink(temporary.c_str());
        throw failure(path, "close failed", errno);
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
        throw failure(path, "rename failed", err);
    }
    syncDirectory(dir);
}

std::optional<std::string> readWholeFile(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string() + ": " + std::strerror(errno));
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw std::runtime_error("cannot read " + path.string() + ": read failed");
    return bytes;
}

}  // namespace engine
