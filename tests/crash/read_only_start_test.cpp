// The game started on a read-only data directory (a read-only bind mount, in a private mount
// namespace): it shows the stored progress, says once in the log and on screen that progress
// will not be saved, and changes no file. On a writable copy the notice stays hidden.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "../storage/mount_sandbox.h"
#include "run_game.h"

namespace qb {
namespace {

namespace fs = std::filesystem;

// The game on a scenario, its output to `out` (and `out`.err); 0 when it finished.
int RunGame(const fs::path& data, const std::string& scenario, const fs::path& out) {
    return test::RunGame(data, scenario, test::GameRun{.output = out}) == test::Outcome::Finished ? 0 : 1;
}

std::string Read(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

size_t Count(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

std::map<std::string, std::string> Files(const fs::path& dir) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(dir))
        files[entry.path().filename().string()] = Read(entry.path());
    return files;
}

TEST(ReadOnlyStart, ShowsTheStoredProgressAndSaysItWillNotBeSaved) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const fs::path root = fs::temp_directory_path() / ("quibblox-read-only-" + std::to_string(::getpid()));
    fs::remove_all(root);
    const fs::path data = root / "data";
    fs::create_directories(data);
    ASSERT_EQ(RunGame(data, "first_win", root / "won.txt"), 0);

    ASSERT_EQ(RunGame(data, "look_at_progress", root / "writable.txt"), 0);
    const std::string writable = Read(root / "writable.txt");
    EXPECT_NE(writable.find("unsavedProgressNotice inactive"), std::string::npos) << writable;

    const std::map<std::string, std::string> before = Files(data);
    const int status = test::RunSandboxed([&] {
        if (!test::MakeReadOnly(data).empty())
            return test::kNoSandbox;
        return RunGame(data, "look_at_progress", root / "read_only.txt");
    });
    if (status == test::kNoSandbox)
        GTEST_SKIP() << "private mounts are not available here";
    ASSERT_EQ(status, 0);
    const std::string shown = Read(root / "read_only.txt");
    EXPECT_NE(shown.find("total_star_count=3\n"), std::string::npos) << shown;
    EXPECT_NE(shown.find("coins 1420\n"), std::string::npos) << shown;
    EXPECT_NE(shown.find("current_level=2\n"), std::string::npos) << shown;
    EXPECT_NE(shown.find("unsavedProgressNotice active\n"), std::string::npos) << shown;
    EXPECT_NE(
        shown.find("unsavedProgressText: Progress is not being saved: the data directory is read-only\n"),
        std::string::npos)
        << shown;
    const std::string log = shown + Read(root / "read_only.txt.err");
    EXPECT_EQ(Count(log, "will not be saved"), 1u) << "one log line: " << log;
    EXPECT_EQ(Files(data), before) << "no file changed";
    fs::remove_all(root);
}

}  // namespace
}  // namespace qb
