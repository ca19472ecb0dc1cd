// level-check: validates classic level definitions and plays each one with two players.
//
//   level-check [--games N] [--seed S] [--player greedy|strong|both] [--min-win-rate R]
//               [--strong-floor R] [--threads T] [--table FILE] FILE...
//
// Every fault is one line "FILE: WHY" on standard error: the file is read strictly and checked
// against the strict rules of board/level_format (level_text.h, level_rules.h). Each valid level
// is then played N times (default 200; 0 only validates) by the greedy bot and the strong player
// (or the one --player names) and gets one line on standard output: the bot's win rate, median
// moves, difficulty and three-star pace, then the strong player's win rate, median moves and the
// share of its wins a good human would finish with three stars (level_report.h). Then one line
// per map with the curve: each player's mean and lowest win rate, the mean median moves and the
// three-star share; then the throughput. --min-win-rate makes a level the bot wins less often
// than R (0 to 1) a fault, --strong-floor the same for the strong player. --table writes one
// tab-separated row per level for plots. The games run on T threads (default: every core); the
// figures do not depend on T.
//
// Exit status: 0 when every file passed, 1 when any fault was found, 2 on bad arguments.
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "board/level_format/level_rules.h"
#include "board/level_format/level_text.h"
#include "level_batch.h"
#include "level_maps.h"
#include "level_report.h"
#include "level_simulation.h"

