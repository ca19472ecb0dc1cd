/*
 * Sends each log line through Write, which prints it to standard error when echo is on, passes it
 * to the tap if one is set, then copies it into every registered capture. The sinks are
 * process-wide statics behind accessor functions, so a change to one affects the lines written
 * after it.
 */
#include "platform/core/log.h"

#include <algorithm>
#include <cstdio>

namespace qb {
namespace {

// Holds plain pointers that own nothing: a capture adds itself when built and removes itself when
// destroyed.
std::vector<LogCapture*>& Captures() {
    static std::vector<LogCapture*> captures;
    return captures;
}

Log::Tap& TapFunction() {
    static Log::Tap tap = nullptr;
    return tap;
}

bool& EchoFlag() {
    static bool echo = true;
    return echo;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "";
        case LogLevel::Warning:
            return "warning: ";
        case LogLevel::Error:
            return "error: ";
    }
    return "";
}

}  // namespace

void Log::Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Log::Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void Log::Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

void Log::Write(LogLevel level, std::string_view text) {
    if (EchoFlag()) {
        // A string_view need not end in a zero byte, so its length is passed along.
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
    }
    if (Tap tap = TapFunction())
        tap(level, text);
    for (LogCapture* capture : Captures()) {
        capture->lines_.push_back({level, std::string(text)});
    }
}

void Log::SetTap(Tap tap) {
    TapFunction() = tap;
}

void Log::SetEcho(bool echo) {
    EchoFlag() = echo;
}
bool Log::Echo() {
    return EchoFlag();
}

LogCapture::LogCapture() {
    Captures().push_back(this);
}

LogCapture::~LogCapture() {
    auto& captures = Captures();
    captures.erase(std::remove(captures.begin(), captures.end(), this), captures.end());
}

bool LogCapture::Contains(std::string_view fragment) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const LogLine& line) { return line.text.find(fragment) != std::string::npos; });
}

// With 5 lines stored and next_ at 3, this returns the last two and moves next_ to 5. The lines
// stay stored for Lines() and Contains().
std::vector<LogLine> LogCapture::TakeNew() {
    std::vector<LogLine> fresh(lines_.begin() + static_cast<std::ptrdiff_t>(next_), lines_.end());
    next_ = lines_.size();
    return fresh;
}

}  // namespace qb
