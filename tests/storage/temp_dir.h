#pragma once
// A fresh directory for one test, removed with everything in it when the test ends.

#include <filesystem>
#include <string>
#include <string_view>

namespace qb::test {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / std::string(name); }

private:
    std::filesystem::path path_;
};

// Small helpers for arranging files in a test.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);
std::string ReadFileOrEmpty(const std::filesystem::path& path);

}  // namespace qb::test
