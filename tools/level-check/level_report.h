#pragma once
// The checker's lines about a level that passed validation, and the figures behind them.
//
//   FormatLevelStats("data/levels/level3.json", definition, greedy)
//     -> "data/levels/level3.json: level 3: bot wins 96.5% of 1000 games, median 41 moves,
//         difficulty 44.9, 3-star pace 28 s of 40 s"   (one line)
//   FormatStrongStats(definition, strong)
//     -> "strong player wins 99.5%, median 38 moves, 3 stars in 62% of wins (31% at 1.5 moves/s)"
//
// "difficulty" is the greedy bot's moves per win (lost games included). The pace figures assume
// a good human player: kHumanMovesPerSecond moves a second plus the goal flights, during which
// the board takes no input. "3-star pace" compares that player's time for the bot's median game
// with the three-star window, the first third of timeCap; "3 stars in S% of wins" is the share
// of the strong player's won games that such a player would finish inside the window.
//
// Why 2 moves a second: a swipe and its slide take about a quarter of a second, and a player who
// knows the game reads an ordinary board in another quarter, stopping to think only when it is
// nearly full. That is the steady pace of a good player who is trying; a careful beginner makes
// about one move a second, and three a second is frantic. Three stars are the reward for that
// good pace: at it a player gets them on most levels, though not on every game, and at a relaxed
// pace (kRelaxedMovesPerSecond) on far fewer; the report gives both shares.
//
// WinRateFault gives the fault line for a level below a required win rate, or none.

#include <optional>
#include <string>
#include <string_view>

#include "board/level_format/level_definition.h"
#include "level_simulation.h"

namespace qb {

inline constexpr double kHumanMovesPerSecond = 2.0;
inline constexpr double kRelaxedMovesPerSecond = 1.5;
inline constexpr double kGoalFlightSeconds = 0.65;  // punch 0.3 s + flight 0.35 s

std::string FormatLevelStats(std::string_view fileName, const LevelDefinition& definition,
                             const LevelStats& stats);
std::string FormatStrongStats(const LevelDefinition& definition, const LevelStats& stats);

// Seconds a good player needs for a game of `moves` moves on this level at `movesPerSecond`.
double EstimatedPlayerSeconds(const LevelDefinition& definition, int32_t moves,
                              double movesPerSecond = kHumanMovesPerSecond);

// The share of won games (0 to 1) finished inside the three-star window at that pace; 0
// without a win.
double ThreeStarShare(const LevelDefinition& definition, const LevelStats& stats,
                      double movesPerSecond = kHumanMovesPerSecond);

// `who` names the player in the line ("the bot", "the strong player").
std::optional<std::string> WinRateFault(std::string_view fileName, const LevelStats& stats,
                                        double minimumWinRate, std::string_view who = "the bot");

}  // namespace qb
