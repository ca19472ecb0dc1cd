#pragma once
// Boards written as text in tests, and how gtest prints the rule types.
//
// A board is 16 tokens, top row first, each row left to right (the board's own text picture):
// "." an empty cell, "0" a brick, a number a monster; a trailing "*" marks the cell `combined`.
// A line is the same for kRow tokens. Malformed text fails the calling test.

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "board/rules/move_rules.h"

namespace qb {

struct TextCell {
    int32_t value = kEmpty;
    bool combined = false;
};

std::vector<TextCell> ParseTextCells(std::string_view text);
Cells CellsFromText(std::string_view picture);
std::string CellsToText(const Cells& cells);

void PrintTo(const Cells& cells, std::ostream* out);
void PrintTo(const GridPoint& point, std::ostream* out);
void PrintTo(const MoveStep& step, std::ostream* out);

}  // namespace qb
