/*
 * Places tiles on a live Board and answers questions about it, turning each refused placement into
 * a one-line reason.
 */
#include "board/board_probe.h"

#include "board/board.h"
#include "board/play/node_object.h"
#include "board/rules/monster_values.h"
#include "platform/core/engine.h"

namespace qb {

std::string PlaceTile(Board& board, int x, int y, int value) {
    Node* node = board.NodeAt({x, y});
    if (node == nullptr)
        return "no cell (" + std::to_string(x) + ", " + std::to_string(y) + ") on the board";
    if (node->realNodeObj)
        return "cell (" + std::to_string(x) + ", " + std::to_string(y) + ") is taken";
    // 1 and negative values stop here, before the board is touched; 0 passes as the brick.
    if (value != 0 && value < kSmallestMonsterValue)
        return "a tile holds 0 (a brick) or a monster value of 2 or more";
    if (value == 0) {
        board.CreateSpecificBrick(x, y);
    } else {
        board.CreateSpecificBlock(x, y, value);
    }
    // The create calls return nothing, so the cell is looked at again: if it is still empty, no
    // tile was made.
    if (!node->realNodeObj)
        return "the board has no tile template";
    return {};
}

void ClearBoard(Board& board) {
    board.ClearCells();
}

bool IsSettled(const Board& board) {
    return board.IsSettled();
}

std::string BoardPicture(const Board& board) {
    return board.Picture();
}

std::string StateName(const Board& board) {
    return std::string(Board::StateName(board.state));
}

}  // namespace qb
