/*
 * Keeps the parts of a crash report ready while the program runs and writes them out when a fatal
 * signal arrives. Install() fills fixed global buffers, hooks the log so that KeepLine() stores
 * recent lines in a ring, and hooks the signals last. OnFatalSignal() only reads those buffers,
 * through small writers built on write(2). On a later start AnnounceEarlier() moves the report
 * away; that has to come before another crash, since the handler truncates the same file.
 */
#include "platform/services/local/crash_report.h"

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstring>

#include "platform/core/log.h"

namespace qb {
namespace {

constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

// Everything the handler reads, prepared before any crash.
char gPath[4096];
char gHeader[512];
size_t gHeaderLength = 0;
// The extra byte holds the terminating zero, which Put() needs to find the length.
char gLines[CrashReport::kLogLines][CrashReport::kLogLineBytes + 1];
int gNextLine = 0;  // ring position of the oldest line
int gLineCount = 0;
alignas(16) char gStack[1 << 16];

void KeepLine(LogLevel level, std::string_view text) {
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    // The next slot follows the stored lines, modulo 20. With 3 lines from slot 0 it is slot 3;
    // with 20 lines from slot 0 it is slot 0 again, so the oldest line is overwritten and
    // gNextLine then moves to 1.
    char* line = gLines[(gNextLine + gLineCount) % CrashReport::kLogLines];
    const size_t prefixLength = std::strlen(prefix);
    // The prefix counts towards the 240 bytes: an error line keeps at most 233 bytes of its text.
    const size_t length = std::min(text.size(), CrashReport::kLogLineBytes - prefixLength);
    std::memcpy(line, prefix, prefixLength);
    std::memcpy(line + prefixLength, text.data(), length);
    line[prefixLength + length] = '\0';
    if (gLineCount < CrashReport::kLogLines)
        ++gLineCount;
    else
        gNextLine = (gNextLine + 1) % CrashReport::kLogLines;
}

// write(2) may take only part of the text, so this goes on from where it stopped; an error or a
// zero return drops the rest.
void Put(int fd, const char* text, size_t length) {
    while (length > 0) {
        const ssize_t written = ::write(fd, text, length);
        if (written <= 0)
            return;
        text += written;
        length -= static_cast<size_t>(written);
    }
}
void Put(int fd, const char* text) {
    Put(fd, text, std::strlen(text));
}

// Fills the digits from the back without printf, which is not async-signal-safe: 11 puts '1' at
// index 15, then '1' at 14, and two bytes are written. A negative value prints as 0.
void PutNumber(int fd, int value) {
    char digits[16];
    int at = sizeof digits;
    unsigned v = value < 0 ? 0u : static_cast<unsigned>(value);
    do {
        digits[--at] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v > 0 && at > 0);
    Put(fd, digits + at, sizeof digits - static_cast<size_t>(at));
}

const char* SignalName(int signal) {
    switch (signal) {
        case SIGSEGV:
            return "SIGSEGV, invalid memory access";
        case SIGBUS:
            return "SIGBUS, bus error";
        case SIGFPE:
            return "SIGFPE, arithmetic fault";
        case SIGILL:
            return "SIGILL, illegal instruction";
        case SIGABRT:
            return "SIGABRT, aborted";
    }
    return "fatal signal";
}

void OnFatalSignal(int signal) {
    const int fd = ::open(gPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd >= 0) {
        Put(fd, gHeader, gHeaderLength);
        Put(fd, "signal ");
        PutNumber(fd, signal);
        Put(fd, " (");
        Put(fd, SignalName(signal));
        Put(fd, ")\n\nbacktrace:\n");
        void* frames[64];
        const int count = ::backtrace(frames, 64);
        ::backtrace_symbols_fd(frames, count, fd);
        Put(fd, "\nlast log lines:\n");
        for (int i = 0; i < gLineCount; ++i) {
            Put(fd, gLines[(gNextLine + i) % CrashReport::kLogLines]);
            Put(fd, "\n");
        }
        ::fsync(fd);
        ::close(fd);
        Put(STDERR_FILENO, "quibblox: crashed; a report is in ");
        Put(STDERR_FILENO, gPath);
        Put(STDERR_FILENO, "\n");
    }
    // The default action: the process ends as the signal would have ended it.
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

}  // namespace

bool CrashReport::Install(const std::filesystem::path& dataDir, std::string_view version) {
    const std::string path = (dataDir / kFileName).string();
    const std::string header = "Quibblox crash report\nversion " + std::string(version) + "\n";
    if (path.size() >= sizeof gPath || header.size() >= sizeof gHeader) {
        Log::Warning("Crash reports are off: the data directory's path is too long");
        return false;
    }
    std::memcpy(gPath, path.c_str(), path.size() + 1);
    std::memcpy(gHeader, header.c_str(), header.size() + 1);
    gHeaderLength = header.size();
    // backtrace() loads its unwinder on first use, which may allocate: do that now, not in
    // the handler.
    void* frames[2];
    ::backtrace(frames, 2);
    Log::SetTap(KeepLine);

    stack_t stack{};
    stack.ss_sp = gStack;
    stack.ss_size = sizeof gStack;
    ::sigaltstack(&stack, nullptr);
    struct sigaction action {};
    action.sa_handler = OnFatalSignal;
    // SA_RESETHAND restores the default action on entry, so the same signal raised inside the
    // handler does not start a second report.
    action.sa_flags = SA_ONSTACK | SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    // The buffers and the stack must be ready by now, because a signal may arrive right after
    // sigaction().
    for (int signal : kSignals)
        ::sigaction(signal, &action, nullptr);
    return true;
}

std::filesystem::path CrashReport::AnnounceEarlier(const std::filesystem::path& dataDir,
                                                   const std::string& timeText) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path report = dataDir / kFileName;
    if (!fs::is_regular_file(report, error))
        return {};
    std::string stamp = timeText;
    for (char& c : stamp) {
        if (c == ':')
            c = '-';  // file names without colons travel better
    }
    const fs::path folder = dataDir / kFolder;
    fs::create_directories(folder, error);
    fs::path kept = folder / ("crash-" + stamp + ".txt");
    // rename() would replace an existing file, so a taken name gets a number: crash-T.txt, then
    // crash-T-2.txt, then crash-T-3.txt.
    for (int n = 2; fs::exists(kept, error); ++n)
        kept = folder / ("crash-" + stamp + "-" + std::to_string(n) + ".txt");
    fs::rename(report, kept, error);
    if (error) {
        // A read-only data directory: the report stays where it is and is named there.
        kept = report;
    }
    Log::Warning("The last run of the game crashed; its report is " + kept.string());
    return kept;
}

}  // namespace qb
