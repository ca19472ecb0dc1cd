#pragma once
// A classic level played on the pure move rules, as the board plays it, and a batch of such
// games played by the greedy bot.
//
// LevelGame follows the board's order of events exactly:
//   start   bricks from the definition; on level 4 a 64 at a random empty cell, twice; then two
//           spawns. A spawn is a uniformly drawn initialMonsters entry at a uniformly drawn
//           empty cell (cells listed bottom row first, left to right).
//   move    PlanMove; a move that changes nothing does nothing. Each merge counts toward the
//           goals in step order (goal_rules.h); every counted merge's monster then leaves its
//           cell and a replacement spawns, one flight after another in step order; then the
//           move's own spawn. A move with n counted merges spawns n + 1 monsters.
//   end     after every move (and at the start): all goals met wins, even on a full board;
//           otherwise no empty cell and no equal pair loses. A board that is neither but on
//           which no move changes anything is reported as stuck (the player would need a
//           power-up). A spawn that finds no empty cell on a board with no move loses at once.
// No power-ups, no timer: those never change what a move does.
//
//   FastRandom random(7);
//   LevelGame game(definition, random);
//   while (game.Status() == GameStatus::Playing) game.Play(ChooseGreedyMove(game.Board(),
//   game.Goals()).value());
//
// PlayLevel plays `games` games with one of the players: the greedy bot (greedy_bot.h) or the
// strong player (strong_player.h). Game g draws from its own random source, seeded from `seed`,
// the level number and g, so a level's figures depend neither on which other files are checked
// with it nor on how the games are shared among threads (PlayGames plays a slice of them).
// Deterministic for the same definition, games, seed and player.

#include <cstdint>
#include <optional>
#include <vector>

#include "board/level_format/level_definition.h"
#include "board/rules/goal_rules.h"
#include "board/rules/move_rules.h"
#include "fast_random.h"

namespace qb {

enum class GameStatus { Playing, Won, Lost, Stuck };

class LevelGame {
public:
    // The definition must be one that ReadLevelFile and FindStrictFaults accepted.
    LevelGame(const LevelDefinition& definition, FastRandom& random);
    // A game that goes on from `board` (bricks and monsters as given, no start spawns); the
    // definition supplies the goals and the spawn values. For tests and puzzles.
    LevelGame(const LevelDefinition& definition, FastRandom& random, const Cells& board);

    GameStatus Status() const { return status_; }
    const Cells& Board() const { return cells_; }
    const LevelGoals& Goals() const { return goals_; }
    int32_t MovesPlayed() const { return moves_; }

    // One move while Playing. Returns false (and changes nothing) when the move moves nothing.
    bool Play(Direction dir);

private:
    void SpawnRandom();
    void PlaceAtRandomEmptyCell(int32_t value);
    void UpdateStatus();
    void CopyGoals();

    const LevelDefinition& definition_;
    FastRandom& random_;
    Cells cells_;
    LevelGoals goals_;
    GameStatus status_ = GameStatus::Playing;
    int32_t moves_ = 0;
};

// Any direction in which a move changes the board.
bool AnyMoveChangesBoard(const Cells& cells);

enum class PlayerKind { Greedy, Strong };

struct LevelStats {
    int32_t games = 0;
    int32_t wins = 0;
    int32_t stuckGames = 0;       // ended with moves that change nothing but not lost
    int32_t unfinishedGames = 0;  // still going after kMaxMovesPerGame
    int64_t movesPlayed = 0;      // over all games, won or not
    std::optional<int32_t> medianMovesToWin;
    std::vector<int32_t> movesToWin;  // every won game's moves, in increasing order

    double WinRate() const { return games > 0 ? static_cast<double>(wins) / games : 0.0; }
    // Moves the bot spends per win, lost games included: a rough difficulty figure that grows
    // with both the length of a level and how often it is lost. None without a win.
    std::optional<double> MovesPerWin() const;
    // Adds another slice of the same level's games.
    void Add(const LevelStats& slice);
};

inline constexpr int32_t kMaxMovesPerGame = 5000;

LevelStats PlayLevel(const LevelDefinition& definition, int32_t games, uint64_t seed,
                     PlayerKind player = PlayerKind::Greedy);
// Games first ... first + count - 1 of PlayLevel's games.
LevelStats PlayGames(const LevelDefinition& definition, int32_t first, int32_t count, uint64_t seed,
                     PlayerKind player);

}  // namespace qb
