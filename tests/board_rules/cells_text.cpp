/*
 * Turns board pictures into Cells and Cells back into text, so that tests and failure messages
 * show a board as it looks. ParseTextCells reads tokens without regard to rows; CellsFromText then
 * lays them on the grid, flipping the rows because y = 0 is the bottom one. The PrintTo functions
 * share a namespace with the types they print, which is how gtest finds them.
 */
#include "cells_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <sstream>

namespace qb {

std::vector<TextCell> ParseTextCells(std::string_view text) {
    std::vector<TextCell> cells;
    std::istringstream in{std::string(text)};
    std::string token;
    while (in >> token) {
        TextCell cell;
        if (token.back() == '*') {
            cell.combined = true;
            token.pop_back();
        }
        // A number must use up the whole token, so "2x" or a lone "*" fails the test. The cell is
        // still added, which keeps later tokens in place.
        if (token != ".") {
            const char* end = token.data() + token.size();
            const auto [ptr, error] = std::from_chars(token.data(), end, cell.value);
            EXPECT_TRUE(error == std::errc() && ptr == end) << "bad cell token '" << token << "'";
        }
        cells.push_back(cell);
    }
    return cells;
}

Cells CellsFromText(std::string_view picture) {
    const std::vector<TextCell> parsed = ParseTextCells(picture);
    EXPECT_EQ(parsed.size(), static_cast<size_t>(kCellCount)) << "in board text: " << picture;
    Cells cells;
    for (size_t i = 0; i < parsed.size() && i < static_cast<size_t>(kCellCount); ++i) {
        // Token 5 is the second of the second row: x = 1, y = 4 - 1 - 1 = 2.
        const int32_t x = static_cast<int32_t>(i) % kRow;
        const int32_t y = kCol - 1 - static_cast<int32_t>(i) / kRow;
        cells.SetValue({x, y}, parsed[i].value);
        cells.combined[CellIndex({x, y})] = parsed[i].combined;
    }
    return cells;
}

std::string CellsToText(const Cells& cells) {
    std::string text;
    for (int32_t y = kCol - 1; y >= 0; --y) {
        for (int32_t x = 0; x < kRow; ++x) {
            const int32_t value = cells.ValueAt({x, y});
            text += value == kEmpty ? "." : std::to_string(value);
            text += cells.CombinedAt({x, y}) ? "* " : " ";
        }
        // The slash is for the reader; ParseTextCells would reject it.
        if (y > 0) {
            text += "/ ";
        }
    }
    return text;
}

void PrintTo(const Cells& cells, std::ostream* out) {
    *out << CellsToText(cells);
}

void PrintTo(const GridPoint& point, std::ostream* out) {
    *out << "(" << point.x << ", " << point.y << ")";
}

void PrintTo(const MoveStep& step, std::ostream* out) {
    PrintTo(step.from, out);
    *out << (step.combine ? " merges into " : " slides to ");
    PrintTo(step.to, out);
    *out << " = " << step.value;
}

}  // namespace qb
