#include "strong_player.h"

#include <algorithm>
#include <cstdlib>

#include "board_measures.h"

namespace qb {

namespace {

constexpr std::array<Direction, kDirectionCount> kDirections = {Direction::DOWN, Direction::LEFT,
                                                                Direction::RIGHT, Direction::UP};

// A win ends the game, so it outweighs any board; a sooner win a little more.
constexpr double kWin = 1e9;
constexpr double kLoss = -1e8;
constexpr double kGoalMerge = 20000.0;
// Each move deeper counts a little less: the same merge now is better than the same merge later.
constexpr double kLater = 0.9;

constexpr double kEmptyCell = 300.0;
constexpr double kCrowded = 1500.0;  // per empty cell short of three
constexpr double kMergePair = 120.0;
constexpr double kUnevenLine = 60.0;
constexpr double kClutter = 400.0;
constexpr double kMass = 900.0;

// The search looks one move further when the board has at most this many empty cells.
constexpr int32_t kFewEmptyCells = 3;
constexpr int32_t kMostSpawnCellsWeighed = 8;

bool IsMonster(int32_t value) {
    return value > 0;
}

// One row or column, walked from one end: equal monsters that meet across empty cells, and how
// far the values are from rising (or falling) steadily. A brick starts a new stretch.
void ScoreLine(const Cells& cells, GridPoint start, Direction along, int32_t& pairs, int32_t& uneven) {
    int32_t previous = 0;  // the last monster's value in this stretch, 0 for none
    int32_t rising = 0;
    int32_t falling = 0;
    auto closeStretch = [&] {
        uneven += std::min(rising, falling);
        rising = falling = 0;
        previous = 0;
    };
    for (std::optional<GridPoint> p = start; p; p = Neighbour(*p, along)) {
        const int32_t value = cells.ValueAt(*p);
        if (value == kEmpty) {
            continue;
        }
        if (!IsMonster(value)) {
            closeStretch();
            continue;
        }
        if (previous != 0) {
            if (previous == value) {
                ++pairs;
            }
            const int32_t step = Log2(value) - Log2(previous);
            (step > 0 ? rising : falling) += std::abs(step);
        }
        previous = value;
    }
    closeStretch();
}

}  // namespace

StrongPlayer::StrongPlayer(std::span<const int32_t> spawnValues) {
    for (const int32_t value : spawnValues) {
        int32_t kind = 0;
        while (kind < spawnKinds_ && spawns_[static_cast<size_t>(kind)].value != value) {
            ++kind;
        }
        if (kind == spawnKinds_) {
            if (spawnKinds_ == static_cast<int32_t>(spawns_.size())) {
                continue;  // more distinct values than the search weighs; never in a real level
            }
            spawns_[static_cast<size_t>(spawnKinds_++)].value = value;
        }
        spawns_[static_cast<size_t>(kind)].share += 1.0 / static_cast<double>(spawnValues.size());
    }
}

double StrongPlayer::ScoreBoard(const Cells& cells, const LevelGoals& goals) const {
    const int32_t largestGoal = LargestOpenGoal(goals);
    const int32_t empty = EmptyCells(cells).count;
    double score = kEmptyCell * empty - kCrowded * std::max(0, 3 - empty);

    double mass = 0;
    int32_t clutter = 0;
    for (const int32_t value : cells.value) {
        if (!IsMonster(value)) {
            continue;
        }
        if (largestGoal > 0 && value > largestGoal) {
            ++clutter;
        } else if (largestGoal > 0) {
            const double share = static_cast<double>(value) / largestGoal;
            mass += share * share;
        }
    }
    score += kMass * mass - kClutter * clutter;

    int32_t pairs = 0;
    int32_t uneven = 0;
    for (int32_t i = 0; i < kCol; ++i) {
        ScoreLine(cells, {0, i}, Direction::RIGHT, pairs, uneven);
    }
    for (int32_t i = 0; i < kRow; ++i) {
        ScoreLine(cells, {i, 0}, Direction::UP, pairs, uneven);
    }
    return score + kMergePair * pairs - kUnevenLine * uneven;
}

double StrongPlayer::AfterMove(const Cells& cells, const LevelGoals& goals, Direction dir, int32_t depth,
                               bool* moved) {
    MoveResult move;
    PlanMove(cells, dir, move);
    *moved = move.Moved();
    if (!*moved) {
        return 0;
    }
    move.after.combined = {};
    LevelGoals after = goals;
    const int32_t goalMerges = TakeGoalMerges(move, after);
    if (after.AllMet()) {
        return kWin * (1.0 + 0.01 * depth);
    }
    const double reward = kGoalMerge * goalMerges;
    if (depth <= 1) {
        return reward + ScoreBoard(move.after, after);
    }
    return reward + kLater * Spawns(move.after, after, depth - 1);
}

double StrongPlayer::Spawns(const Cells& cells, const LevelGoals& goals, int32_t depth) {
    const EmptyCells empty(cells);
    const int32_t emptyCount = empty.count;
    if (emptyCount == 0) {
        return IsGameOver(cells) ? kLoss : ScoreBoard(cells, goals);
    }
    // On a roomy board one spawn more or less decides little: weigh an even spread of the
    // empty cells instead of every one.
    const int32_t weighed = std::min(emptyCount, kMostSpawnCellsWeighed);
    double total = 0;
    Cells next = cells;
    for (int32_t w = 0; w < weighed; ++w) {
        const int32_t e = w * emptyCount / weighed;
        const size_t cell = static_cast<size_t>(empty.index[static_cast<size_t>(e)]);
        for (int32_t kind = 0; kind < spawnKinds_; ++kind) {
            next.value[cell] = spawns_[static_cast<size_t>(kind)].value;
            total += spawns_[static_cast<size_t>(kind)].share * BestMove(next, goals, depth, nullptr);
        }
        next.value[cell] = kEmpty;
    }
    return total / weighed;
}

double StrongPlayer::BestMove(const Cells& cells, const LevelGoals& goals, int32_t depth,
                              std::optional<Direction>* choice) {
    double best = 0;
    bool any = false;
    for (const Direction dir : kDirections) {
        bool moved = false;
        const double value = AfterMove(cells, goals, dir, depth, &moved);
        if (moved && (!any || value > best)) {
            best = value;
            any = true;
            if (choice != nullptr) {
                *choice = dir;
            }
        }
    }
    if (!any) {
        return IsGameOver(cells) ? kLoss : ScoreBoard(cells, goals) + kLoss / 2;
    }
    return best;
}

std::optional<Direction> StrongPlayer::Choose(const Cells& cells, const LevelGoals& goals) {
    Cells clean = cells;
    clean.combined = {};
    const int32_t depth = EmptyCells(clean).count <= kFewEmptyCells ? 3 : 2;
    std::optional<Direction> choice;
    BestMove(clean, goals, depth, &choice);
    return choice;
}

}  // namespace qb
