/*
 * Creates a uniquely named directory and removes it with its contents on destruction.
 */
#include "engine/headless/temporary_directory.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

TemporaryDirectory::TemporaryDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "ladderfall-XXXXXX").string();
    // mkdtemp writes the final name over the X's, so it needs a writable, null-terminated buffer.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (!::mkdtemp(name.data())) throw std::runtime_error("cannot make a temporary directory under " + pattern);
    path_ = name.data();
}

TemporaryDirectory::~TemporaryDirectory() {
    std::error_code ec;
    // With ec, a failed removal is ignored instead of throwing out of the destructor.
    std::filesystem::remove_all(path_, ec);
}

}  // namespace engine
