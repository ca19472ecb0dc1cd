/*
 * Picks a move by trying each direction on a planned copy of the board and keeping the
 * best-scoring result. ChooseGreedyMove plans the move, takes off its goal merges, and hands the
 * resulting board and remaining goals to ScoreBoardForBot, which walks the cells once and returns
 * a weighted sum. Nothing is kept between calls, so equal inputs give equal choices.
 */
#include "greedy_bot.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>

#include "board_measures.h"

namespace qb {

namespace {

// Must outweigh all the other terms together: sixteen empty cells add only 1600.
constexpr double kGoalMergeWeight = 10000.0;
constexpr double kEmptyCellWeight = 100.0;
constexpr double kEqualPairWeight = 40.0;
constexpr double kRoughnessWeight = 6.0;
constexpr double kClutterWeight = 30.0;

// Preference order and its small bonus: down, left, right, up.
constexpr std::array<Direction, kDirectionCount> kPreferredOrder = {Direction::DOWN, Direction::LEFT,
                                                                    Direction::RIGHT, Direction::UP};
constexpr std::array<double, kDirectionCount> kPreferenceBonus = {3.0, 2.0, 1.0, 0.0};

bool IsMonster(int32_t value) {
    return value > 0;
}

}  // namespace

double ScoreBoardForBot(const Cells& cells, const LevelGoals& goals, int32_t goalMerges) {
    const int32_t largestGoal = LargestOpenGoal(goals);
    double score = kGoalMergeWeight * goalMerges;
    for (int32_t i = 0; i < kCellCount; ++i) {
        const GridPoint p = PointOfCell(i);
        const int32_t value = cells.value[static_cast<size_t>(i)];
        if (value == kEmpty) {
            score += kEmptyCellWeight;
            continue;
        }
        if (!IsMonster(value)) {
            continue;
        }
        // A largestGoal of 0 turns the clutter penalty off.
        if (largestGoal > 0 && value > largestGoal) {
            score -= kClutterWeight;
        }
        // Each neighbour pair once: to the right and upward.
        for (const Direction dir : {Direction::RIGHT, Direction::UP}) {
            const std::optional<GridPoint> next = Neighbour(p, dir);
            if (!next) {
                continue;
            }
            const int32_t other = cells.ValueAt(*next);
            if (!IsMonster(other)) {
                continue;
            }
            if (other == value) {
                score += kEqualPairWeight;
            } else {
                // Counted in doublings, not in value: a 2 beside a 64 is five apart and costs 30.
                score -= kRoughnessWeight * std::abs(Log2(value) - Log2(other));
            }
        }
    }
    return score;
}

std::optional<Direction> ChooseGreedyMove(const Cells& cells, const LevelGoals& goals) {
    std::optional<Direction> best;
    double bestScore = 0;
    for (size_t k = 0; k < kPreferredOrder.size(); ++k) {
        const Direction dir = kPreferredOrder[k];
        MoveResult move = PlanMove(cells, dir);
        if (!move.Moved()) {
            continue;
        }
        // TakeGoalMerges updates both the move and this copy of the goals, so it must run before
        // move.after is scored.
        LevelGoals after = goals;
        const int32_t goalMerges = TakeGoalMerges(move, after);
        const double score = ScoreBoardForBot(move.after, after, goalMerges) + kPreferenceBonus[k];
        // Scores can be negative, so the first playable direction is accepted through !best, not
        // by beating 0.
        if (!best || score > bestScore) {
            best = dir;
            bestScore = score;
        }
    }
    return best;
}

}  // namespace qb
