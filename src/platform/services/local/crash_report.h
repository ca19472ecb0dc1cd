#pragma once
// Crash reports: when the game dies of a fatal signal (SIGSEGV, SIGBUS, SIGFPE, SIGILL,
// SIGABRT), a small text report goes into the data directory as "crash-report.txt": the
// signal, the version, a backtrace and the last lines of the log. Nothing is sent anywhere.
//
// The handler allocates nothing and takes no lock: the file name, the header and the copies
// of the last log lines are prepared in fixed buffers beforehand, and the report is written
// with write(2) and backtrace_symbols_fd(). It runs on its own stack, so a stack overflow is
// reported too. After writing, the signal is raised again with its default action, so the
// process still ends as it would have (core dump, exit status).
//
// The next start finds the report, moves it to "crash-reports/crash-TIME.txt" (TIME in UTC)
// so it is announced once, and says in one log line where it is.

#include <filesystem>
#include <string>
#include <string_view>

namespace qb {

class CrashReport {
public:
    static constexpr std::string_view kFileName = "crash-report.txt";
    static constexpr std::string_view kFolder = "crash-reports";
    static constexpr int kLogLines = 20;       // the last lines kept for a report
    static constexpr int kLogLineBytes = 240;  // longer lines are cut

    // Installs the handlers and starts keeping the last log lines; false (and one log line)
    // when the data directory's path is too long to prepare. Call once, early, on the main
    // thread.
    static bool Install(const std::filesystem::path& dataDir, std::string_view version);

    // At start: when an earlier run left a report, moves it aside and logs one line naming
    // where it is; returns that path, empty when there was none.
    static std::filesystem::path AnnounceEarlier(const std::filesystem::path& dataDir,
                                                 const std::string& timeText);
};

}  // namespace qb
