// A deliberately crashing program leaves a crash report in its data directory (signal,
// version, backtrace, the last log lines) and still dies of its signal; the game's next start
// names the report in one line, once.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace qb {
namespace {

namespace fs = std::filesystem;

// Crashes a helper program in each of four ways, reads the report it leaves on disk, then starts
// the game twice on the same data directory. Shell gives the exit status, Read the files and Count
// the number of times a phrase was printed. The order matters within a case: the first start moves
// the report away, so its text is read before that and compared with the kept copy afterwards. A
// file that cannot be opened reads as empty text, so a missing one shows up as a failed
// expectation.
std::string Read(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs a shell command; its exit status, or 128 + the signal that ended it.
int Shell(const std::string& command) {
    const int status = std::system(command.c_str());
    // -1 covers a shell that could not be started and one that did not exit by itself, so it
    // matches no expected status.
    if (status == -1 || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

int Count(const std::string& text, const std::string& part) {
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

TEST(CrashReport, AFatalSignalLeavesAReportAndTheNextStartNamesItOnce) {
    struct Case {
        const char* how;
        int signal;
        const char* name;
    };
    const Case cases[] = {
        {"segv", SIGSEGV, "signal 11 (SIGSEGV, invalid memory access)"},
        {"abort", SIGABRT, "signal 6 (SIGABRT, aborted)"},
        {"fpe", SIGFPE, "signal 8 (SIGFPE, arithmetic fault)"},
        {"overflow", SIGSEGV, "signal 11 (SIGSEGV, invalid memory access)"},
    };
    const fs::path root = fs::temp_directory_path() / ("quibblox-crash-" + std::to_string(::getpid()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // Each case starts from an empty directory, so a report or log kept by the case before
        // cannot satisfy its checks.
        fs::remove_all(root);
        const fs::path data = root / "data";
        fs::create_directories(data);
        // sh reports a death by signal N as exit status 128 + N.
        EXPECT_EQ(Shell("ulimit -c 0; " + std::string(QB_CRASHING_HELPER) + " " + data.string() + " " +
                        c.how + " 2>" + (root / "helper.err").string()),
                  128 + c.signal)
            << "the program still dies of its signal";
        const std::string report = Read(data / "crash-report.txt");
        // rfind from position 0 can match only at the very start, which makes this a prefix test.
        EXPECT_EQ(report.rfind("Quibblox crash report\nversion 9.9.9-test\n", 0), 0u) << report;
        EXPECT_NE(report.find(c.name), std::string::npos) << report;
        const size_t trace = report.find("\nbacktrace:\n");
        const size_t lines = report.find("\nlast log lines:\n");
        // Both positions are used in substr below, which throws when given npos as its start.
        ASSERT_NE(trace, std::string::npos) << report;
        ASSERT_NE(lines, std::string::npos) << report;
        EXPECT_NE(report.substr(trace, lines - trace).find("crashing_helper"), std::string::npos)
            << "the backtrace names the frames of the program: " << report;
        // The last 20 lines, oldest first; the long one cut.
        std::string expected = "\nlast log lines:\n";
        for (int i = 7; i <= 25; ++i)
            expected += "line " + std::to_string(i) + "\n";
        // Lines are cut at 240 characters, and "warning: a long line " takes 21 of them, leaving
        // 219 of the 400 x's.
        expected += "warning: a long line " + std::string(240 - 21, 'x') + "\n";
        EXPECT_EQ(report.substr(lines), expected);
        EXPECT_NE(Read(root / "helper.err")
                      .find("quibblox: crashed; a report is in " + (data / "crash-report.txt").string()),
                  std::string::npos);

        const std::string start =
            std::string(QB_QUIBBLOX_BINARY) + " --headless --frames 1 --data-dir " + data.string();
        ASSERT_EQ(Shell(start + " 2>" + (root / "first.err").string()), 0);
        const std::string first = Read(root / "first.err");
        EXPECT_EQ(Count(first, "The last run of the game crashed; its report is "), 1) << first;
        EXPECT_FALSE(fs::exists(data / "crash-report.txt"));
        ASSERT_TRUE(fs::is_directory(data / "crash-reports"));
        // The directory was emptied for this case and saw one crash, so the first entry is taken
        // as the kept report.
        const auto kept = fs::directory_iterator(data / "crash-reports")->path();
        EXPECT_NE(first.find(kept.string()), std::string::npos) << "the line says where: " << first;
        EXPECT_EQ(Read(kept), report);

        ASSERT_EQ(Shell(start + " 2>" + (root / "second.err").string()), 0);
        EXPECT_EQ(Count(Read(root / "second.err"), "crashed"), 0) << "said once";
    }
    fs::remove_all(root);
}

}  // namespace
}  // namespace qb
