// level-check: validates classic level definitions and plays each one with a greedy bot.
//
//   level-check [--games N] [--seed S] [--min-win-rate R] FILE...
//
// Every fault is one line "FILE: WHY" on standard error: the file is read strictly and checked
// against the strict rules of board/level_format (level_text.h, level_rules.h). A valid level
// is then played N times (default 1000; 0 only validates) and gets one line on standard output: the bot's win rate, its median moves to a win, a
// difficulty figure and the three-star pace (level_report.h). With --min-win-rate, a level
// the bot wins less often than R (0 to 1) is a fault too.
//
// Exit status: 0 when every file passed, 1 when any fault was found, 2 on bad arguments.
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "board/level_format/level_rules.h"
#include "board/level_format/level_text.h"
#include "level_report.h"
#include "level_simulation.h"

namespace {

struct Options {
    int32_t games = 1000;
    uint64_t seed = 1;
    double minimumWinRate = 0.0;
    std::vector<std::string> files;
    bool showHelp = false;
};

constexpr const char* kUsage = "usage: level-check [--games N] [--seed S] [--min-win-rate R] FILE...\n";

int Usage(const std::string& why) {
    if (!why.empty()) {
        std::fprintf(stderr, "level-check: %s\n", why.c_str());
    }
    std::fprintf(stderr, "%s", kUsage);
    return 2;
}

bool ParseWhole(const std::string& text, long long& out) {
    char* end = nullptr;
    errno = 0;
    out = std::strtoll(text.c_str(), &end, 10);
    return !text.empty() && errno == 0 && *end == '\0';
}

bool ParseFraction(const std::string& text, double& out) {
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return !text.empty() && *end == '\0' && out >= 0.0 && out <= 1.0;
}

// Empty on success, else why the arguments are wrong.
std::string ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            options.showHelp = true;
            return {};
        }
        const bool hasValue = i + 1 < argc;
        if (arg == "--games" || arg == "--seed" || arg == "--min-win-rate") {
            if (!hasValue) {
                return arg + " needs a value";
            }
            const std::string value = argv[++i];
            long long whole = 0;
            if (arg == "--games") {
                if (!ParseWhole(value, whole) || whole < 0 || whole > 10000000) {
                    return "--games wants a count from 0 to 10000000, not '" + value + "'";
                }
                options.games = static_cast<int32_t>(whole);
            } else if (arg == "--seed") {
                if (!ParseWhole(value, whole) || whole < 0) {
                    return "--seed wants a whole number of 0 or more, not '" + value + "'";
                }
                options.seed = static_cast<uint64_t>(whole);
            } else if (!ParseFraction(value, options.minimumWinRate)) {
                return "--min-win-rate wants a fraction from 0 to 1, not '" + value + "'";
            }
        } else if (arg.starts_with("--")) {
            return "unknown option " + arg;
        } else {
            options.files.push_back(arg);
        }
    }
    if (options.files.empty()) {
        return "no level file given";
    }
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    const std::string error = ParseOptions(argc, argv, options);
    if (options.showHelp) {
        std::printf("%s", kUsage);
        return 0;
    }
    if (!error.empty()) {
        return Usage(error);
    }

    int32_t faultCount = 0;
    int64_t gamesPlayed = 0;
    const auto started = std::chrono::steady_clock::now();
    for (const std::string& file : options.files) {
        qb::LevelParse level = qb::ReadLevelFile(file);
        std::vector<std::string> faults = std::move(level.faults);
        if (level.definition) {
            faults = qb::FindStrictFaults(*level.definition, file);
        }
        if (faults.empty() && options.games > 0) {
            const qb::LevelStats stats = qb::PlayLevel(*level.definition, options.games, options.seed);
            gamesPlayed += stats.games;
            std::printf("%s\n", qb::FormatLevelStats(file, *level.definition, stats).c_str());
            if (const auto tooHard = qb::WinRateFault(file, stats, options.minimumWinRate)) {
                faults.push_back(*tooHard);
            }
        }
        for (const std::string& fault : faults) {
            std::fprintf(stderr, "%s\n", fault.c_str());
        }
        faultCount += static_cast<int32_t>(faults.size());
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    std::printf("level-check: %zu files, %d faults", options.files.size(), faultCount);
    if (gamesPlayed > 0) {
        std::printf(", %lld games in %.2f s (%.0f games/s)", static_cast<long long>(gamesPlayed), seconds,
                    gamesPlayed / (seconds > 0 ? seconds : 1e-9));
    }
    std::printf("\n");
    return faultCount == 0 ? 0 : 1;
}
