/*
 * Creates a uniquely named directory under the system temp folder and clears it away again, and
 * reads and writes whole files as raw bytes. The path is stored only once creation has succeeded;
 * a failed constructor throws, so no destructor runs without a directory of its own.
 */
#include "temp_dir.h"

#include <stdlib.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace qb::test {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quibblox-storage-XXXXXX").string();
    // mkdtemp replaces the six X characters in place, so pattern must be a writable buffer and
    // holds the real name only after this call.
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("mkdtemp failed");
    }
    path_ = pattern;
}

TempDir::~TempDir() {
    // The filesystem calls below report through this error_code, because an exception leaving a
    // destructor would end the whole test program.
    std::error_code error;
    // A test may leave a folder read-only; give write access back so it can be removed.
    for (auto it = std::filesystem::recursive_directory_iterator(path_, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        // A folder is visited before the walk descends into it, so the chmod comes in time for its
        // contents to be listed.
        if (it->is_directory(error)) {
            ::chmod(it->path().c_str(), 0755);
        }
    }
    ::chmod(path_.c_str(), 0755);
    std::filesystem::remove_all(path_, error);
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ReadFileOrEmpty(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives an empty string, the same as an empty file.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace qb::test
