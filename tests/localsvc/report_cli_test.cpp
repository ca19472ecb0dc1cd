// `quibblox --report` on a data directory made by scripted sessions: the numbers the
// sessions produced, as text and as JSON.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace qb {
namespace {

namespace fs = std::filesystem;

struct GameRun {
    int status = -1;
    std::string out;
};

// The game binary with `args`, its standard output (standard error is left to the test's).
GameRun Quibblox(const std::string& args) {
    GameRun run;
    FILE* pipe = ::popen((std::string(QB_QUIBBLOX_BINARY) + " " + args).c_str(), "r");
    if (pipe == nullptr)
        return run;
    char buffer[4096];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        run.out.append(buffer, got);
    const int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(ReportCli, ShowsTheNumbersOfTheScriptedSessions) {
    const fs::path data = fs::temp_directory_path() / ("quibblox-report-" + std::to_string(::getpid()));
    fs::remove_all(data);
    fs::create_directories(data);
    const std::string scenario = std::string(QB_LOCALSVC_DIR) + "/lose_then_win.scenario";

    const GameRun played = Quibblox("--script " + scenario + " --data-dir " + data.string());
    ASSERT_EQ(played.status, 0) << played.out;
    // What the session itself reported, as the report must count it.
    for (const char* line : {"clock 2026-03-29T01:40:00.000Z\n", "coins 1420\n",
                             "event level_failed level=1 time_left=59.983334 coins_left=1400\n",
                             "event level_complete level=1 time_left=57.733368 coins_left=1420 stars=3\n"})
        EXPECT_NE(played.out.find(line), std::string::npos) << line << played.out;
    // A second session opens the next level, level 2.
    const GameRun again = Quibblox("--headless --scene Game --frames 2 --data-dir " + data.string());
    ASSERT_EQ(again.status, 0);

    const GameRun report = Quibblox("--report --data-dir " + data.string());
    ASSERT_EQ(report.status, 0) << report.out;
    for (const char* line : {"sessions 2, events ", " from 2026-03-29T01:30:00.000Z to ",
                             "\n      1        2     1     1        0        50%\n",
                             "\n      2        1     0     0        0          -\n", "  trash 0 (0)\n",
                             "rush games 0\n", "coins earned 20, spent 0"})
        EXPECT_NE(report.out.find(line), std::string::npos) << line << "\n" << report.out;

    const GameRun json = Quibblox("--report --json --data-dir " + data.string());
    ASSERT_EQ(json.status, 0);
    for (const char* part :
         {"\"sessions\": 2", "\"level\": 1,\n      \"started\": 2,\n      \"won\": 1,\n      \"lost\": 1",
          "\"failRate\": 0.5", "\"earned\": 20"})
        EXPECT_NE(json.out.find(part), std::string::npos) << part << "\n" << json.out;

    const GameRun empty =
        Quibblox("--report --data-dir " + (data / "nothing-here").string() + " 2>/dev/null");
    EXPECT_EQ(empty.status, 1);
    fs::remove_all(data);
}

// What a player does with a backup, through the command line: export a played directory
// (with service settings holding secrets), import on a fresh one, see the same progress; a
// damaged backup is refused in one line. No secret appears in any output or in the export.
TEST(ProgressBackupCli, APlayedDirectoryMovesToAFreshOneWithoutItsSecrets) {
    const fs::path root = fs::temp_directory_path() / ("quibblox-backup-cli-" + std::to_string(::getpid()));
    fs::remove_all(root);
    const fs::path played = root / "played", fresh = root / "fresh", backup = root / "progress.json";
    fs::create_directories(played);
    fs::create_directories(fresh);
    const std::string dir(QB_LOCALSVC_DIR);
    const std::string settings = " --settings " + dir + "/secret.settings.json";
    std::string everything;  // every output of every run, for the secrets check
    auto run = [&](const std::string& args) {
        GameRun r = Quibblox(args + " 2>&1");
        everything += r.out;
        return r;
    };
    ASSERT_EQ(
        run("--script " + dir + "/themes_bought.scenario --data-dir " + played.string() + settings).status,
        0);
    ASSERT_EQ(
        run("--script " + dir + "/lose_then_win.scenario --data-dir " + played.string() + settings).status,
        0);
    const GameRun before =
        run("--script " + dir + "/look_at_progress.scenario --data-dir " + played.string());
    ASSERT_EQ(before.status, 0);
    EXPECT_NE(before.out.find("remaining_coins=1420\ncurrent_level=2\nunlocked_level=2\ntotal_star_count=3\n"
                              "volcano_theme_bg=1\ncurrent_theme_bg=volcano_theme_bg\n"
                              "current_theme_monsters=chinese_theme_monsters\n"),
              std::string::npos)
        << before.out;

    ASSERT_EQ(
        run("--export-progress " + backup.string() + " --data-dir " + played.string() + settings).status, 0);
    const GameRun imported = run("--import-progress " + backup.string() + " --data-dir " + fresh.string());
    ASSERT_EQ(imported.status, 0) << imported.out;
    const GameRun after = run("--script " + dir + "/look_at_progress.scenario --data-dir " + fresh.string());
    EXPECT_EQ(after.out, before.out) << "the same progress and the same files";

    std::ifstream in(backup);
    const std::string exported((std::istreambuf_iterator<char>(in)), {});
    everything += exported;
    for (const char* secret : {"5ec2e7a1", "quibblox-secret-page"})
        EXPECT_EQ(everything.find(secret), std::string::npos) << secret;

    std::ofstream(root / "damaged.json") << exported.substr(0, exported.size() - 40);
    const GameRun refused =
        run("--import-progress " + (root / "damaged.json").string() + " --data-dir " + fresh.string());
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.out, "quibblox: cannot import " + (root / "damaged.json").string() +
                               ": it is damaged (it is not whole JSON)\n");
    EXPECT_EQ(run("--script " + dir + "/look_at_progress.scenario --data-dir " + fresh.string()).out,
              after.out);
    fs::remove_all(root);
}

}  // namespace
}  // namespace qb
