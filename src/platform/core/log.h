#pragma once
// The device log: info, warning and error lines.
//
// Every line goes to the installed sinks. By default a line is printed to standard error;
// tests and scenarios add a capture so they can read what the game wrote. Nothing here is
// thread-safe beyond one line being written whole: the game logs from the main thread only.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qb {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // Printing to standard error is on by default; tests switch it off to keep output clean.
    static void SetEcho(bool echo);
    static bool Echo();

    // One function that sees every line as it is written (the crash report keeps the last
    // few); null removes it. It must not log.
    using Tap = void (*)(LogLevel level, std::string_view text);
    static void SetTap(Tap tap);
};

// Collects every line written while it lives. Captures nest: each sees every line.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return lines_; }
    bool Contains(std::string_view fragment) const;
    // Lines written since the last call, then forgets them (the scenario `print log`).
    std::vector<LogLine> TakeNew();
    void Clear() {
        lines_.clear();
        next_ = 0;
    }

private:
    friend class Log;
    std::vector<LogLine> lines_;
    size_t next_ = 0;
};

}  // namespace qb
