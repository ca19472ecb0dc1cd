// The stuck test: a full board with no equal pair of monsters side by side.

#include <gtest/gtest.h>

#include <random>

#include "board/rules/move_rules.h"
#include "cells_text.h"

namespace qb {
namespace {

struct GameOverCase {
    const char* name;
    const char* board;
    bool over;
};

const GameOverCase kCases[] = {
    {"full, no pair", "2 4 2 4  4 2 4 2  2 4 2 4  4 2 4 2", true},
    {"one empty cell", "2 4 2 4  4 2 4 2  2 4 . 4  4 2 4 2", false},
    {"empty board", ". . . .  . . . .  . . . .  . . . .", false},
    {"pair in a row", "2 4 2 4  4 2 4 2  2 4 2 4  4 2 8 8", false},
    {"pair in a column", "2 4 2 4  4 2 4 2  2 4 2 8  4 2 4 8", false},
    {"pair on the top edge", "16 16 2 4  4 2 4 2  2 4 2 4  4 2 4 2", false},
    // (3, 1) and (0, 2) are equal but not neighbours: the rows do not wrap.
    {"equal across the row end", "2 4 2 4  8 2 4 2  2 4 2 8  4 2 4 2", true},
    {"bricks side by side", "0 0 2 4  0 0 4 2  2 4 2 4  4 2 4 2", true},
    {"full of bricks", "0 0 0 0  0 0 0 0  0 0 0 0  0 0 0 0", true},
    {"equal pair across a brick", "2 0 2 4  4 2 4 2  2 4 2 4  4 2 4 2", true},
    {"pair beside bricks", "0 0 0 0  0 0 0 0  0 0 0 0  0 0 64 64", false},
    {"marks do not count", "2 4 2 4  4 2 4 2  2 4 2 4  4 2 8* 8*", false},
    {"too large to merge", "1073741824 1073741824 2 4  4 2 4 2  2 4 2 4  4 2 4 2", true},
};

TEST(IsGameOver, Cases) {
    for (const GameOverCase& test : kCases) {
        EXPECT_EQ(IsGameOver(CellsFromText(test.board)), test.over) << test.name;
    }
}

// The stuck test must agree with the moves: on a board with no marks it holds exactly when no
// direction moves anything.
TEST(IsGameOver, AgreesWithTheMovesOnRandomFullBoards) {
    std::mt19937 random(99);
    std::uniform_int_distribution<int32_t> kind(0, 7);
    int32_t overCount = 0;
    for (int32_t round = 0; round < 20000; ++round) {
        Cells board;
        for (int32_t& value : board.value) {
            const int32_t k = kind(random);
            value = k == 0 ? kBrick : 1 << k;  // full: bricks and 2 ... 128
        }
        if (round % 50 == 0) {
            board.value[round % kCellCount] = kEmpty;
        }
        bool anyMove = false;
        for (const Direction dir : {Direction::RIGHT, Direction::DOWN, Direction::LEFT, Direction::UP}) {
            anyMove = anyMove || PlanMove(board, dir).Moved();
        }
        ASSERT_EQ(IsGameOver(board), !anyMove) << CellsToText(board);
        overCount += anyMove ? 0 : 1;
    }
    EXPECT_GT(overCount, 0);  // the sample holds stuck boards as well as live ones
}

}  // namespace
}  // namespace qb
