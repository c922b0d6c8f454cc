#pragma once
// A fresh directory under the system's temporary directory, removed with its contents
// when the object goes away. Tests give each engine its own data directory.

#include <filesystem>

namespace engine {

class TemporaryDirectory {
public:
    TemporaryDirectory();
    ~TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace engine
