#pragma once
// The checker's lines about a level that passed validation.
//
//   FormatLevelStats("data/levels/level3.json", definition, stats)
//     -> "data/levels/level3.json: level 3: bot wins 96.5% of 1000 games, median 41 moves,
//         difficulty 44.9, 3-star pace 28 s of 40 s"   (one line)
//
// "difficulty" is the bot's moves per win (lost games included); "3-star pace" compares a
// decent player's time for the bot's median game (kSecondsPerMove a move plus the goal
// flights, during which the board takes no input) with the three-star window, the first third
// of timeCap. A level without a bot win says so instead of giving medians.
//
// WinRateFault gives the fault line for a level below the required win rate, or none.

#include <optional>
#include <string>
#include <string_view>

#include "board/level_format/level_definition.h"
#include "level_simulation.h"

namespace qb {

inline constexpr double kSecondsPerMove = 0.5;
inline constexpr double kGoalFlightSeconds = 0.65;  // punch 0.3 s + flight 0.35 s

std::string FormatLevelStats(std::string_view fileName, const LevelDefinition& definition,
                             const LevelStats& stats);

// Seconds a decent player needs for a game of `moves` moves on this level.
double EstimatedPlayerSeconds(const LevelDefinition& definition, int32_t moves);

std::optional<std::string> WinRateFault(std::string_view fileName, const LevelStats& stats,
                                        double minimumWinRate);

}  // namespace qb
