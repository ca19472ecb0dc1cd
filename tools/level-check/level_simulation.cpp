/*
 * Plays whole levels with a simulated player and gathers the statistics. PlayGames seeds a random
 * source for each game, and PlayOneGame alternates between asking the player for a direction and
 * LevelGame::Play until the status leaves Playing or the move limit is reached. LevelGame holds
 * the board, goals and status; the status is settled after each move's spawns, so the players only
 * see positions that still have a move. LevelStats::Add joins the results of separate batches.
 */
#include "level_simulation.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "board/level_format/level_rules.h"
#include "board_measures.h"
#include "greedy_bot.h"
#include "strong_player.h"

namespace qb {

namespace {

constexpr int32_t kStartSpawns = 2;
constexpr std::array<Direction, kDirectionCount> kAllDirections = {Direction::RIGHT, Direction::DOWN,
                                                                   Direction::LEFT, Direction::UP};

}  // namespace

// Plans each direction and discards the result; the board is left as it is.
bool AnyMoveChangesBoard(const Cells& cells) {
    for (const Direction dir : kAllDirections) {
        if (PlanMove(cells, dir).Moved()) {
            return true;
        }
    }
    return false;
}

// Builds the start in a fixed order: bricks first, so that nothing is placed on them, then the
// goals, any extra 64s and the ordinary spawns. The order also fixes which random draws go where,
// so changing it changes the game a seed produces.
LevelGame::LevelGame(const LevelDefinition& definition, FastRandom& random)
    : definition_(definition), random_(random) {
    for (int32_t x = 0; x < kLevelColumns; ++x) {
        for (int32_t y = 0; y < kLevelCellsPerColumn; ++y) {
            if (definition.IsBrick(x, y)) {
                cells_.SetValue({x, y}, kBrick);
            }
        }
    }
    CopyGoals();
    if (definition.level == kLevelWithStartingSixtyFours) {
        PlaceAtRandomEmptyCell(kStartingSixtyFour);
        PlaceAtRandomEmptyCell(kStartingSixtyFour);
    }
    for (int32_t i = 0; i < kStartSpawns && status_ == GameStatus::Playing; ++i) {
        SpawnRandom();
    }
    if (status_ == GameStatus::Playing) {
        // The start position may already be decided, so it is judged before the first move.
        UpdateStatus();
    }
}

// Continues from a given board: no bricks, 64s or spawns are added, and flags left from an earlier
// move are cleared. The status is set at once, so the game may be over before Play is called.
LevelGame::LevelGame(const LevelDefinition& definition, FastRandom& random, const Cells& board)
    : definition_(definition), random_(random), cells_(board) {
    cells_.combined = {};
    CopyGoals();
    UpdateStatus();
}

void LevelGame::CopyGoals() {
    for (int32_t slot = 0; slot < kGoalSlotCount; ++slot) {
        goals_.monsterTypes[static_cast<size_t>(slot)] = definition_.monsterTypes[static_cast<size_t>(slot)];
        goals_.monsterCount[static_cast<size_t>(slot)] = definition_.monsterCount[static_cast<size_t>(slot)];
    }
}

// Returns false, with board, goals and move count untouched, when the game has ended or the
// direction changes nothing. Otherwise the order is slide, goal counting, one spawn per flight,
// the ordinary spawn, then the status.
bool LevelGame::Play(Direction dir) {
    if (status_ != GameStatus::Playing) {
        return false;
    }
    const MoveResult move = PlanMove(cells_, dir);
    if (!move.Moved()) {
        return false;
    }
    cells_ = move.after;
    ++moves_;

    // Goals are counted as the merges happen; the flights end afterwards, in the same order.
    std::array<GridPoint, kMaxMoveSteps> flights;
    int32_t flightCount = 0;
    for (const MoveStep& step : move.Steps()) {
        // CountGoalMerge changes goals_ as it answers, so it must run exactly once per merge; the
        // test of step.combine keeps plain slides away from it.
        if (step.combine && CountGoalMerge(goals_, step.value).has_value()) {
            flights[static_cast<size_t>(flightCount++)] = step.to;
        }
    }
    // Each counted monster leaves before its own replacement spawns, while those of later flights
    // still occupy their cells. A move with two goal merges therefore makes three spawns: two here
    // and the ordinary one below.
    for (int32_t i = 0; i < flightCount && status_ == GameStatus::Playing; ++i) {
        cells_.SetValue(flights[static_cast<size_t>(i)], kEmpty);
        SpawnRandom();
    }
    // The flags belong to this move only and must not reach the next PlanMove.
    cells_.combined = {};
    if (status_ == GameStatus::Playing) {
        SpawnRandom();
    }
    if (status_ == GameStatus::Playing) {
        UpdateStatus();
    }
    return true;
}

// Needs at least one value in initialMonsters. On a full board nothing is placed, and the game is
// lost only if IsGameOver agrees, since a merge may still be possible.
void LevelGame::SpawnRandom() {
    const auto& spawns = definition_.initialMonsters;
    // Cell first, then value: the board picks the cell and then the tile draws its value; the
    // order of draws only matters for reproducing a game, not for the odds.
    const EmptyCells empty(cells_);
    if (empty.count == 0) {
        if (IsGameOver(cells_)) {
            status_ = GameStatus::Lost;
        }
        return;
    }
    const int32_t cell = empty.index[static_cast<size_t>(random_.Below(empty.count))];
    // The draw is over list positions, so a value listed twice has two chances to come up.
    const int32_t value = spawns[static_cast<size_t>(random_.Below(static_cast<int32_t>(spawns.size())))];
    cells_.value[static_cast<size_t>(cell)] = value;
}

void LevelGame::PlaceAtRandomEmptyCell(int32_t value) {
    const EmptyCells empty(cells_);
    if (empty.count > 0) {
        cells_.value[static_cast<size_t>(empty.index[static_cast<size_t>(random_.Below(empty.count))])] =
            value;
    }
}

// The order decides: a board with all goals met is won even if no move is left. Stuck is what
// remains when IsGameOver says no but no direction changes the board. If no case applies, the
// status stays as it was.
void LevelGame::UpdateStatus() {
    if (goals_.AllMet()) {
        status_ = GameStatus::Won;
    } else if (IsGameOver(cells_)) {
        status_ = GameStatus::Lost;
    } else if (!AnyMoveChangesBoard(cells_)) {
        status_ = GameStatus::Stuck;
    }
}

// Moves of games that were not won count too: four games of 40 moves with three wins give 160 / 3
// = 53.3.
std::optional<double> LevelStats::MovesPerWin() const {
    if (wins == 0) {
        return std::nullopt;
    }
    return static_cast<double>(movesPlayed) / wins;
}

// Both movesToWin lists must be sorted, as std::merge relies on it and the result stays sorted for
// the next Add. The median is taken anew from the joined list, because two medians cannot be
// combined: {10, 30} and {20} give {10, 20, 30} and 20. With an even count it is the upper of the
// two middle values.
void LevelStats::Add(const LevelStats& slice) {
    games += slice.games;
    wins += slice.wins;
    stuckGames += slice.stuckGames;
    unfinishedGames += slice.unfinishedGames;
    movesPlayed += slice.movesPlayed;
    std::vector<int32_t> merged;
    merged.reserve(movesToWin.size() + slice.movesToWin.size());
    std::merge(movesToWin.begin(), movesToWin.end(), slice.movesToWin.begin(), slice.movesToWin.end(),
               std::back_inserter(merged));
    movesToWin = std::move(merged);
    medianMovesToWin.reset();
    if (!movesToWin.empty()) {
        medianMovesToWin = movesToWin[movesToWin.size() / 2];
    }
}

namespace {

// Depends only on the seed, level and game number, so a game is the same whichever slice or thread
// plays it, and both kinds of player get the same start boards. The unsigned arithmetic wraps on
// overflow, which is well defined.
uint64_t GameSeed(uint64_t seed, int32_t level, int32_t game) {
    return (seed * 1000003ull + static_cast<uint64_t>(static_cast<uint32_t>(level))) * 0x9E3779B97F4A7C15ull +
           static_cast<uint64_t>(game);
}

GameStatus PlayOneGame(const LevelDefinition& definition, FastRandom& random, PlayerKind player,
                       StrongPlayer& strong, int32_t& moves) {
    LevelGame game(definition, random);
    // A game stopped by the move limit still has the status Playing, which PlayGames counts as
    // unfinished.
    while (game.Status() == GameStatus::Playing && game.MovesPlayed() < kMaxMovesPerGame) {
        const std::optional<Direction> dir = player == PlayerKind::Strong
                                                 ? strong.Choose(game.Board(), game.Goals())
                                                 : ChooseGreedyMove(game.Board(), game.Goals());
        if (!dir || !game.Play(*dir)) {
            break;  // cannot happen while Playing: the status says some move changes the board
        }
    }
    moves = game.MovesPlayed();
    return game.Status();
}

}  // namespace

// Plays games first to first + count - 1; the numbers feed the seeds, so batches must not overlap
// if they are to be added up. One StrongPlayer serves the whole batch.
LevelStats PlayGames(const LevelDefinition& definition, int32_t first, int32_t count, uint64_t seed,
                     PlayerKind player) {
    StrongPlayer strong(definition.initialMonsters);
    LevelStats stats;
    for (int32_t g = first; g < first + count; ++g) {
        FastRandom random(GameSeed(seed, definition.level, g));
        int32_t moves = 0;
        const GameStatus status = PlayOneGame(definition, random, player, strong, moves);
        ++stats.games;
        stats.movesPlayed += moves;
        switch (status) {
            case GameStatus::Won:
                ++stats.wins;
                stats.movesToWin.push_back(moves);
                break;
            case GameStatus::Stuck:
                ++stats.stuckGames;
                break;
            case GameStatus::Playing:
                ++stats.unfinishedGames;
                break;
            // Lost games have no counter of their own; they are what remains of games after the
            // other three.
            case GameStatus::Lost:
                break;
        }
    }
    // Games finish in no order of length; both the median below and LevelStats::Add need the list
    // sorted.
    std::sort(stats.movesToWin.begin(), stats.movesToWin.end());
    if (!stats.movesToWin.empty()) {
        stats.medianMovesToWin = stats.movesToWin[stats.movesToWin.size() / 2];
    }
    return stats;
}

// Numbers its games from 0, as PlayLevels does, so both play the same games for the same seed. A
// negative count is treated as 0.
LevelStats PlayLevel(const LevelDefinition& definition, int32_t games, uint64_t seed, PlayerKind player) {
    return PlayGames(definition, 0, std::max(games, 0), seed, player);
}

}  // namespace qb
