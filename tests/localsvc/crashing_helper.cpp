// A program that crashes on purpose, as the game would: it installs the crash report on the
// data directory given, writes log lines, then dies in the way asked.
//
//   crashing_helper DATA_DIR segv|abort|fpe|overflow

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/core/log.h"
#include "platform/services/local/crash_report.h"

namespace {

volatile int* volatile gNowhere = nullptr;
volatile int gZero = 0;

int Deeper(int depth) {
    volatile char frame[1024];
    frame[0] = static_cast<char>(depth);
    if (depth == -1)  // never: the stack runs out first
        return 0;
    return Deeper(depth + 1) + frame[0];  // no tail call: every frame stays
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3)
        return 2;
    qb::CrashReport::Install(argv[1], "9.9.9-test");
    for (int i = 1; i <= 25; ++i)
        qb::Log::Info("line " + std::to_string(i));
    qb::Log::Warning("a long line " + std::string(400, 'x'));
    const std::string how = argv[2];
    if (how == "segv")
        *gNowhere = 1;
    if (how == "abort")
        std::abort();
    if (how == "fpe")
        return 10 / gZero;
    if (how == "overflow")
        return Deeper(0);
    return 3;
}
