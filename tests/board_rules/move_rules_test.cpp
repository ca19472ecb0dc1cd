// The rules of one move: how far monsters slide, which pairs merge, and in which order the
// board is told about it.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "board/rules/move_rules.h"
#include "cells_text.h"

namespace qb {
namespace {

constexpr Direction kAllDirections[] = {Direction::RIGHT, Direction::DOWN, Direction::LEFT, Direction::UP};

const char* NameOf(Direction dir) {
    switch (dir) {
        case Direction::RIGHT:
            return "RIGHT";
        case Direction::DOWN:
            return "DOWN";
        case Direction::LEFT:
            return "LEFT";
        case Direction::UP:
            return "UP";
    }
    return "?";
}

// The k-th cell of a lane (a row for RIGHT and LEFT, a column for UP and DOWN), counted from the
// far end, so that k = 3 is the cell on the edge the monsters move toward.
GridPoint LanePoint(Direction dir, int32_t lane, int32_t k) {
    switch (dir) {
        case Direction::RIGHT:
            return {k, lane};
        case Direction::LEFT:
            return {kRow - 1 - k, lane};
        case Direction::UP:
            return {lane, k};
        case Direction::DOWN:
            return {lane, kCol - 1 - k};
    }
    return {};
}

// One lane before and after a move, written from the far end toward the edge moved to.
struct LaneCase {
    const char* before;
    const char* after;
};

const LaneCase kLaneCases[] = {
    // merges
    {"2 2 2 2", ". . 4* 4*"},
    {"2 2 4 4", ". . 4* 8*"},
    {"2 2 2 .", ". . 2 4*"},  // the pair nearest the edge merges
    {"4 2 2 .", ". . 4 4*"},  // the new 4 does not merge with the old one
    {"4 4 8 .", ". . 8* 8"},  // the new 8 does not merge with the old one
    {"8 8 8 8", ". . 16* 16*"},
    {"2 . 2 .", ". . . 4*"},  // a slide and a merge into the cell it just reached
    {"8 . . 8", ". . . 16*"},
    {"2 4 2 4", "2 4 2 4"},  // nothing moves
    {"2 4 . 4", ". . 2 8*"},
    {"65536 65536 . .", ". . . 131072*"},  // values are not capped
    {"131072 131072 2 2", ". . 262144* 4*"},
    {"536870912 536870912 . .", ". . . 1073741824*"},
    {"1073741824 1073741824 . .", ". . 1073741824 1073741824"},  // would not fit in 32 bits
    // bricks
    {"2 0 . 2", "2 0 . 2"},
    {"2 . 0 2", ". 2 0 2"},  // slides up to the brick
    {"2 0 2 2", "2 0 . 4*"},
    {"2 2 0 2", ". 4* 0 2"},
    {"0 0 0 0", "0 0 0 0"},  // bricks never merge
    {"0 . . .", "0 . . ."},  // nor move
    {"2 . 0 0", ". 2 0 0"},
    {"0 2 . 0", "0 . 2 0"},
    // empty lane
    {". . . .", ". . . ."},
    // marks left by an interrupted move stop slides and merges, also on an emptied cell
    {"2 . .* .", ". 2 .* ."},
    {"2 . . 2*", ". . 2 2*"},
    {"2 2* . .", "2 .* . 2"},  // the marked monster moves on; its mark stays on the cell
    {"2 2 . 4*", ". . 4* 4*"},
};

int32_t CountMarks(const std::vector<TextCell>& cells) {
    int32_t marks = 0;
    for (const TextCell& cell : cells) {
        marks += cell.combined ? 1 : 0;
    }
    return marks;
}

TEST(PlanMove, LaneCasesInEveryDirectionAndLane) {
    for (const LaneCase& test : kLaneCases) {
        const std::vector<TextCell> before = ParseTextCells(test.before);
        const std::vector<TextCell> after = ParseTextCells(test.after);
        ASSERT_EQ(before.size(), 4u) << test.before;
        ASSERT_EQ(after.size(), 4u) << test.after;
        bool changes = false;
        for (int32_t k = 0; k < 4; ++k) {
            changes = changes || before[k].value != after[k].value;
        }

        for (const Direction dir : kAllDirections) {
            for (int32_t lane = 0; lane < 4; ++lane) {
                SCOPED_TRACE(std::string(test.before) + " moved " + NameOf(dir) + " in lane " +
                             std::to_string(lane));
                Cells cells;
                Cells expected;
                for (int32_t k = 0; k < 4; ++k) {
                    const int32_t index = CellIndex(LanePoint(dir, lane, k));
                    cells.value[index] = before[k].value;
                    cells.combined[index] = before[k].combined;
                    expected.value[index] = after[k].value;
                    expected.combined[index] = after[k].combined;
                }

                const MoveResult result = PlanMove(cells, dir);

                EXPECT_EQ(result.after, expected);  // the other lanes stay empty and unmarked
                EXPECT_EQ(result.Moved(), changes);
                EXPECT_EQ(result.mergeCount, CountMarks(after) - CountMarks(before));
            }
        }
    }
}

struct OrderCase {
    Direction dir;
    std::vector<MoveStep> steps;
    const char* after;
};

TEST(PlanMove, StepsComeInVisitingOrder) {
    // Rows are visited bottom to top for RIGHT and LEFT; for UP and DOWN whole rows are visited
    // in turn, so steps of different columns interleave.
    const Cells board = CellsFromText(
        ". . . . "
        "2 . . . "
        "2 . 2 . "
        "2 2 . 4 ");
    const OrderCase cases[] = {
        {Direction::RIGHT,
         {{{1, 0}, {2, 0}, false, 2},
          {{0, 0}, {2, 0}, true, 4},
          {{2, 1}, {3, 1}, false, 2},
          {{0, 1}, {3, 1}, true, 4},
          {{0, 2}, {3, 2}, false, 2}},
         ". . . . "
         ". . . 2 "
         ". . . 4* "
         ". . 4* 4 "},
        {Direction::UP,
         {{{0, 2}, {0, 3}, false, 2},
          {{0, 1}, {0, 3}, true, 4},
          {{2, 1}, {2, 3}, false, 2},
          {{0, 0}, {0, 2}, false, 2},
          {{1, 0}, {1, 3}, false, 2},
          {{3, 0}, {3, 3}, false, 4}},
         "4* 2 2 4 "
         "2 . . . "
         ". . . . "
         ". . . . "},
        {Direction::LEFT,
         {{{1, 0}, {0, 0}, true, 4}, {{3, 0}, {1, 0}, false, 4}, {{2, 1}, {0, 1}, true, 4}},
         ". . . . "
         "2 . . . "
         "4* . . . "
         "4* 4 . . "},
        {Direction::DOWN,
         {{{0, 1}, {0, 0}, true, 4}, {{2, 1}, {2, 0}, false, 2}, {{0, 2}, {0, 1}, false, 2}},
         ". . . . "
         ". . . . "
         "2 . . . "
         "4* 2 2 4 "},
    };
    for (const OrderCase& test : cases) {
        SCOPED_TRACE(NameOf(test.dir));
        const MoveResult result = PlanMove(board, test.dir);
        EXPECT_EQ(std::vector<MoveStep>(result.Steps().begin(), result.Steps().end()), test.steps);
        EXPECT_EQ(result.after, CellsFromText(test.after));
    }
}

TEST(PlanMove, NothingMovesOnALockedBoard) {
    const Cells board = CellsFromText(
        "2 4 2 4 "
        "4 2 4 2 "
        "2 4 2 4 "
        "4 2 4 2 ");
    for (const Direction dir : kAllDirections) {
        const MoveResult result = PlanMove(board, dir);
        EXPECT_FALSE(result.Moved()) << NameOf(dir);
        EXPECT_EQ(result.after, board) << NameOf(dir);
    }
}

// Random boards: replaying the steps in order on the board before the move must give the board
// after it, each step must be a legal slide or merge at the moment it is made, and the value of
// a merge step must be what its cell holds at the end (the board shows it on the receiving tile).
TEST(PlanMove, StepsReplayToTheResultOnRandomBoards) {
    std::mt19937 random(1234);
    std::uniform_int_distribution<int32_t> kind(0, 9);
    std::uniform_int_distribution<int32_t> power(1, 4);
    for (int32_t round = 0; round < 5000; ++round) {
        Cells before;
        for (int32_t& value : before.value) {
            const int32_t k = kind(random);
            value = k < 3 ? kEmpty : k == 3 ? kBrick : 1 << power(random);
        }
        const Direction dir = kAllDirections[round % 4];
        const MoveResult result = PlanMove(before, dir);

        Cells replay = before;
        int64_t sumBefore = 0;
        for (const int32_t value : before.value) {
            sumBefore += value > 0 ? value : 0;
        }
        for (const MoveStep& step : result.Steps()) {
            const int32_t moving = replay.ValueAt(step.from);
            ASSERT_GT(moving, 0) << CellsToText(before) << NameOf(dir);
            ASSERT_FALSE(replay.CombinedAt(step.to));
            if (step.combine) {
                ASSERT_EQ(replay.ValueAt(step.to), moving);
                ASSERT_EQ(step.value, moving * 2);
                ASSERT_EQ(result.after.ValueAt(step.to), step.value);
                replay.combined[CellIndex(step.to)] = true;
            } else {
                ASSERT_EQ(replay.ValueAt(step.to), kEmpty);
                ASSERT_EQ(step.value, moving);
            }
            replay.SetValue(step.to, step.value);
            replay.SetValue(step.from, kEmpty);
        }
        ASSERT_EQ(replay, result.after) << "before: " << CellsToText(before) << NameOf(dir);

        int64_t sumAfter = 0;
        for (const int32_t value : result.after.value) {
            sumAfter += value > 0 ? value : 0;
        }
        ASSERT_EQ(sumAfter, sumBefore);
        for (int32_t index = 0; index < kCellCount; ++index) {
            ASSERT_EQ(result.after.value[index] == kBrick, before.value[index] == kBrick);
        }
    }
}

// The rules written out plainly, one visit and one walk at a time, as the board describes them.
MoveResult ReferenceMove(const Cells& before, Direction dir) {
    std::vector<GridPoint> order;
    if (dir == Direction::RIGHT || dir == Direction::LEFT) {
        for (int32_t y = 0; y < kCol; ++y) {
            for (int32_t i = 0; i < kRow - 1; ++i) {
                order.push_back({dir == Direction::RIGHT ? kRow - 2 - i : 1 + i, y});
            }
        }
    } else {
        for (int32_t i = 0; i < kCol - 1; ++i) {
            for (int32_t x = 0; x < kRow; ++x) {
                order.push_back({x, dir == Direction::UP ? kCol - 2 - i : 1 + i});
            }
        }
    }
    MoveResult result;
    result.after = before;
    Cells& cells = result.after;
    for (const GridPoint from : order) {
        const std::optional<GridPoint> to = FindTarget(cells, from, dir);
        if (!to) {
            continue;
        }
        const int32_t value = cells.ValueAt(from);
        const bool combine = cells.ValueAt(*to) != kEmpty;
        cells.SetValue(*to, combine ? value * 2 : value);
        cells.SetValue(from, kEmpty);
        if (combine) {
            cells.combined[CellIndex(*to)] = true;
            ++result.mergeCount;
        }
        result.steps[result.stepCount++] = {from, *to, combine, cells.ValueAt(*to)};
    }
    return result;
}

// PlanMove looks lanes up in a table unless the board carries marks; both must match the plain
// rules exactly, steps included, on boards of every kind.
TEST(PlanMove, MatchesThePlainRulesOnRandomBoards) {
    std::mt19937 random(77);
    std::uniform_int_distribution<int32_t> kind(0, 19);
    std::uniform_int_distribution<int32_t> power(1, 5);
    for (int32_t round = 0; round < 40000; ++round) {
        Cells before;
        const bool withMarks = round % 4 == 3;
        for (int32_t index = 0; index < kCellCount; ++index) {
            const int32_t k = kind(random);
            int32_t& value = before.value[index];
            value = k < 6 ? kEmpty : k < 8 ? kBrick : 1 << power(random);
            if (k == 8) {
                value = 1 << 30;  // too large to merge
            }
            before.combined[index] = withMarks && kind(random) < 3;
        }
        const Direction dir = kAllDirections[round % 4];
        const MoveResult expected = ReferenceMove(before, dir);
        const MoveResult actual = PlanMove(before, dir);
        ASSERT_EQ(actual.after, expected.after) << "before: " << CellsToText(before) << NameOf(dir);
        ASSERT_EQ(std::vector<MoveStep>(actual.Steps().begin(), actual.Steps().end()),
                  std::vector<MoveStep>(expected.Steps().begin(), expected.Steps().end()))
            << "before: " << CellsToText(before) << NameOf(dir);
        ASSERT_EQ(actual.mergeCount, expected.mergeCount);
    }
}

TEST(PlanMove, ReusedResultIsFullyOverwritten) {
    MoveResult result;
    PlanMove(CellsFromText("2 2 2 2  2 2 2 2  2 2 2 2  2 2 2 2"), Direction::LEFT, result);
    ASSERT_EQ(result.stepCount, 12);
    const Cells quiet = CellsFromText("2 . . .  . . . .  . . . .  . . . 4");
    PlanMove(quiet, Direction::LEFT, result);
    EXPECT_EQ(result.stepCount, 1);
    EXPECT_EQ(result.mergeCount, 0);
    EXPECT_EQ(result.after, CellsFromText("2 . . .  . . . .  . . . .  4 . . ."));
}

TEST(FindTarget, WalksLikeTheMove) {
    const Cells board = CellsFromText(
        ". . . . "
        "0 . . . "
        "2 . . 4 "
        "2 . 2 4 ");
    EXPECT_EQ(FindTarget(board, {0, 0}, Direction::RIGHT), (GridPoint{2, 0}));  // merge
    EXPECT_EQ(FindTarget(board, {0, 1}, Direction::RIGHT), (GridPoint{2, 1}));  // slide
    EXPECT_EQ(FindTarget(board, {0, 1}, Direction::UP), std::nullopt);          // brick above
    EXPECT_EQ(FindTarget(board, {0, 1}, Direction::DOWN), (GridPoint{0, 0}));
    EXPECT_EQ(FindTarget(board, {0, 1}, Direction::LEFT), std::nullopt);  // edge
    EXPECT_EQ(FindTarget(board, {3, 1}, Direction::DOWN), (GridPoint{3, 0}));
    // Only monsters have a target.
    EXPECT_EQ(FindTarget(board, {0, 2}, Direction::DOWN), std::nullopt);   // brick
    EXPECT_EQ(FindTarget(board, {1, 1}, Direction::RIGHT), std::nullopt);  // empty
    EXPECT_EQ(FindTarget(board, {4, 0}, Direction::LEFT), std::nullopt);   // off the grid
}

}  // namespace
}  // namespace qb
