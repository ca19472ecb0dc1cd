#pragma once
// The classic board's grid: its extents, grid points, directions and cell indices.
//
// - A grid point is (x, y): x counts cells from the left edge, y from the bottom edge, so
//   (0, 0) is the bottom-left cell and (kRow - 1, kCol - 1) the top-right one.
// - kRow is the extent in x (cells per row), kCol the extent in y (cells per column); the
//   board's `row` and `col` fields carry the same meaning.
// - A cell index is y * kRow + x: cells are numbered row by row from the bottom, left to right,
//   which is the order in which the board creates its cells.
// - Direction doubles as the index into a cell's four neighbours: RIGHT (x+1), DOWN (y-1),
//   LEFT (x-1), UP (y+1). The numbers are stored and compared elsewhere; do not reorder them.
//
// Everything here is constexpr and free of side effects.

#include <cstdint>
#include <optional>

namespace qb {

inline constexpr int32_t kRow = 4;  // extent in x
inline constexpr int32_t kCol = 4;  // extent in y
inline constexpr int32_t kCellCount = kRow * kCol;

// Enumerator names follow the board's own vocabulary (Node.Direction).
enum class Direction : int32_t { RIGHT = 0, DOWN = 1, LEFT = 2, UP = 3 };
inline constexpr int32_t kDirectionCount = 4;

struct GridPoint {
    int32_t x = 0;
    int32_t y = 0;
    constexpr bool operator==(const GridPoint&) const = default;
};

constexpr bool IsOnGrid(GridPoint p) {
    return p.x >= 0 && p.x < kRow && p.y >= 0 && p.y < kCol;
}

// Index of a point; the point must lie on the grid.
constexpr int32_t CellIndex(GridPoint p) {
    return p.y * kRow + p.x;
}

// Point of an index in [0, kCellCount).
constexpr GridPoint PointOfCell(int32_t index) {
    return {index % kRow, index / kRow};
}

// One step from p in dir, whether or not it lies on the grid.
constexpr GridPoint Step(GridPoint p, Direction dir) {
    switch (dir) {
        case Direction::RIGHT:
            return {p.x + 1, p.y};
        case Direction::DOWN:
            return {p.x, p.y - 1};
        case Direction::LEFT:
            return {p.x - 1, p.y};
        case Direction::UP:
            return {p.x, p.y + 1};
    }
    return p;
}

// The neighbour of p in dir (a cell's `linkedNode` entry), or none at the edge of the grid.
constexpr std::optional<GridPoint> Neighbour(GridPoint p, Direction dir) {
    const GridPoint next = Step(p, dir);
    if (!IsOnGrid(next)) {
        return std::nullopt;
    }
    return next;
}

}  // namespace qb
