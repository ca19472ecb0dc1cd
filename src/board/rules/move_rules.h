#pragma once
// The rules of one move on the classic board, as pure functions.
//
// PlanMove(before, dir) is what Board::MoveTo does to the cells, without tiles, sounds or tweens:
//
// - Cells are visited nearest the edge the monsters move toward first, so every monster slides
//   in behind the ones already placed:
//       RIGHT  y = 0 .. kCol-1,      x = kRow-2 .. 0   (x = kRow-1 is not visited)
//       LEFT   y = 0 .. kCol-1,      x = 1 .. kRow-1   (x = 0 is not visited)
//       UP     y = kCol-2 .. 0,      x = 0 .. kRow-1   (y = kCol-1 is not visited)
//       DOWN   y = 1 .. kCol-1,      x = 0 .. kRow-1   (y = 0 is not visited)
//   Empty cells and bricks are skipped. Every other cell walks with FindTarget and, if it gets a
//   target, either slides into it (the target is empty) or merges into it (the target holds an
//   equal monster): the target's value doubles, the cell is emptied and the target is marked
//   `combined`.
// - FindTarget walks from a cell over empty cells. It stops at the edge, in front of a brick or
//   a different monster, and in front of a cell marked `combined` (empty or not). It merges
//   with the first monster it meets when that monster has the same value and is not marked.
//   So each cell receives at most one merge per move, and a monster made by a merge does not
//   merge again in the same move: 2 2 2 2 moved RIGHT gives . . 4 4, and 4 4 8 . gives . . 8 8.
// - The visiting order is observable: it decides which pair of 2 2 2 merges, and `steps`
//   lists the slides and merges in exactly that order.
//
// Input: values and `combined` marks. The board clears the marks when a move settles, so they
// are normally all false; a move that a panel interrupted leaves its marks set, and they then
// stop slides in the next move (also on a cell that has since been emptied). The function
// assumes, as the board does while it waits for input, that every cell with a value has a tile.
//
// Output: the cells after the move (marks included), the steps in visiting order, and whether
// anything moved. A move with no step changes nothing: the board stays in WAIT and spawns
// nothing. Apply the steps in order: a cell can be left by one step and entered by a later one,
// and a monster can slide into a cell and then receive a merge there. For a merge, `value` is
// what the receiving tile shows once the merging tile arrives; a cell that received a merge is
// never visited again in that move, so it is also the cell's final value in `after`. The merges
// (steps with `combine`) are the goal facts: each made one monster of `value` at `to`, in this
// order (see goal_rules.h for how they count).
//
// Values: kEmpty, kBrick (0) or a monster (2 ... 65536; merges go beyond, 131072 and up).
// Values are not capped, but a monster larger than kLargestMergeableValue (2^30 and up) never
// merges, because its double would not fit in 32 bits; IsGameOver agrees. Negative values are not expected;
// they are treated as monsters that never merge.
//
// Every function here is pure, allocation-free and thread-safe. PlanMove runs the rules from
// a table of lane shapes worked out at compile time from the same rules (lane_shapes.h), and
// walks cell by cell when merge marks are set; both give the same result.

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "board/rules/grid.h"

namespace qb {

inline constexpr int32_t kEmpty = -1;  // the value of an empty cell
inline constexpr int32_t kBrick = 0;
inline constexpr int32_t kLargestMergeableValue = INT32_MAX / 2;  // 2^30 - 1

// At most one step per visited cell.
inline constexpr int32_t kMaxMoveSteps = kCellCount - (kRow < kCol ? kRow : kCol);

// The board's cells by cell index (grid.h). A default Cells is an empty board with no marks.
struct Cells {
    std::array<int32_t, kCellCount> value;
    std::array<bool, kCellCount> combined = {};

    constexpr Cells() { value.fill(kEmpty); }

    constexpr int32_t ValueAt(GridPoint p) const { return value[CellIndex(p)]; }
    constexpr void SetValue(GridPoint p, int32_t v) { value[CellIndex(p)] = v; }
    constexpr bool CombinedAt(GridPoint p) const { return combined[CellIndex(p)]; }

    constexpr bool operator==(const Cells&) const = default;
};

// One tile set moving: a slide into an empty cell, or a merge into an equal monster.
struct MoveStep {
    GridPoint from;
    GridPoint to;
    bool combine = false;  // a merge: the tile of `from` joins the tile of `to`
    int32_t value = 0;     // the value of `to` right after this step

    constexpr bool operator==(const MoveStep&) const = default;
};

struct MoveResult {
    Cells after;
    std::array<MoveStep, kMaxMoveSteps> steps;  // only the first stepCount entries are set
    int32_t stepCount = 0;
    int32_t mergeCount = 0;

    bool Moved() const { return stepCount > 0; }
    std::span<const MoveStep> Steps() const { return {steps.data(), static_cast<size_t>(stepCount)}; }
};

// One move in direction dir. The first form overwrites every field of out that it defines
// (steps beyond stepCount keep whatever they held), so one MoveResult can be reused; the
// second is a convenience that builds a fresh result.
void PlanMove(const Cells& before, Direction dir, MoveResult& out);
MoveResult PlanMove(const Cells& before, Direction dir);

// Where the monster of origin ends up when it moves in dir: an empty cell it slides to, a cell
// with an equal monster it merges into, or none when it cannot move. None as well when origin
// holds no monster (empty or a brick) or lies off the grid.
std::optional<GridPoint> FindTarget(const Cells& cells, GridPoint origin, Direction dir);

// True when no move can change the board: no cell is empty and no monster has a neighbour of
// the same value. Bricks never make a pair, not even with each other; marks do not count.
bool IsGameOver(const Cells& cells);

}  // namespace qb
