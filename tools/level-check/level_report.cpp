/*
 * Turns a level's simulation figures into text and estimates how long a person would need for the
 * same games. EstimatedPlayerSeconds is the base: ThreeStarShare applies it to each won game, and
 * FormatLevelStats to the median one. Levels without a win take a separate branch, since they have
 * no median to show.
 */
#include "level_report.h"

#include <cstdio>

namespace qb {

namespace {

// The format may use fewer than three values, as printf ignores extra arguments. They must all be
// floating-point conversions, so whole counts are printed with %.0f. Text beyond 159 characters is
// cut off.
std::string Format(const char* format, double a, double b = 0, double c = 0) {
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, format, a, b, c);
    return buffer;
}

}  // namespace

// 40 moves at 2 a second with goal counts 10 and 5 give 20 + 15 * 0.65 = 29.75 seconds.
// movesPerSecond must not be 0.
double EstimatedPlayerSeconds(const LevelDefinition& definition, int32_t moves, double movesPerSecond) {
    int32_t goalMonsters = 0;
    for (const int32_t count : definition.monsterCount) {
        goalMonsters += count > 0 ? count : 0;
    }
    return moves / movesPerSecond + goalMonsters * kGoalFlightSeconds;
}

double ThreeStarShare(const LevelDefinition& definition, const LevelStats& stats, double movesPerSecond) {
    if (stats.movesToWin.empty()) {
        return 0.0;
    }
    const double window = definition.timeCap / 3.0;
    size_t inside = 0;
    for (const int32_t moves : stats.movesToWin) {
        // Strictly less: with a timeCap of 90 the window is 30, so 29.75 seconds counts and
        // exactly 30 does not.
        inside += EstimatedPlayerSeconds(definition, moves, movesPerSecond) < window ? 1 : 0;
    }
    return static_cast<double>(inside) / static_cast<double>(stats.movesToWin.size());
}

std::string FormatLevelStats(std::string_view fileName, const LevelDefinition& definition,
                             const LevelStats& stats) {
    std::string line(fileName);
    line += ": level " + std::to_string(definition.level) + ": bot wins " +
            Format("%.1f%% of %.0f games", stats.WinRate() * 100.0, stats.games);
    if (stats.medianMovesToWin && stats.MovesPerWin()) {
        const double pace = EstimatedPlayerSeconds(definition, *stats.medianMovesToWin);
        line += ", median " + std::to_string(*stats.medianMovesToWin) + " moves";
        line += Format(", difficulty %.1f", *stats.MovesPerWin());
        line += Format(", 3-star pace %.0f s of %.0f s", pace, definition.timeCap / 3.0);
    } else {
        line += ", never won";
    }
    if (stats.stuckGames > 0) {
        line += ", " + std::to_string(stats.stuckGames) + " stuck";
    }
    if (stats.unfinishedGames > 0) {
        line += ", " + std::to_string(stats.unfinishedGames) + " unfinished";
    }
    return line;
}

std::string FormatStrongStats(const LevelDefinition& definition, const LevelStats& stats) {
    std::string line = Format("strong player wins %.1f%%", stats.WinRate() * 100.0);
    if (stats.medianMovesToWin) {
        line += ", median " + std::to_string(*stats.medianMovesToWin) + " moves";
        line += Format(
            ", 3 stars in %.0f%% of wins (%.0f%% at %.1f moves/s)", ThreeStarShare(definition, stats) * 100.0,
            ThreeStarShare(definition, stats, kRelaxedMovesPerSecond) * 100.0, kRelaxedMovesPerSecond);
    } else {
        line += ", never won";
    }
    return line;
}

std::optional<std::string> WinRateFault(std::string_view fileName, const LevelStats& stats,
                                        double minimumWinRate, std::string_view who) {
    // Without games there is no rate to judge, so no fault. The minimum is a fraction, 0.9 for
    // 90%, and a rate equal to it passes.
    if (stats.games == 0 || stats.WinRate() >= minimumWinRate) {
        return std::nullopt;
    }
    return std::string(fileName) + ": " + std::string(who) +
           Format(" wins %.1f%% of %.0f games, below the minimum %.1f%%", stats.WinRate() * 100.0,
                  stats.games, minimumWinRate * 100.0);
}

}  // namespace qb