namespace {

struct Options {
    int32_t games = 200;
    uint64_t seed = 1;
    bool greedy = true;
    bool strong = true;
    double minimumWinRate = 0.0;
    double strongFloor = 0.0;
    int32_t threads = 0;
    std::string table;
    std::vector<std::string> files;
    bool showHelp = false;
};

constexpr const char* kUsage =
    "usage: level-check [--games N] [--seed S] [--player greedy|strong|both] [--min-win-rate R]\n"
    "                   [--strong-floor R] [--threads T] [--table FILE] FILE...\n";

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
        const bool takesValue = arg == "--games" || arg == "--seed" || arg == "--min-win-rate" ||
                                arg == "--strong-floor" || arg == "--player" || arg == "--threads" ||
                                arg == "--table";
        if (takesValue) {
            if (i + 1 >= argc) {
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
            } else if (arg == "--threads") {
                if (!ParseWhole(value, whole) || whole < 0 || whole > 1024) {
                    return "--threads wants a count from 0 (every core) to 1024, not '" + value + "'";
                }
                options.threads = static_cast<int32_t>(whole);
            } else if (arg == "--player") {
                if (value != "greedy" && value != "strong" && value != "both") {
                    return "--player wants greedy, strong or both, not '" + value + "'";
                }
                options.greedy = value != "strong";
                options.strong = value != "greedy";
            } else if (arg == "--table") {
                options.table = value;
            } else if (!ParseFraction(
                           value, arg == "--min-win-rate" ? options.minimumWinRate : options.strongFloor)) {
                return arg + " wants a fraction from 0 to 1, not '" + value + "'";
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

struct CheckedLevel {
    std::string file;
    qb::LevelDefinition definition;
    qb::LevelStats greedy;
    qb::LevelStats strong;
};

// The curve of one map: the levels of it that were checked.
void PrintMapCurve(const qb::LevelMap& map, const std::vector<const CheckedLevel*>& levels,
                   const Options& options) {
    if (levels.empty()) {
        return;
    }
    double greedySum = 0;
    double strongSum = 0;
    double strongLowest = 1;
    int32_t strongLowestLevel = 0;
    double movesSum = 0;
    double starSum = 0;
    for (const CheckedLevel* level : levels) {
        greedySum += level->greedy.WinRate();
        strongSum += level->strong.WinRate();
        if (level->strong.WinRate() < strongLowest) {
            strongLowest = level->strong.WinRate();
            strongLowestLevel = level->definition.level;
        }
        const qb::LevelStats& mover = options.strong ? level->strong : level->greedy;
        movesSum += mover.medianMovesToWin.value_or(0);
        starSum += qb::ThreeStarShare(level->definition, mover);
    }
    const double n = static_cast<double>(levels.size());
    std::printf("map %s (levels %d-%d, %zu checked):", std::string(map.name).c_str(), map.firstLevel,
                map.lastLevel, levels.size());
    if (options.greedy) {
        std::printf(" bot mean %.1f%%;", greedySum / n * 100.0);
    }
    if (options.strong) {
        std::printf(" strong player mean %.1f%%, lowest %.1f%% (level %d);", strongSum / n * 100.0,
                    strongLowest * 100.0, strongLowestLevel);
    }
    std::printf(" median moves %.0f; 3 stars in %.0f%% of wins\n", movesSum / n, starSum / n * 100.0);
}

void WriteTable(const std::string& path, const std::vector<CheckedLevel>& levels) {
    std::ofstream out(path);
    out << "level\tmap\tboss\tbot_win\tstrong_win\tstrong_median_moves\tthree_star_share\tthree_star_relaxed"
           "\ttime_cap\n";
    for (const CheckedLevel& level : levels) {
        const std::optional<size_t> map = qb::MapOfLevel(level.definition.level);
        out << level.definition.level << '\t' << (map ? qb::kLevelMaps[*map].name : "none") << '\t'
            << (level.definition.bossLevel ? 1 : 0) << '\t' << level.greedy.WinRate() << '\t'
            << level.strong.WinRate() << '\t' << level.strong.medianMovesToWin.value_or(0) << '\t'
            << qb::ThreeStarShare(level.definition, level.strong) << '\t'
            << qb::ThreeStarShare(level.definition, level.strong, qb::kRelaxedMovesPerSecond) << '\t'
            << level.definition.timeCap << '\n';
    }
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
    auto report = [&faultCount](const std::vector<std::string>& faults) {
        for (const std::string& fault : faults) {
            std::fprintf(stderr, "%s\n", fault.c_str());
        }
        faultCount += static_cast<int32_t>(faults.size());
    };

    std::vector<CheckedLevel> levels;
    for (const std::string& file : options.files) {
        qb::LevelParse parse = qb::ReadLevelFile(file);
        std::vector<std::string> faults = std::move(parse.faults);
        if (parse.definition) {
            faults = qb::FindStrictFaults(*parse.definition, file);
        }
        report(faults);
        if (faults.empty()) {
            levels.push_back({file, std::move(*parse.definition), {}, {}});
        }
    }

    const auto started = std::chrono::steady_clock::now();
    if (options.games > 0 && !levels.empty()) {
        std::vector<qb::LevelDefinition> definitions;
        for (const CheckedLevel& level : levels) {
            definitions.push_back(level.definition);
        }
        std::vector<qb::LevelStats> greedy(levels.size());
        std::vector<qb::LevelStats> strong(levels.size());
        if (options.greedy) {
            greedy = qb::PlayLevels(definitions, options.games, options.seed, qb::PlayerKind::Greedy,
                                    options.threads);
        }
        if (options.strong) {
            strong = qb::PlayLevels(definitions, options.games, options.seed, qb::PlayerKind::Strong,
                                    options.threads);
        }
        for (size_t i = 0; i < levels.size(); ++i) {
            CheckedLevel& level = levels[i];
            level.greedy = std::move(greedy[i]);
            level.strong = std::move(strong[i]);
            std::string line;
            if (options.greedy) {
                line = qb::FormatLevelStats(level.file, level.definition, level.greedy);
            } else {
                line = level.file + ": level " + std::to_string(level.definition.level);
            }
            if (options.strong) {
                line += "; " + qb::FormatStrongStats(level.definition, level.strong);
            }
            std::printf("%s\n", line.c_str());
            std::vector<std::string> faults;
            if (const auto tooHard = qb::WinRateFault(level.file, level.greedy, options.minimumWinRate)) {
                faults.push_back(*tooHard);
            }
            if (const auto tooHard =
                    qb::WinRateFault(level.file, level.strong, options.strongFloor, "the strong player")) {
                faults.push_back(*tooHard);
            }
            report(faults);
        }
        std::vector<const CheckedLevel*> onMap;
        for (const qb::LevelMap& map : qb::kLevelMaps) {
            onMap.clear();
            for (const CheckedLevel& level : levels) {
                if (level.definition.level >= map.firstLevel && level.definition.level <= map.lastLevel) {
                    onMap.push_back(&level);
                }
            }
            PrintMapCurve(map, onMap, options);
        }
        if (!options.table.empty()) {
            WriteTable(options.table, levels);
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    int64_t games = 0;
    int64_t moves = 0;
    for (const CheckedLevel& level : levels) {
        games += level.greedy.games + level.strong.games;
        moves += level.greedy.movesPlayed + level.strong.movesPlayed;
    }
    std::printf("level-check: %zu files, %d faults", options.files.size(), faultCount);
    if (games > 0) {
        const double elapsed = seconds > 0 ? seconds : 1e-9;
        const unsigned cores = options.threads > 0 ? static_cast<unsigned>(options.threads)
                                                   : std::thread::hardware_concurrency();
        std::printf(", %lld games (%lld moves) in %.2f s on %u threads: %.0f games/s, %.0f moves/s",
                    static_cast<long long>(games), static_cast<long long>(moves), seconds, cores,
                    games / elapsed, moves / elapsed);
    }
    std::printf("\n");
    return faultCount == 0 ? 0 : 1;
}
